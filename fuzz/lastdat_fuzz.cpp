// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Last.Dat on any bytes; what was read is written and read back the same.
#include <cstdlib>

#include "Hilfen.h"
#include "app/Letzterstand.h"
#include "grund/Zahlen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const std::string& pfad = rudo::fuzz::Ordner();
    rudo::fuzz::AlsDatei("Last.Dat", daten, groesse);
    const rudo::LastStand a = rudo::LoadLastDat(pfad);
    const std::string speed = a.Geschwindigkeit ? std::to_string(*a.Geschwindigkeit) : "";
    if (!rudo::SaveLastDat(pfad, a.RaumPfad, a.ProgrammPfad, speed)) std::abort();
    const rudo::LastStand b = rudo::LoadLastDat(pfad);
    if (b.RaumPfad != a.RaumPfad || b.ProgrammPfad != a.ProgrammPfad) std::abort();
    if (a.Geschwindigkeit && b.Geschwindigkeit != a.Geschwindigkeit) std::abort();
    return 0;
}
