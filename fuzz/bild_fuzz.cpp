// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite reader on any bytes, from memory and from a file; a sprite
// written and read again is the same.
#include <cstdlib>

#include "Hilfen.h"
#include "sprites/Bild.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const rudo::Bild b = rudo::BildAusText(std::string(reinterpret_cast<const char*>(daten), groesse));
    rudo::Bild aus_datei{};
    if (!rudo::LeseBild(rudo::fuzz::AlsDatei("b.Dat", daten, groesse), aus_datei)) std::abort();
    if (aus_datei != b) std::abort();
    if (rudo::BildAusText(rudo::BildText(b)) != b) std::abort();
    return 0;
}
