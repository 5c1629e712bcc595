// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "room/Zellmaler.h"

#include "room/Raummodell.h"

namespace rudo {

void BildNeuZeigen(int nummer, const Raummodell& raum, Zellmaler& maler) {
    if (nummer == 0) {
        maler.ShowRUDO(raum.RoboterFeld(), raum.RoboterRichtung);
        return;
    }
    if (nummer < 1 || nummer > 3) return;
    const std::string* const tags[] = {&TagPunkt, &TagTuer1, &TagTuer2};
    const std::string& tag = *tags[nummer - 1];
    for (int n = 0; n < FeldAnzahl; ++n) {
        if (raum.Tag[static_cast<std::size_t>(n)] != tag) continue;
        if (nummer == 1) maler.ShowPunkt(n);
        else if (nummer == 2) maler.ShowTuer1(n);
        else maler.ShowTuer2(n);
    }
}

} // namespace rudo
