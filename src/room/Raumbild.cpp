// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "room/Raumbild.h"

namespace rudo {

namespace {

void Rechteck(Rasterbild& bild, const Bildrechteck& r, uint32_t farbe) {
    for (int y = r.oben; y < r.oben + r.hoehe; ++y)
        for (int x = r.links; x < r.links + r.breite; ++x)
            bild.pixel[static_cast<std::size_t>(y * Rasterbild::Seite + x)] = farbe;
}

// A sprite (nullptr: an empty cell) into cell `index`, turned for
// `richtung` (1 up as drawn, 2 right, 3 down, 4 left).
void Zelle(Rasterbild& bild, int index, const Bild* sprite, int richtung) {
    const Bildrechteck feld = FeldImBild(index);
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
            Rechteck(bild, {feld.links + 2 * bx, feld.oben + 2 * by, 2, 2},
                     gesetzt ? Rasterbild::Schwarz : Rasterbild::Weiss);
        }
    }
}

bool GueltigeRichtung(int16_t richtung) { return richtung >= 1 && richtung <= 4; }

} // namespace

Bildtreffer TrefferImBild(int x, int y) {
    Bildtreffer t;
    if (x < 0 || y < 0 || x >= Rasterbild::Seite || y >= Rasterbild::Seite) return t;
    const int spalte = x / 24, zeile = y / 24;
    const bool inZelleX = x % 24 < 20, inZelleY = y % 24 < 20;
    if (inZelleX && inZelleY) {
        t.art = Bildtreffer::Art::Feld;
        t.index = 20 * zeile + spalte;
    } else if (inZelleX && zeile < 19) {
        t.art = Bildtreffer::Art::Balken;  // under cell (spalte, zeile)
        t.balken = Balken::LinksRechts;
        t.index = 20 * zeile + spalte;
    } else if (inZelleY && spalte < 19) {
        t.art = Bildtreffer::Art::Balken;  // right of cell (spalte, zeile)
        t.balken = Balken::ObenUnten;
        t.index = 19 * zeile + spalte;
    }
    return t;
}

Bildrechteck FeldImBild(int index) { return {24 * (index % 20), 24 * (index / 20), 20, 20}; }

Bildrechteck BalkenImBild(Balken art, int index) {
    // LinksRechts k under cell (k mod 20, k div 20); ObenUnten k right of
    // cell (k mod 19, k div 19).
    if (art == Balken::LinksRechts) return {24 * (index % 20), 20 + 24 * (index / 20), 20, 4};
    return {20 + 24 * (index % 19), 24 * (index / 19), 4, 20};
}

void ZeichneSprite(Rasterbild& bild, int index, const Bild* sprite, int richtung) {
    if (index < 0 || index >= FeldAnzahl) return;
    Zelle(bild, index, sprite, richtung);
}

void ZeichneFeld(Rasterbild& bild, const Raummodell& raum, const Raumbilder& bilder, int index) {
    if (index < 0 || index >= FeldAnzahl) return;
    const Ort ort = GetXY(static_cast<int16_t>(index), 20);
    if (IsGleicherOrt(ort, raum.Roboter())) {
        if (GueltigeRichtung(raum.RoboterRichtung)) Zelle(bild, index, &bilder.Roboter, raum.RoboterRichtung);
        return;
    }
    const std::string& tag = raum.Tag[static_cast<std::size_t>(index)];
    if (tag == TagPunkt) Zelle(bild, index, &bilder.Punkt, 1);
    else if (tag == TagTuer1) Zelle(bild, index, &bilder.Tuer1, 1);
    else if (tag == TagTuer2) Zelle(bild, index, &bilder.Tuer2, 1);
    else Zelle(bild, index, nullptr, 1);
}

void ZeichneBalken(Rasterbild& bild, const Raummodell& raum, Balken art, int index) {
    if (index < 0 || index >= BalkenAnzahl) return;
    const std::size_t i = static_cast<std::size_t>(index);
    const bool wand = art == Balken::LinksRechts ? raum.LinksRechts[i] : raum.ObenUnten[i];
    Rechteck(bild, BalkenImBild(art, index), wand ? Rasterbild::Schwarz : Rasterbild::Grau);
}

Rasterbild ZeichneRaum(const Raummodell& raum, const Raumbilder& bilder) {
    Rasterbild bild;
    for (int n = 0; n < FeldAnzahl; ++n) {
        // A fresh window's cells are white before anything is drawn in them.
        Zelle(bild, n, nullptr, 1);
        ZeichneFeld(bild, raum, bilder, n);
    }
    for (int k = 0; k < BalkenAnzahl; ++k) {
        ZeichneBalken(bild, raum, Balken::LinksRechts, k);
        ZeichneBalken(bild, raum, Balken::ObenUnten, k);
    }
    return bild;
}

} // namespace rudo
