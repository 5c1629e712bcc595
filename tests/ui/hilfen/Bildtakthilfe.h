// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame pace in a test: a timed run in which no frame passes by itself
// (the test makes each with Jetzt), and the pace as it was for the next test.
#include "ui/common/Bildtakt.h"

namespace rudo::test {

inline Bildtakt& LaufOhneBildwechsel() {
    Bildtakt& t = Bildtakt::Instanz();
    t.SetzeBildabstand(3'600'000);
    t.SetzeGedrosselt(true, 10);
    return t;
}

inline void BildtaktZurueck() {
    Bildtakt::Instanz().SetzeGedrosselt(false);
    Bildtakt::Instanz().SetzeBildabstand(Bildtakt::Bildabstand);
}

} // namespace rudo::test
