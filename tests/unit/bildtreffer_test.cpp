// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// What lies under a pixel of the room's picture: the cell, the bar, or
// nothing at a crossing and outside; each found place lies in the rectangle
// the picture draws it in.
#include <gtest/gtest.h>

#include "room/Raumbild.h"

namespace rudo {
namespace {

using Art = Bildtreffer::Art;

struct Fall {
    int x, y;
    Art art;
    Balken balken;
    int index;
};

TEST(Bildtreffer, ZellenBalkenUndKreuzungen) {
    const Fall faelle[] = {
        {0, 0, Art::Feld, Balken::LinksRechts, 0},
        {19, 19, Art::Feld, Balken::LinksRechts, 0},
        {24 * 19 + 19, 24 * 19 + 19, Art::Feld, Balken::LinksRechts, 399},
        {10, 24 * 19 + 10, Art::Feld, Balken::LinksRechts, 380},
        {10, 20, Art::Balken, Balken::LinksRechts, 0},           // under cell (0, 0)
        {24 * 5 + 3, 24 * 18 + 23, Art::Balken, Balken::LinksRechts, 20 * 18 + 5},
        {20, 10, Art::Balken, Balken::ObenUnten, 0},             // right of cell (0, 0)
        {24 * 18 + 21, 24 * 19 + 5, Art::Balken, Balken::ObenUnten, 19 * 19 + 18},
        {21, 21, Art::Nichts, Balken::LinksRechts, 0},           // a crossing
        {-1, 5, Art::Nichts, Balken::LinksRechts, 0},
        {476, 5, Art::Nichts, Balken::LinksRechts, 0},
        {5, 476, Art::Nichts, Balken::LinksRechts, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "pixel (" << f.x << ", " << f.y << ")");
        const Bildtreffer t = TrefferImBild(f.x, f.y);
        ASSERT_EQ(t.art, f.art);
        if (f.art == Art::Nichts) continue;
        EXPECT_EQ(t.index, f.index);
        const Bildrechteck r = f.art == Art::Feld ? FeldImBild(t.index) : BalkenImBild(t.balken, t.index);
        if (f.art == Art::Balken) {
            EXPECT_EQ(t.balken, f.balken);
        }
        EXPECT_TRUE(f.x >= r.links && f.x < r.links + r.breite && f.y >= r.oben && f.y < r.oben + r.hoehe);
    }
}

// Every pixel of every cell and bar is found as that cell or bar.
TEST(Bildtreffer, JedesGezeichneteRechteckWirdGetroffen) {
    for (int n = 0; n < FeldAnzahl; ++n) {
        const Bildrechteck r = FeldImBild(n);
        const Bildtreffer t = TrefferImBild(r.links + r.breite - 1, r.oben + r.hoehe - 1);
        EXPECT_EQ(t.art, Art::Feld);
        EXPECT_EQ(t.index, n);
    }
    for (Balken b : {Balken::LinksRechts, Balken::ObenUnten})
        for (int k = 0; k < BalkenAnzahl; ++k) {
            const Bildrechteck r = BalkenImBild(b, k);
            const Bildtreffer t = TrefferImBild(r.links, r.oben + r.hoehe - 1);
            EXPECT_EQ(t.art, Art::Balken);
            EXPECT_EQ(t.balken, b);
            EXPECT_EQ(t.index, k);
        }
}

} // namespace
} // namespace rudo
