// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's sprites for the room picture (room/Raumbild.h draws it).
#include "Pruefung.h"
#include "StandardBilderDaten.h"

namespace rudo::pruefen {

const Bilder& StandardBilder() {
    static const Bilder bilder = [] {
        Bilder b;
        b.Roboter = BildAusText(daten::Roboter());
        b.Punkt = BildAusText(daten::Punkt());
        b.Tuer1 = BildAusText(daten::Tuer1());
        b.Tuer2 = BildAusText(daten::Tuer2());
        return b;
    }();
    return bilder;
}

} // namespace rudo::pruefen
