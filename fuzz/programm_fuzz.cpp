// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The program text on the checker: translated with Auslesen and run to its
// end, headless, in a room with points, doors and walls.
#include <ostream>
#include <streambuf>

#include "Pruefung.h"

namespace {
struct Nirgends : std::streambuf {
    int overflow(int c) override { return c; }
};

rudo::Raummodell Startraum() {
    rudo::Raummodell m;
    m.LeererRaum();
    for (int n = 300; n < 400; n += 7) m.Tag[static_cast<std::size_t>(n)] = "Punkt";
    m.Tag[361] = "T\xFC" "r1";
    m.Tag[342] = "T\xFC" "r2";
    for (int k = 0; k < rudo::BalkenAnzahl; k += 11) m.LinksRechts[static_cast<std::size_t>(k)] = true;
    for (int k = 5; k < rudo::BalkenAnzahl; k += 13) m.ObenUnten[static_cast<std::size_t>(k)] = true;
    m.ZielX = 3;
    m.ZielY = 17;
    m.ZielPunkte = 2;
    return m;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    static Nirgends nirgends;
    static std::ostream aus(&nirgends);
    static rudo::pruefen::Pruefer pruefer(aus);
    static const rudo::Raummodell start = Startraum();
    const std::string programm(reinterpret_cast<const char*>(daten), groesse);
    pruefer.Pruefe(start, programm, true);
    return 0;
}
