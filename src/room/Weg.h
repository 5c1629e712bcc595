// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The way the robot went in the last run, single step or manual control:
// the cells in the order it entered them, the first being where it started.
// It outlives the stop that puts the room back, so the view can show where
// the run went and where it ended, until the next run or change of the room.
#include <cstdint>
#include <vector>

namespace rudo {

struct Weg {
    std::vector<int16_t> Felder;
    // True while a run adds the cells it enters.
    bool Aufzeichnen = false;

    // Something to show: a run has ended and left its cells.
    bool Sichtbar() const { return !Aufzeichnen && !Felder.empty(); }
    // The cell the robot stood on when the run ended; -1 when none.
    int Ende() const { return Felder.empty() ? -1 : Felder.back(); }
    bool Enthaelt(int feld) const {
        for (int16_t f : Felder)
            if (f == feld) return true;
        return false;
    }
};

} // namespace rudo
