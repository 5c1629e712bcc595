// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/QtDateidialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include "ui/common/Text.h"

namespace rudo {

bool QtDateidialog::ShowOpen(std::string& pfad) { return Zeige(false, pfad); }
bool QtDateidialog::ShowSave(std::string& pfad) { return Zeige(true, pfad); }

QString QtDateidialog::Startordner() const {
    if (!vorschlag_.isEmpty() && QFileInfo(vorschlag_).isDir()) return vorschlag_;
    for (const std::string& datei : {aktuelleDatei_ ? aktuelleDatei_() : std::string(), dateiName_}) {
        if (datei.empty()) continue;
        // A folder that has gone since (a removed stick) is passed over.
        const QFileInfo ordner(QFileInfo(QtAus1252(datei)).absolutePath());
        if (ordner.isDir()) return ordner.absoluteFilePath();
    }
    return aufgaben_;
}

bool QtDateidialog::Zeige(bool speichern, std::string& pfad) {
    QFileDialog dialog(eltern_);
    const QString start = Startordner();
    if (!start.isEmpty()) dialog.setDirectory(start);
    if (!aufgaben_.isEmpty()) {
        // The dialog keeps its sidebar in the user's settings: folders there
        // that have gone (a task folder of an older copy) are dropped.
        QList<QUrl> seitenleiste;
        for (const QUrl& eintrag : dialog.sidebarUrls())
            if (!eintrag.isLocalFile() || eintrag.toLocalFile().isEmpty() ||
                QFileInfo(eintrag.toLocalFile()).isDir())
                seitenleiste.append(eintrag);
        seitenleiste.append(QUrl::fromLocalFile(aufgaben_));
        dialog.setSidebarUrls(seitenleiste);
    }
    dialog.setNameFilter(filter_);
    dialog.setDefaultSuffix(endung_);
    // Qt's own dialog, so its texts come from the German translation.
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList namen = dialog.selectedFiles();
    if (namen.isEmpty()) return false;
    std::string gewaehlt;
    if (!QtNach1252(namen.front(), gewaehlt)) {
        // The system keeps paths in Windows-1252; such a name cannot be kept.
        meldungen_.Zeige("Der Dateiname ist ungültig.", "Fehler");
        return false;
    }
    dateiName_ = gewaehlt;
    vorschlag_.clear();
    pfad = gewaehlt;
    return true;
}

} // namespace rudo
