// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sprite grids: 10 x 10 pixels addressed [x][y], x the column from the left,
// y the row from the top, true a black pixel.
#include <array>
#include <string>

namespace rudo {

using Bild = std::array<std::array<bool, 10>, 10>;

// Sprite file names in Pfad (Windows-1252: the ü is 0xFC).
extern const std::string DateiRoboter;  // "RUDO.Dat"
extern const std::string DateiPunkt;    // "Punkt.Dat"
extern const std::string DateiTuer1;    // "Tür1.Dat"
extern const std::string DateiTuer2;    // "Tür2.Dat"

// The sprite editor's cell n (0..99) is pixel (n mod 10, n div 10).
bool Editorzelle(const Bild& bild, int n);
// A click on cell n: a black cell turns white, a white one black.
void EditorzelleKlick(Bild& bild, int n);

// The 120 bytes of a sprite file: line k is column x = k, top to bottom.
std::string BildText(const Bild& bild);
// Reads a sprite file's bytes; missing lines and characters read as clear.
Bild BildAusText(const std::string& text);

// Reads the file into `bild`; false when it cannot be read (bild unchanged).
bool LeseBild(const std::string& pfad, Bild& bild);
// Writes `editor` to the file and copies it into `ziel`; false when the file
// could not be written (then `ziel` keeps the old picture).
bool SchreibeBild(const std::string& pfad, const Bild& editor, Bild& ziel);

} // namespace rudo
