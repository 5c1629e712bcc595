// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The room as the main window shows it, as pixels: cells of 20 x 20 at a
// pitch of 24, each sprite pixel a 2 x 2 block (the robot turned to its
// direction), bars black for a wall and grey when open, the crossings grey.
// The checker's pictures and the browser page's canvas are drawn by it.
#include <cstdint>
#include <vector>

#include "room/Raummodell.h"
#include "sprites/Bild.h"

namespace rudo {

// The four sprites a room is drawn with.
struct Raumbilder {
    Bild Roboter{};
    Bild Punkt{};
    Bild Tuer1{};
    Bild Tuer2{};
};

// 476 x 476 pixels, 0xRRGGBB each, row by row from the top.
struct Rasterbild {
    static constexpr int Seite = 476;
    static constexpr uint32_t Schwarz = 0x000000;
    static constexpr uint32_t Weiss = 0xFFFFFF;
    static constexpr uint32_t Grau = 0xC8C8C8;
    std::vector<uint32_t> pixel = std::vector<uint32_t>(Seite * Seite, Grau);
    uint32_t bei(int x, int y) const { return pixel[static_cast<std::size_t>(y * Seite + x)]; }
};

// The whole room into a fresh picture. A robot direction outside 1..4 draws
// its cell empty (white).
Rasterbild ZeichneRaum(const Raummodell& raum, const Raumbilder& bilder);

// Cell `index` (0..399) anew from the model, as the main window's paint of a
// cell does: the robot hides what lies under it; a robot direction outside
// 1..4 leaves the cell's pixels as they are.
void ZeichneFeld(Rasterbild& bild, const Raummodell& raum, const Raumbilder& bilder, int index);

// A sprite (nullptr: nothing, white) into cell `index`, turned for
// `richtung` (1 up as drawn, 2 right, 3 down, 4 left; anything else as 1):
// the edit mode's drawing of a tile, before the model is changed.
void ZeichneSprite(Rasterbild& bild, int index, const Bild* sprite, int richtung);

// Bar `index` (0..379) of the given array from its wall flag.
void ZeichneBalken(Rasterbild& bild, const Raummodell& raum, Balken art, int index);

// Where cell `index` and bar `index` lie in the picture.
struct Bildrechteck {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
};
Bildrechteck FeldImBild(int index);
Bildrechteck BalkenImBild(Balken art, int index);

// What lies under pixel (x, y) of the picture: a cell, a bar, or nothing
// (a crossing of bars, outside the picture).
struct Bildtreffer {
    enum class Art { Nichts, Feld, Balken } art = Art::Nichts;
    Balken balken = Balken::LinksRechts;
    int index = 0;
};
Bildtreffer TrefferImBild(int x, int y);

} // namespace rudo
