// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the message box of a run goes, so the learner sees where RUDO stood
// when the run stopped: beside the main window on the side with more room,
// level with RUDO's cell; above or below it where the sides are too narrow;
// on a screen too small for that, over the part of the room farthest from
// RUDO. It never covers RUDO's cell where the screen can avoid it.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace rudo {

// `schirm` the screen's free area, `fenster` the main window's outer frame,
// `rudo` RUDO's cell on the screen, `box` the box's outer size; the box's
// top-left corner, the box inside the screen.
QPoint MeldungsOrt(const QRect& schirm, const QRect& fenster, const QRect& rudo, const QSize& box);

} // namespace rudo
