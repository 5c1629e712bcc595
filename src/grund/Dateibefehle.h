// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Laden, Speichern and Speichern als, the same for rooms and programs: the
// file dialog, the lookup of the chosen name, the overwrite question, the
// messages, and the current file (the Tag of the file dialog) with the title.
#include <functional>
#include <string>

#include "grund/Schnittstellen.h"

namespace rudo {

class Dateibefehle {
public:
    struct Anbindung {
        // Read the file into the system; false on any failure.
        std::function<bool(const std::string& pfad)> laden;
        // Write the system's content to the file; false on any failure.
        std::function<bool(const std::string& pfad)> speichern;
        // The current file changed (or is shown anew): set the title.
        std::function<void()> showCaption;
    };

    // `datei`: full path of the current file (Windows-1252), "" when new;
    // it must outlive the commands.
    Dateibefehle(Meldungen& meldungen, Dateidialog& dialog, std::string& datei,
                 Anbindung anbindung)
        : meldungen_(meldungen), dialog_(dialog), datei_(datei),
          anbindung_(std::move(anbindung)) {}

    void Laden();
    // Laden without the dialog: the file named on the command line.
    void LadeDatei(const std::string& pfad);
    void Speichern();
    void SpeichernAls();

    // <vorsatz> - "<current file>", or <vorsatz> - "Neu" for a new one (UTF-8).
    static std::string Titel(const std::string& vorsatz, const std::string& datei);

private:
    Meldungen& meldungen_;
    Dateidialog& dialog_;
    std::string& datei_;
    Anbindung anbindung_;
};

} // namespace rudo
