// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "room/Zieleingabe.h"

#include <algorithm>
#include <utility>

#include "room/Raum.h"

namespace rudo {

namespace {
int ImBereich(int64_t wert, int max) {
    return static_cast<int>(std::clamp<int64_t>(wert, 0, max));
}
} // namespace

Zieleingabe::Zieleingabe(const Raummodell& raum, std::string raumordner)
    : Check1(raum.ZielOrtAktiv), Check2(raum.ZielPunkteAktiv), Check3(raum.ZielRaumAktiv),
      spalte_(ImBereich(raum.ZielX, SpalteMax)), zeile_(ImBereich(raum.ZielY, SpalteMax)),
      punkte_(ImBereich(raum.ZielPunkte, PunkteMax)), datei_(raum.ZielRaumDatei),
      raumordner_(std::move(raumordner)) {}

void Zieleingabe::SetzeHScroll1(int wert) {
    spalte_ = ImBereich(wert, SpalteMax);
    spalteBewegt_ = true;
}

void Zieleingabe::SetzeVScroll1(int wert) {
    zeile_ = ImBereich(wert, SpalteMax);
    zeileBewegt_ = true;
}

void Zieleingabe::SetzeHScroll2(int wert) {
    punkte_ = ImBereich(wert, PunkteMax);
    punkteBewegt_ = true;
}

std::string Zieleingabe::Label1() const {
    return "X=" + std::to_string(spalte_) + " Y=" + std::to_string(zeile_);
}

std::string Zieleingabe::Label2() const { return std::to_string(punkte_); }

std::string Zieleingabe::Speichern(Raummodell& raum) const {
    const std::string fehler = PruefeZielEingabe(Check1, Check2, Check3, datei_, raumordner_);
    if (!fehler.empty()) return fehler;
    raum.ZielOrtAktiv = Check1;
    raum.ZielPunkteAktiv = Check2;
    raum.ZielRaumAktiv = Check3;
    if (spalteBewegt_) raum.ZielX = spalte_;
    if (zeileBewegt_) raum.ZielY = zeile_;
    if (punkteBewegt_) raum.ZielPunkte = static_cast<int16_t>(punkte_);
    raum.ZielRaumDatei = datei_;  // kept even when Check3 is off
    return "";
}

} // namespace rudo
