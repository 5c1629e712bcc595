// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's open/save dialog behind the core's file-dialog interface.
// The dialog never asks about overwriting: the callers do that themselves.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "grund/Schnittstellen.h"

namespace rudo {

class QtDateidialog : public Dateidialog {
public:
    // `filter` e.g. "RUDO-Raum (*.raum)", `endung` the default suffix ("raum").
    // `meldungen` tells the user about a name that Windows-1252 cannot hold.
    QtDateidialog(QWidget* eltern, QString filter, QString endung, Meldungen& meldungen)
        : eltern_(eltern), filter_(std::move(filter)), endung_(std::move(endung)),
          meldungen_(meldungen) {}

    // Where the dialog opens: the folder of the current file of its kind
    // (`aktuelleDatei`, Windows-1252 bytes, "" while none), else the folder of
    // the file last chosen in it, else the task folder `aufgaben`, which the
    // sidebar always lists.
    void SetzeOrdner(QString aufgaben, std::function<std::string()> aktuelleDatei) {
        aufgaben_ = std::move(aufgaben);
        aktuelleDatei_ = std::move(aktuelleDatei);
    }

    // The next show opens in `ordner` (a task's folder) until a file is chosen.
    void SetzeVorschlag(QString ordner) { vorschlag_ = std::move(ordner); }

    bool ShowOpen(std::string& pfad) override;
    bool ShowSave(std::string& pfad) override;

    // The path of the last successful show (`FileName`).
    const std::string& FileName() const { return dateiName_; }

private:
    bool Zeige(bool speichern, std::string& pfad);
    QString Startordner() const;

    QPointer<QWidget> eltern_;
    QString filter_;
    QString endung_;
    Meldungen& meldungen_;
    std::string dateiName_;
    QString aufgaben_;
    QString vorschlag_;
    std::function<std::string()> aktuelleDatei_;
};

} // namespace rudo
