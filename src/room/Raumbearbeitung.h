// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse on the room while edit mode is on: clicks on cells place the
// palette's marked tile, clear a cell or turn the robot; clicks on bars turn
// a wall on or off; moving over a cell shows its coordinates on the palette.
// Every handler does nothing while edit mode is off.
#include "room/Palette.h"
#include "room/Raummodell.h"
#include "room/Zellmaler.h"

namespace rudo {

// The mouse button of a press, as the rules tell them apart.
enum class Maustaste { Keine, Links, Rechts, Andere };

class Raumbearbeitung {
public:
    // `editirmodus` is read at every event: the checked state of the menu
    // item (the room's Raum::Editirmodus).
    Raumbearbeitung(Raummodell& raum, const bool& editirmodus, Zellmaler& maler,
                    Palette& palette)
        : raum_(raum), editirmodus_(editirmodus), maler_(maler), palette_(palette) {}

    // MouseDown on cell `index` (0..399).
    void FeldMouseDown(int index, Maustaste taste);
    // MouseMove over cell `index`.
    void FeldMouseMove(int index);
    // MouseDown on bar `index` (0..379) of either array; any button.
    void BalkenMouseDown(Balken art, int index, Maustaste taste);

private:
    bool RoboterAuf(Ort ort) const;

    Raummodell& raum_;
    const bool& editirmodus_;
    Zellmaler& maler_;
    Palette& palette_;
};

} // namespace rudo
