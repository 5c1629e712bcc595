// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The room picture, with the main window's pixel rules: cells of 20 x 20 at
// a pitch of 24, each sprite pixel a 2 x 2 block (the robot turned to its
// direction), bars black for a wall and grey when open, the crossings grey.
#include "Pruefung.h"
#include "StandardBilderDaten.h"

namespace rudo::pruefen {

namespace {

constexpr uint32_t Schwarz = 0x000000;
constexpr uint32_t Weiss = 0xFFFFFF;
constexpr uint32_t Grau = 0xC8C8C8;

void Rechteck(Rasterbild& bild, int links, int oben, int breite, int hoehe, uint32_t farbe) {
    for (int y = oben; y < oben + hoehe; ++y)
        for (int x = links; x < links + breite; ++x)
            bild.pixel[static_cast<std::size_t>(y * Rasterbild::Seite + x)] = farbe;
}

// A sprite (nullptr: an empty cell) into cell (spalte, reihe), turned for
// `richtung` (1 up as drawn, 2 right, 3 down, 4 left).
void Zelle(Rasterbild& bild, int spalte, int reihe, const Bild* sprite, int richtung) {
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            const bool gesetzt = sprite && (*sprite)[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            int bx = x, by = y;
            switch (richtung) {
            case 2: bx = 9 - y; by = x; break;
            case 3: bx = 9 - x; by = 9 - y; break;
            case 4: bx = y; by = 9 - x; break;
            default: break;
            }
            Rechteck(bild, 24 * spalte + 2 * bx, 24 * reihe + 2 * by, 2, 2, gesetzt ? Schwarz : Weiss);
        }
    }
}

} // namespace

const Bilder& StandardBilder() {
    static const Bilder bilder = [] {
        Bilder b;
        b.Roboter = BildAusText(daten::Roboter());
        b.Punkt = BildAusText(daten::Punkt());
        b.Tuer1 = BildAusText(daten::Tuer1());
        b.Tuer2 = BildAusText(daten::Tuer2());
        return b;
    }();
    return bilder;
}

Rasterbild ZeichneRaum(const Raummodell& raum, const Bilder& bilder) {
    Rasterbild bild;
    for (int n = 0; n < FeldAnzahl; ++n) {
        const int spalte = n % 20, reihe = n / 20;
        const std::string& tag = raum.Tag[static_cast<std::size_t>(n)];
        if (raum.RoboterX == spalte && raum.RoboterY == reihe) {
            // A direction outside 1..4 draws nothing: the cell stays as it
            // was, white in a fresh window.
            if (raum.RoboterRichtung >= 1 && raum.RoboterRichtung <= 4)
                Zelle(bild, spalte, reihe, &bilder.Roboter, raum.RoboterRichtung);
            else
                Zelle(bild, spalte, reihe, nullptr, 1);
        } else if (tag == TagPunkt) {
            Zelle(bild, spalte, reihe, &bilder.Punkt, 1);
        } else if (tag == TagTuer1) {
            Zelle(bild, spalte, reihe, &bilder.Tuer1, 1);
        } else if (tag == TagTuer2) {
            Zelle(bild, spalte, reihe, &bilder.Tuer2, 1);
        } else {
            Zelle(bild, spalte, reihe, nullptr, 1);
        }
    }
    for (int k = 0; k < BalkenAnzahl; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        // LinksRechts k under cell (k mod 20, k div 20); ObenUnten k right of
        // cell (k mod 19, k div 19).
        Rechteck(bild, 24 * (k % 20), 20 + 24 * (k / 20), 20, 4, raum.LinksRechts[i] ? Schwarz : Grau);
        Rechteck(bild, 20 + 24 * (k % 19), 24 * (k / 19), 4, 20, raum.ObenUnten[i] ? Schwarz : Grau);
    }
    return bild;
}

} // namespace rudo::pruefen
