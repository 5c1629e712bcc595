// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the outputs show of a program's check: not the run's whole final
// room, only the robot in it (and, for the class report, its picture), so
// that a class of thousands stays small.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Pruefung.h"

namespace rudo::pruefen {

struct Programmergebnis {
    std::string name;   // the file's name without its folder, as the file system has it
    std::string grund;  // why it could not be read; "" when it was read and run
    // The run, when it was read:
    bool erreicht = false;
    int32_t schritte = 0;
    std::vector<Meldung> meldungen;
    int32_t roboterX = 0, roboterY = 0;
    int16_t roboterRichtung = 0, roboterPunkte = 0;
    std::string bild;  // PNG bytes of the room at the end (for the report only)
};

// A program's result from its run; the run's messages are moved out of it.
inline Programmergebnis AusDemLauf(const std::string& name, Laufergebnis& lauf) {
    Programmergebnis p;
    p.name = name;
    p.erreicht = lauf.erreicht;
    p.schritte = lauf.schritte;
    p.meldungen = std::move(lauf.meldungen);
    p.roboterX = lauf.ende.RoboterX;
    p.roboterY = lauf.ende.RoboterY;
    p.roboterRichtung = lauf.ende.RoboterRichtung;
    p.roboterPunkte = lauf.ende.RoboterPunkte;
    return p;
}

// The counts of the summary.
struct Zaehlung {
    int anzahl = 0;
    int erreicht = 0;
    int nichtLesbar = 0;
    int nichtErreicht() const { return anzahl - erreicht; }
    void Zaehle(const Programmergebnis& p) {
        ++anzahl;
        if (!p.grund.empty()) ++nichtLesbar;
        else if (p.erreicht) ++erreicht;
    }
};

// What the class report shows: every program, and the counts.
struct Klassenergebnis {
    std::string raum;  // the room file's name without its folder
    std::vector<Programmergebnis> programme;
    Zaehlung zaehlung;
    void Dazu(Programmergebnis p) {
        zaehlung.Zaehle(p);
        programme.push_back(std::move(p));
    }
};

} // namespace rudo::pruefen
