// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Room files: 1170 lines of Windows-1252 text, each ended by CR LF.
#include <string>

#include "room/Raummodell.h"

namespace rudo {

// The bytes of a room file for `raum` (exactly what SaveRaum writes).
std::string RaumText(const Raummodell& raum);

} // namespace rudo
