// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "room/Raumdatei.h"

#include "grund/Dateien.h"
#include "grund/Zahlen.h"
#include "room/Raum.h"

namespace rudo {

namespace {
const char* const Zeilenende = "\r\n";

void Zeile(std::string& text, const std::string& inhalt) {
    text += inhalt;
    text += Zeilenende;
}

const char* Flagge(bool wert) { return wert ? "1" : "0"; }
} // namespace

std::string RaumText(const Raummodell& raum) {
    std::string text;
    text.reserve(4096);
    for (const auto& tag : raum.Tag) Zeile(text, tag);
    for (bool wand : raum.LinksRechts) Zeile(text, Flagge(wand));
    for (bool wand : raum.ObenUnten) Zeile(text, Flagge(wand));
    Zeile(text, Flagge(raum.ZielOrtAktiv));
    Zeile(text, Flagge(raum.ZielPunkteAktiv));
    Zeile(text, Flagge(raum.ZielRaumAktiv));
    Zeile(text, ZahlText(raum.ZielX));
    Zeile(text, ZahlText(raum.ZielY));
    Zeile(text, ZahlText(raum.ZielPunkte));
    Zeile(text, raum.ZielRaumDatei);
    Zeile(text, ZahlText(raum.RoboterRichtung));
    Zeile(text, ZahlText(raum.RoboterX));
    Zeile(text, ZahlText(raum.RoboterY));
    return text;
}

bool Raum::SaveRaum(const std::string& pfad) { return SchreibeDateiSicher(pfad, RaumText(m)); }

// Reads line by line straight into the model: a load that fails part-way
// keeps what it has read so far, the rest keeps its old value.
bool Raum::LoadRaum(const std::string& pfad) {
    std::string daten;
    if (!LeseDatei(pfad, daten)) return false;

    m.RoboterPunkte = 0;
    if (!Editirmodus) punkte_.SetzeLabel3("0");

    Zeilenleser leser(daten);
    std::string zeile;
    for (int n = 0; n < FeldAnzahl; ++n) {
        if (!leser.Naechste(zeile)) return false;
        m.Tag[static_cast<std::size_t>(n)] = zeile;
        if (zeile == TagRudo) {
            Ort o = GetXY(static_cast<int16_t>(n), 20);
            m.RoboterX = o.X;
            m.RoboterY = o.Y;
        }
    }
    // The bars show their state as soon as it is read.
    for (Balken art : {Balken::LinksRechts, Balken::ObenUnten}) {
        auto& flaggen = art == Balken::LinksRechts ? m.LinksRechts : m.ObenUnten;
        for (int k = 0; k < BalkenAnzahl; ++k) {
            if (!leser.Naechste(zeile)) return false;
            flaggen[static_cast<std::size_t>(k)] = zeile == "1";
            ansicht_.BalkenZeichnen(art, k);
        }
    }
    for (bool* flagge : {&m.ZielOrtAktiv, &m.ZielPunkteAktiv, &m.ZielRaumAktiv}) {
        if (!leser.Naechste(zeile)) return false;
        *flagge = zeile == "1";
    }
    // The goal is kept as read even outside the dialog's ranges; the goal
    // test only compares it.
    if (!leser.Naechste(zeile) || !LeseZahl32(zeile, m.ZielX)) return false;
    if (!leser.Naechste(zeile) || !LeseZahl32(zeile, m.ZielY)) return false;
    if (!leser.Naechste(zeile) || !LeseZahl16(zeile, m.ZielPunkte)) return false;
    if (!leser.Naechste(zeile)) return false;
    m.ZielRaumDatei = zeile;
    // The robot must stand in the room and face one of the four directions:
    // the actions and the view rely on it, so anything else fails the load.
    int64_t wert = 0;
    if (!leser.Naechste(zeile) || !LeseZahl(zeile, 1, 4, wert)) return false;
    m.RoboterRichtung = static_cast<int16_t>(wert);
    if (!leser.Naechste(zeile) || !LeseZahl(zeile, 0, 19, wert)) return false;
    m.RoboterX = static_cast<int32_t>(wert);
    if (!leser.Naechste(zeile) || !LeseZahl(zeile, 0, 19, wert)) return false;
    m.RoboterY = static_cast<int32_t>(wert);
    // Anything after the robot lines is not read.

    for (int n = 0; n < FeldAnzahl; ++n) ansicht_.FeldZeichnen(n);
    return true;
}

} // namespace rudo
