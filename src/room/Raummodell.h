// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The room model: 400 cell tags, 380 + 380 wall flags, the robot and the goal;
// grid coordinates and the neighbour table.
#include <array>
#include <cstdint>
#include <string>

#include "grund/Schnittstellen.h"

namespace rudo {

struct Ort {
    int32_t X = 0;
    int32_t Y = 0;
};

constexpr int FeldAnzahl = 400;
constexpr int BalkenAnzahl = 380;

// Cell tags, exactly as stored in room files (Windows-1252: the ü is 0xFC).
extern const std::string TagPunkt;  // "Punkt"
extern const std::string TagTuer1;  // "Tür1"
extern const std::string TagTuer2;  // "Tür2"
extern const std::string TagRudo;   // "RUDO", the start marker

// ort.Y * breite + ort.X, formed in 32 bits and narrowed to 16.
int16_t GetIndex(Ort ort, int16_t breite);
// Y = floor(index / breite) (single precision, as the system always did),
// X = index - Y * breite.
Ort GetXY(int16_t index, int16_t breite);
bool IsGleicherOrt(Ort a, Ort b);

// The cell in front of (X, Y) facing `richtung` and the bar between them.
struct Nachbar {
    bool vorhanden = false;  // false at the edge of the room
    Ort feld;
    Balken art = Balken::LinksRechts;
    int balken = 0;
};
Nachbar NachbarVorne(Ort ort, int16_t richtung);

struct Raummodell {
    std::array<std::string, FeldAnzahl> Tag;
    std::array<bool, BalkenAnzahl> LinksRechts{};  // bar 20y+x under cell (x, y)
    std::array<bool, BalkenAnzahl> ObenUnten{};    // bar 19y+x right of cell (x, y)

    int32_t RoboterX = 0;
    int32_t RoboterY = 0;
    int16_t RoboterRichtung = 0;  // 1 up, 2 right, 3 down, 4 left
    int16_t RoboterPunkte = 0;

    bool ZielOrtAktiv = false;
    int32_t ZielX = 0;
    int32_t ZielY = 0;
    bool ZielPunkteAktiv = false;
    int16_t ZielPunkte = 0;
    bool ZielRaumAktiv = false;
    std::string ZielRaumDatei;

    Ort Roboter() const { return Ort{RoboterX, RoboterY}; }
    int RoboterFeld() const;  // GetIndex(robot position, 20)

    // Robot on (0, 19) facing up with no point.
    void RoboterStandard();
    // The goal: position (0, 19) and exactly one point, no next room.
    void ZielStandard();
    // The default room: every tag "" but "RUDO" on cell 380, no wall,
    // robot and goal defaults.
    void LeererRaum();
};

} // namespace rudo
