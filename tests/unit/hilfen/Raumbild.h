// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rooms in tests are ASCII pictures, placed with their last line on row 19
// and their first character on column 0 (the robot's corner).
//
// Cell lines hold a cell at every even position and a separator between:
//   .  empty        P  point       1  door 1      2  door 2
//   S  start marker "RUDO"         ^ > v <  the robot facing up/right/down/left
//   separator '|' a wall (ObenUnten) to the right of the cell, ' ' open.
// A line made only of blanks, '-' and '_' is a wall line: '-' or '_' under a
// cell puts a wall (LinksRechts) between that cell and the one below.
//
//   "P . 1",
//   "  -  ",
//   "^|. ."     robot on (0, 19) facing up, wall right of it, wall above (1, 19)
#include <initializer_list>
#include <string>

#include "room/Raummodell.h"

namespace rudo::test {

// Starts from the default room (robot on (0, 19) facing up, goal defaults,
// start marker on 380) and applies the picture. Throws on a malformed picture.
void Zeichne(Raummodell& raum, std::initializer_list<const char*> zeilen);

} // namespace rudo::test
