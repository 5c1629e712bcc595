// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the first start (no Form.Dat yet) puts the three windows, so that
// the learner sees the room, the program text and the panel at once.
#include <QRect>
#include <QSize>

namespace rudo {

// Outer frames, title bars included.
struct Anordnung {
    QRect hauptform, programm, bedienung;
};

// Side by side on the free area `frei` of the screen, none covering
// another: the main window at the left, the program window right of it with
// the same top (at most its own size, shrunk to fit), the control panel
// below the program window, or to its right where only that fits or only
// there the program window keeps its full size; the group centred. Where
// the area is too small for that, the main window and the panel stay whole
// in sight (as far as the area holds them) and the program window takes
// what is left.
Anordnung ErsteAnordnung(const QRect& frei, QSize hauptform, QSize programm, QSize bedienung);

} // namespace rudo
