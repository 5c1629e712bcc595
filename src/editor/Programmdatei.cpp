// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Programmdatei.h"

#include <utility>

#include "grund/Dateien.h"

namespace rudo {

bool SaveProgramm(const std::string& datei, const std::string& text) {
    return SchreibeDateiSicher(datei, text + "\r\n");
}

bool LoadProgramm(const std::string& datei, std::string& text) {
    std::string inhalt;
    if (!LeseDatei(datei, inhalt)) return false;
    std::string neu;
    Zeilenleser leser(inhalt);
    std::string zeile;
    while (leser.Naechste(zeile)) {
        if (!neu.empty()) neu += "\r\n";
        neu += zeile;
    }
    text = std::move(neu);
    return true;
}

} // namespace rudo
