// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "room/Raummodell.h"

#include <cmath>
#include <limits>

namespace rudo {

const std::string TagPunkt = "Punkt";
const std::string TagTuer1 = "T\xFC" "r1";
const std::string TagTuer2 = "T\xFC" "r2";
const std::string TagRudo = "RUDO";

// Positions far outside the grid (only a broken file brings them) must not
// overflow: a result that does not fit in 16 bits gives -1, which is no cell.
int16_t GetIndex(Ort ort, int16_t breite) {
    int64_t n = static_cast<int64_t>(ort.Y) * breite + ort.X;
    if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max()) return -1;
    return static_cast<int16_t>(n);
}

// Every int16 quotient is exact in single precision, so this is the floor
// division. Width 0 has no rows: the whole index is the column (X = index,
// Y = 0), which keeps X = index - Y * width true.
Ort GetXY(int16_t index, int16_t breite) {
    if (breite == 0) return Ort{index, 0};
    float q = static_cast<float>(index) / static_cast<float>(breite);
    int32_t y = static_cast<int32_t>(std::floor(q));
    return Ort{index - y * breite, y};
}

bool IsGleicherOrt(Ort a, Ort b) { return a.X == b.X && a.Y == b.Y; }

namespace {
bool ImRaum(Ort o) { return o.X >= 0 && o.X < 20 && o.Y >= 0 && o.Y < 20; }
} // namespace

Nachbar NachbarVorne(Ort ort, int16_t richtung) {
    Nachbar n;
    if (!ImRaum(ort)) return n;  // the robot is nowhere: nothing in front
    switch (richtung) {
    case 1:
        n.feld = Ort{ort.X, ort.Y - 1};
        n.art = Balken::LinksRechts;
        n.balken = GetIndex(n.feld, 20);
        break;
    case 2:
        n.feld = Ort{ort.X + 1, ort.Y};
        n.art = Balken::ObenUnten;
        n.balken = GetIndex(ort, 19);
        break;
    case 3:
        n.feld = Ort{ort.X, ort.Y + 1};
        n.art = Balken::LinksRechts;
        n.balken = GetIndex(ort, 20);
        break;
    case 4:
        n.feld = Ort{ort.X - 1, ort.Y};
        n.art = Balken::ObenUnten;
        n.balken = GetIndex(n.feld, 19);
        break;
    default:
        return n;  // no direction: nothing in front
    }
    n.vorhanden = ImRaum(n.feld);
    if (!n.vorhanden) n = Nachbar{};
    return n;
}

int Raummodell::RoboterFeld() const { return GetIndex(Roboter(), 20); }

void Raummodell::RoboterStandard() {
    RoboterRichtung = 1;
    RoboterX = 0;
    RoboterY = 19;
    RoboterPunkte = 0;
}

void Raummodell::ZielStandard() {
    ZielOrtAktiv = true;
    ZielX = 0;
    ZielY = 19;
    ZielPunkteAktiv = true;
    ZielPunkte = 1;
    ZielRaumAktiv = false;
    ZielRaumDatei.clear();
}

void Raummodell::LeererRaum() {
    for (auto& t : Tag) t.clear();
    Tag[380] = TagRudo;
    LinksRechts.fill(false);
    ObenUnten.fill(false);
    RoboterStandard();
    ZielStandard();
}

} // namespace rudo
