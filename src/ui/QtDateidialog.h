#pragma once
// The platform's open/save dialog behind the core's file-dialog interface.
// The dialog never asks about overwriting: the callers do that themselves.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "grund/Schnittstellen.h"

namespace rudo {

class QtDateidialog : public Dateidialog {
public:
    // `filter` e.g. "RUDO-Raum (*.raum)", `endung` the default suffix ("raum").
    // `meldungen` tells the user about a name that Windows-1252 cannot hold.
    QtDateidialog(QWidget* eltern, QString filter, QString endung, Meldungen& meldungen)
        : eltern_(eltern), filter_(std::move(filter)), endung_(std::move(endung)),
          meldungen_(meldungen) {}

    bool ShowOpen(std::string& pfad) override;
    bool ShowSave(std::string& pfad) override;

    // The path of the last successful show (`FileName`).
    const std::string& FileName() const { return dateiName_; }

private:
    bool Zeige(bool speichern, std::string& pfad);

    QPointer<QWidget> eltern_;
    QString filter_;
    QString endung_;
    Meldungen& meldungen_;
    std::string dateiName_;
};

} // namespace rudo
