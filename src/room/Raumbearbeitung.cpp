// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "room/Raumbearbeitung.h"

#include <string>

namespace rudo {

namespace {

bool ImRaum(Ort o) {
    return o.X >= 0 && o.X < 20 && o.Y >= 0 && o.Y < 20;
}

// Quarter turns. A direction outside 1..4 (only a room file can bring one)
// is taken back into the range, so the robot shows again after one click.
int16_t Rechtsdrehung(int16_t r) {
    return (r >= 1 && r <= 3) ? static_cast<int16_t>(r + 1) : int16_t{1};
}
int16_t Linksdrehung(int16_t r) {
    return (r >= 2 && r <= 4) ? static_cast<int16_t>(r - 1) : int16_t{4};
}

} // namespace

bool Raumbearbeitung::RoboterAuf(Ort ort) const {
    return IsGleicherOrt(raum_.Roboter(), ort);
}

void Raumbearbeitung::FeldMouseDown(int index, Maustaste taste) {
    if (!editirmodus_ || index < 0 || index >= FeldAnzahl) return;
    const Ort ort = GetXY(static_cast<int16_t>(index), 20);
    std::string& tag = raum_.Tag[static_cast<std::size_t>(index)];

    if (taste == Maustaste::Links) {
        switch (palette_.Makiert()) {
        case 0:
            if (RoboterAuf(ort)) {
                raum_.RoboterRichtung = Rechtsdrehung(raum_.RoboterRichtung);
            } else {
                // A door 1 goes; a point, door 2 or start marker stays under the robot.
                if (tag == TagTuer1) tag.clear();
                const Ort alt = raum_.Roboter();
                raum_.RoboterX = ort.X;
                raum_.RoboterY = ort.Y;
                if (ImRaum(alt)) maler_.FeldZeichnen(GetIndex(alt, 20));
            }
            maler_.ShowRUDO(index, raum_.RoboterRichtung);
            break;
        case 1:
            maler_.ShowPunkt(index);
            tag = TagPunkt;
            break;
        case 2:
            maler_.ShowTuer1(index);
            tag = TagTuer1;
            break;
        case 3:
            maler_.ShowTuer2(index);
            tag = TagTuer2;
            break;
        default:
            break;
        }
    } else if (taste == Maustaste::Rechts) {
        if (RoboterAuf(ort)) {
            raum_.RoboterRichtung = Linksdrehung(raum_.RoboterRichtung);
            maler_.ShowRUDO(index, raum_.RoboterRichtung);
        } else {
            maler_.ShowNix(index);
            tag.clear();
        }
    }
    // Other buttons do nothing; Shift, Ctrl and Alt are not looked at.
}

void Raumbearbeitung::FeldMouseMove(int index) {
    if (!editirmodus_ || index < 0 || index >= FeldAnzahl) return;
    const Ort ort = GetXY(static_cast<int16_t>(index), 20);
    palette_.SetzeLabel1("X=" + std::to_string(ort.X) + " Y=" + std::to_string(ort.Y));
}

void Raumbearbeitung::BalkenMouseDown(Balken art, int index, Maustaste taste) {
    if (!editirmodus_ || index < 0 || index >= BalkenAnzahl || taste == Maustaste::Keine) return;
    auto& flags = art == Balken::LinksRechts ? raum_.LinksRechts : raum_.ObenUnten;
    bool& wand = flags[static_cast<std::size_t>(index)];
    wand = !wand;
    maler_.BalkenZeichnen(art, index);
}

} // namespace rudo
