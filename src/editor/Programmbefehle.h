// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of the menu "Programm" (Neu, Laden, Speichern, Speichern als)
// and the program window's title. The program window supplies its text as
// bytes and takes new text; the current program file (the `Tag` of the
// program file dialog) is kept by the caller, who hands it in by reference.
#include <functional>
#include <string>

#include "grund/Dateibefehle.h"
#include "grund/Schnittstellen.h"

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
        : datei_(datei), anbindung_(std::move(anbindung)),
          datei_befehle_(meldungen, dialog, datei,
                         {[this](const std::string& p) { return Lade(p); },
                          [this](const std::string& p) { return Speichere(p); },
                          [this] { ShowCaption(); }}) {}

    // The file commands call back into this object: it stays where it is.
    Programmbefehle(const Programmbefehle&) = delete;
    Programmbefehle& operator=(const Programmbefehle&) = delete;

    void Neu();
    void Laden() { datei_befehle_.Laden(); }
    void LadeDatei(const std::string& pfad) { datei_befehle_.LadeDatei(pfad); }
    void Speichern() { datei_befehle_.Speichern(); }
    void SpeichernAls() { datei_befehle_.SpeichernAls(); }

    // Editor - "<current file>" or Editor - "Neu".
    void ShowCaption();
    static std::string Titel(const std::string& datei);

    const std::string& Datei() const { return datei_; }

private:
    bool Lade(const std::string& pfad);
    bool Speichere(const std::string& pfad);

    std::string& datei_;
    Anbindung anbindung_;
    Dateibefehle datei_befehle_;
};

} // namespace rudo
