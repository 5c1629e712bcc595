#pragma once
// The commands of the menu "Programm" (Neu, Laden, Speichern, Speichern als)
// and the program window's title. The program window supplies its text as
// bytes and takes new text; the current program file (the `Tag` of the
// program file dialog) is kept by the caller, who hands it in by reference.
#include <functional>
#include <string>

#include "app/Schnittstellen.h"

namespace rudo {

class Programmbefehle {
public:
    struct Anbindung {
        // The program text as Windows-1252 bytes with CR LF, as it goes into a file.
        std::function<std::string()> textLesen;
        // Replaces the program text with these bytes.
        std::function<void(const std::string&)> textSetzen;
        // Receives the window's title as UTF-8.
        std::function<void(const std::string&)> titelSetzen;
    };

    // `datei`: full path of the current program file (Windows-1252), "" for
    // a new program; it must outlive the commands.
    Programmbefehle(Meldungen& meldungen, Dateidialog& dialog, std::string& datei,
                    Anbindung anbindung)
        : meldungen_(meldungen), dialog_(dialog), datei_(datei),
          anbindung_(std::move(anbindung)) {}

    void Neu();
    void Laden();
    void Speichern();
    void SpeichernAls();

    // Editor - "<current file>" or Editor - "Neu".
    void ShowCaption();
    static std::string Titel(const std::string& datei);

    const std::string& Datei() const { return datei_; }

private:
    Meldungen& meldungen_;
    Dateidialog& dialog_;
    std::string& datei_;
    Anbindung anbindung_;
};

} // namespace rudo
