// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "grund/Dateibefehle.h"

#include "grund/Dateien.h"
#include "grund/Text1252.h"

namespace rudo {

namespace {
const char* const TitelFehler = "Fehler";
}

void Dateibefehle::Laden() {
    std::string pfad;
    if (dialog_.ShowOpen(pfad)) LadeDatei(pfad);
}

void Dateibefehle::LadeDatei(const std::string& pfad) {
    if (anbindung_.laden(pfad)) {
        datei_ = pfad;
        anbindung_.showCaption();
    } else {
        // The current file and the title keep naming the old file.
        meldungen_.Zeige("Beim Laden der ausgewählten Datei ist ein Fehler aufgetreten.",
                         TitelFehler);
    }
}

void Dateibefehle::Speichern() {
    if (!datei_.empty()) {
        if (anbindung_.speichern(datei_)) return;
        // The system says "Raum" here for programs too.
        meldungen_.Zeige(
            "Es ist ein Fehler beim Speichern aufgetreten. Speichern sioe den Raum bitte "
            "in einer anderen Datei.",
            TitelFehler);
    }
    SpeichernAls();
}

void Dateibefehle::SpeichernAls() {
    std::string pfad;
    if (!dialog_.ShowSave(pfad)) return;
    const DateiStatus status = NachsehenDatei(pfad);
    if (status == DateiStatus::Ungueltig) {
        meldungen_.Zeige("Der Dateiname ist ungültig.", TitelFehler);
        return;
    }
    if (status == DateiStatus::Vorhanden &&
        !meldungen_.FrageJaNein(
            "Die ausgewählte Datei ist bereits vorhanden. Wollen sie die Datei überschreiben?",
            "Bereits vorhanden")) {
        return;
    }
    if (anbindung_.speichern(pfad)) {
        datei_ = pfad;
        anbindung_.showCaption();
    } else {
        meldungen_.Zeige("Beim Speichern der ausgewählten Datei ist ein Fehler aufgetreten.",
                         TitelFehler);
    }
}

std::string Dateibefehle::Titel(const std::string& vorsatz, const std::string& datei) {
    return vorsatz + " - \"" + (datei.empty() ? std::string("Neu") : Utf8Aus1252(datei)) + "\"";
}

} // namespace rudo
