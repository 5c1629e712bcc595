// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// LoadRaum on any bytes; a room that loads is saved and loaded again and
// must come back the same.
#include <cstdlib>

#include "Hilfen.h"
#include "room/Raumdatei.h"
#include "room/Raum.h"

namespace {
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    rudo::StilleRaumfenster leer;
    rudo::Raum raum(leer, leer, leer);
    raum.m.LeererRaum();
    const std::string pfad = rudo::fuzz::AlsDatei("r.raum", daten, groesse);
    if (!raum.LoadRaum(pfad)) return 0;
    // Robot actions and the goal test on whatever the file held.
    raum.RoboterVor();
    raum.RoboterNimmAuf();
    raum.RoboterGibAb();
    raum.RoboterDrehen(3);
    raum.m.ZielRaumAktiv = false;
    raum.CheckZiel();

    const std::string text = rudo::RaumText(raum.m);
    const std::string zweite = rudo::fuzz::Ordner() + "zwei.raum";
    if (!raum.SaveRaum(zweite)) std::abort();
    rudo::Raum wieder(leer, leer, leer);
    if (!wieder.LoadRaum(zweite) || rudo::RaumText(wieder.m) != text) std::abort();
    return 0;
}
