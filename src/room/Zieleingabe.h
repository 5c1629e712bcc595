// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the goal dialog "Ziel definieren" holds between opening and OK: the
// three check boxes, the three bars, the file box; the labels and the
// preview they show; and OK's checks and what it stores. The desktop's
// dialog and the browser page's are views of it.
#include <cstdint>
#include <string>

#include "room/Raummodell.h"

namespace rudo {

class Zieleingabe {
public:
    // Ranges of HScroll1/VScroll1 (goal column and row) and HScroll2 (points).
    static constexpr int SpalteMax = 19;
    static constexpr int PunkteMax = 399;

    // Filled from the goal of `raum`. A value outside a bar's range shows as
    // the nearest value the bar has. `raumordner` is where the room's next
    // room is looked for (Raum::Raumordner), so OK finds a stored relative
    // name where the run will find it.
    Zieleingabe(const Raummodell& raum, std::string raumordner);

    bool Check1 = false;  // Standort aktiviert
    bool Check2 = false;  // Punkte aktiviert
    bool Check3 = false;  // neuer Raum bei Ziel aktiviert

    int HScroll1() const { return spalte_; }
    int VScroll1() const { return zeile_; }
    int HScroll2() const { return punkte_; }
    // Text1: the next room's full path (Windows-1252 bytes).
    const std::string& Text1() const { return datei_; }

    // A bar moved by the user (the value is taken into the bar's range).
    void SetzeHScroll1(int wert);
    void SetzeVScroll1(int wert);
    void SetzeHScroll2(int wert);
    // "Durchsuchen" found a file.
    void SetzeText1(const std::string& pfad) { datei_ = pfad; }

    // Label1 "X=<column> Y=<row>", Label2 the points, as plain digits.
    std::string Label1() const;
    std::string Label2() const;
    // The black square of the 80 x 80 preview: the goal cell at 4 x 4
    // pixels a cell (left, top; 4 wide and high).
    int VorschauLinks() const { return 4 * spalte_; }
    int VorschauOben() const { return 4 * zeile_; }

    // OK: the four checks in order; the first that fails gives its message
    // (title "Fehler") and nothing is stored. When all pass, the goal of
    // `raum` takes the dialog's values and "" is returned. A bar the user
    // never moved keeps the stored value, so OK alone never changes a goal
    // that lies outside the bars' ranges.
    std::string Speichern(Raummodell& raum) const;

private:
    int spalte_ = 0;
    int zeile_ = 0;
    int punkte_ = 0;
    bool spalteBewegt_ = false;
    bool zeileBewegt_ = false;
    bool punkteBewegt_ = false;
    std::string datei_;
    std::string raumordner_;
};

} // namespace rudo
