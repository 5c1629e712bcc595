#include "editor/Programmbefehle.h"

#include "app/Dateien.h"
#include "app/Text1252.h"
#include "editor/Programmdatei.h"

namespace rudo {

namespace {
const char* const TitelFehler = "Fehler";
}

void Programmbefehle::Neu() {
    // No question: the old text is dropped.
    anbindung_.textSetzen(std::string());
    datei_.clear();
    ShowCaption();
}

void Programmbefehle::Laden() {
    std::string pfad;
    if (!dialog_.ShowOpen(pfad)) return;
    std::string text;
    if (LoadProgramm(pfad, text)) {
        anbindung_.textSetzen(text);
        datei_ = pfad;
        ShowCaption();
    } else {
        // The file is read whole or not at all: the text stays as it was.
        meldungen_.Zeige("Beim Laden der ausgewählten Datei ist ein Fehler aufgetreten.",
                         TitelFehler);
    }
}

void Programmbefehle::Speichern() {
    if (!datei_.empty()) {
        if (SaveProgramm(datei_, anbindung_.textLesen())) return;
        meldungen_.Zeige(
            "Es ist ein Fehler beim Speichern aufgetreten. Speichern sioe den Raum bitte "
            "in einer anderen Datei.",
            TitelFehler);
    }
    SpeichernAls();
}

void Programmbefehle::SpeichernAls() {
    std::string pfad;
    if (!dialog_.ShowSave(pfad)) return;
    // A NUL byte would cut the name short in the file system: such a name
    // cannot be looked up at all.
    const DateiStatus status = pfad.find('\0') != std::string::npos ? DateiStatus::Ungueltig
                                                                    : NachsehenDatei(pfad);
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
    if (SaveProgramm(pfad, anbindung_.textLesen())) {
        datei_ = pfad;
        ShowCaption();
    } else {
        meldungen_.Zeige("Beim Speichern der ausgewählten Datei ist ein Fehler aufgetreten.",
                         TitelFehler);
    }
}

std::string Programmbefehle::Titel(const std::string& datei) {
    return "Editor - \"" + (datei.empty() ? std::string("Neu") : Utf8Aus1252(datei)) + "\"";
}

void Programmbefehle::ShowCaption() {
    if (anbindung_.titelSetzen) anbindung_.titelSetzen(Titel(datei_));
}

} // namespace rudo
