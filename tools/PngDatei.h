// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The room picture as a PNG file, written with libpng.
#include <string>

#include "Pruefung.h"

namespace rudo::pruefen {

// The bytes of a PNG file of `bild`: 8-bit RGB, no alpha, not interlaced.
std::string PngBytes(const Rasterbild& bild);

// `pfad` is Windows-1252 bytes, as the core keeps paths. The file is saved
// whole or not at all. False when it cannot be written.
bool SchreibePng(const std::string& pfad, const Rasterbild& bild);

} // namespace rudo::pruefen
