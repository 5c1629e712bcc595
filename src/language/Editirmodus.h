// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Switching edit mode off, beside opening and closing the windows: what
// the desktop's menu item and the browser page's do alike.
#include <cstdint>
#include <functional>
#include <string>

#include "language/Interpreter.h"
#include "room/Raum.h"

namespace rudo {

// Once the palette is closed and the control panel open again: the panel is
// stopped, putting back the room as it was drawn in edit mode (not the last
// run's: the room shown stays the one the title names and Speichern
// writes), the speed set aside in the menu item's Tag when edit mode began
// is read back (number reading, 16 bit) and handed to `geschwindigkeit`,
// and Label3 shows the carried points.
void EditirmodusAus(Raum& raum, Interpreter& interpreter, const std::string& tag,
                    const std::function<void(int16_t)>& geschwindigkeit);

} // namespace rudo
