#include "room/Raumbefehle.h"

#include "app/Dateien.h"
#include "app/Text1252.h"

namespace rudo {

namespace {
const char* const TitelFehler = "Fehler";
}

void Raumbefehle::Neu() {
    // No question: unsaved changes are dropped.
    raum_.m.LeererRaum();
    raum_.AllesZeichnen();
    datei_.clear();
    ShowCaption();
}

void Raumbefehle::Laden() {
    std::string pfad;
    if (!dialog_.ShowOpen(pfad)) return;
    if (raum_.LoadRaum(pfad)) {
        datei_ = pfad;
        ShowCaption();
    } else {
        // The room may be partly replaced; the title keeps naming the old file.
        raum_.meldungen().Zeige(
            "Beim Laden der ausgewählten Datei ist ein Fehler aufgetreten.", TitelFehler);
    }
}

void Raumbefehle::Speichern() {
    if (!datei_.empty()) {
        if (raum_.SaveRaum(datei_)) return;
        raum_.meldungen().Zeige(
            "Es ist ein Fehler beim Speichern aufgetreten. Speichern sioe den Raum bitte "
            "in einer anderen Datei.",
            TitelFehler);
    }
    SpeichernAls();
}

void Raumbefehle::SpeichernAls() {
    std::string pfad;
    if (!dialog_.ShowSave(pfad)) return;
    const DateiStatus status = NachsehenDatei(pfad);
    if (status == DateiStatus::Ungueltig) {
        raum_.meldungen().Zeige("Der Dateiname ist ungültig.", TitelFehler);
        return;
    }
    if (status == DateiStatus::Vorhanden &&
        !raum_.meldungen().FrageJaNein(
            "Die ausgewählte Datei ist bereits vorhanden. Wollen sie die Datei überschreiben?",
            "Bereits vorhanden")) {
        return;
    }
    if (raum_.SaveRaum(pfad)) {
        datei_ = pfad;
        ShowCaption();
    } else {
        raum_.meldungen().Zeige(
            "Beim Speichern der ausgewählten Datei ist ein Fehler aufgetreten.", TitelFehler);
    }
}

std::string Raumbefehle::Titel(const std::string& datei) {
    return "RUDO - \"" + (datei.empty() ? std::string("Neu") : Utf8Aus1252(datei)) + "\"";
}

void Raumbefehle::ShowCaption() {
    if (titelSetzen_) titelSetzen_(Titel(datei_));
}

} // namespace rudo
