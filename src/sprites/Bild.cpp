// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/Bild.h"

#include "grund/Dateien.h"

namespace rudo {

const std::string DateiRoboter = "RUDO.Dat";
const std::string DateiPunkt = "Punkt.Dat";
const std::string DateiTuer1 = "T\xFC" "r1.Dat";
const std::string DateiTuer2 = "T\xFC" "r2.Dat";

bool Editorzelle(const Bild& bild, int n) {
    if (n < 0 || n > 99) return false;
    return bild[static_cast<std::size_t>(n % 10)][static_cast<std::size_t>(n / 10)];
}

void EditorzelleKlick(Bild& bild, int n) {
    if (n < 0 || n > 99) return;
    bool& p = bild[static_cast<std::size_t>(n % 10)][static_cast<std::size_t>(n / 10)];
    p = !p;
}

std::string BildText(const Bild& bild) {
    std::string text;
    text.reserve(120);
    // The file holds the picture mirrored on its diagonal: one line per column.
    for (const auto& spalte : bild) {
        for (bool gesetzt : spalte) text += gesetzt ? '1' : '0';
        text += "\r\n";
    }
    return text;
}

Bild BildAusText(const std::string& text) {
    Bild bild{};
    Zeilenleser leser(text);
    std::string zeile;
    for (std::size_t x = 0; x < bild.size(); ++x) {
        if (!leser.Naechste(zeile)) break;  // missing columns stay clear
        for (std::size_t y = 0; y < bild[x].size() && y < zeile.size(); ++y)
            bild[x][y] = zeile[y] == '1';
    }
    return bild;
}

bool LeseBild(const std::string& pfad, Bild& bild) {
    std::string text;
    if (!LeseDatei(pfad, text)) return false;
    bild = BildAusText(text);
    return true;
}

bool SchreibeBild(const std::string& pfad, const Bild& editor, Bild& ziel) {
    if (!SchreibeDateiSicher(pfad, BildText(editor))) return false;
    ziel = editor;
    return true;
}

} // namespace rudo
