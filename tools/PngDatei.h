#pragma once
// Writes a room picture as a PNG file. The only part of the checker that
// uses Qt (Qt Gui's image classes, no display needed).
#include <string>

#include "Pruefung.h"

namespace rudo::pruefen {

// `pfad` is the file system's name (UTF-8). False when it cannot be written.
bool SchreibePng(const std::string& pfad, const Rasterbild& bild);

} // namespace rudo::pruefen
