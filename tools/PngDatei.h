#pragma once
// Writes a room picture as a PNG file. The only part of the checker that
// uses Qt (Qt Gui's image classes, no display needed).
#include <string>

#include "Pruefung.h"

namespace rudo::pruefen {

// `pfad` is Windows-1252 bytes, as the core keeps paths. The file is saved
// whole or not at all. False when it cannot be written.
bool SchreibePng(const std::string& pfad, const Rasterbild& bild);

} // namespace rudo::pruefen
