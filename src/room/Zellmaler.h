// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the room-editing mouse rules need of the main window: the five drawing
// operations on one cell and the paint of a cell from the model. The main
// window implements it; tests may fake it.
#include <cstdint>

#include "grund/Schnittstellen.h"

namespace rudo {

class Zellmaler {
public:
    virtual ~Zellmaler() = default;
    virtual void ShowRUDO(int index, int16_t richtung) = 0;
    virtual void ShowPunkt(int index) = 0;
    virtual void ShowTuer1(int index) = 0;
    virtual void ShowTuer2(int index) = 0;
    virtual void ShowNix(int index) = 0;
    // Paint of cell `index`: whatever the model says it shows.
    virtual void FeldZeichnen(int index) = 0;
    // Bar `index` shows its wall flag from the model.
    virtual void BalkenZeichnen(Balken art, int index) = 0;
};

struct Raummodell;

// After the sprite editor of sprite `nummer` (0 robot, 1 point, 2 door 1,
// 3 door 2) closed, saved or not: the robot's cell with ShowRUDO in its
// direction, or every cell whose tag shows that sprite, in index order.
void BildNeuZeigen(int nummer, const Raummodell& raum, Zellmaler& maler);

} // namespace rudo
