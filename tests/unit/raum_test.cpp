// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "room/Raummodell.h"

namespace rudo {
namespace {

TEST(Raum, Tags) {
    EXPECT_EQ(TagPunkt, "Punkt");
    EXPECT_EQ(TagTuer1, std::string("T\xFC" "r1"));
    EXPECT_EQ(TagTuer2, std::string("T\xFC" "r2"));
    EXPECT_EQ(TagRudo, "RUDO");
}

TEST(Raum, GetIndex) {
    struct Fall {
        Ort ort;
        int16_t breite;
        int16_t index;
    };
    const Fall faelle[] = {
        {{0, 19}, 20, 380}, {{0, 0}, 20, 0},   {{19, 19}, 20, 399}, {{19, 0}, 20, 19},
        {{0, 1}, 20, 20},   {{18, 19}, 19, 379}, {{18, 0}, 19, 18}, {{0, 1}, 19, 19},
        {{-1, 0}, 20, -1},  {{5, -1}, 20, -15},
        // far outside: no 16-bit index
        {{0, 2000}, 20, -1}, {{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()}, 20, -1},
        {{std::numeric_limits<int32_t>::min(), 0}, 20, -1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(GetIndex(f.ort, f.breite), f.index) << f.ort.X << "," << f.ort.Y << " w" << f.breite;
}

TEST(Raum, GetXY) {
    struct Fall {
        int16_t index, breite;
        int32_t x, y;
    };
    const Fall faelle[] = {
        {380, 20, 0, 19}, {0, 20, 0, 0},   {399, 20, 19, 19}, {19, 20, 19, 0}, {20, 20, 0, 1},
        {379, 19, 18, 19}, {18, 19, 18, 0}, {19, 19, 0, 1},
        // rounding down towards minus infinity
        {-1, 20, 19, -1}, {-20, 20, 0, -1}, {-21, 20, 19, -2}, {7, -2, -1, -4}, {-7, -2, -1, 3},
        {32767, 1, 0, 32767}, {-32768, -1, 0, 32768}, {32767, 32767, 0, 1}, {-1, 32767, 32766, -1},
        // width 0 has no rows
        {5, 0, 5, 0}, {-32768, 0, -32768, 0},
    };
    for (const auto& f : faelle) {
        Ort o = GetXY(f.index, f.breite);
        EXPECT_EQ(o.X, f.x) << f.index << " w" << f.breite;
        EXPECT_EQ(o.Y, f.y) << f.index << " w" << f.breite;
    }
}

TEST(Raum, GetXYIstUmkehrungVonGetIndex) {
    for (int16_t n = 0; n < 400; ++n) {
        Ort o = GetXY(n, 20);
        EXPECT_EQ(o.X, n % 20);
        EXPECT_EQ(o.Y, n / 20);
        EXPECT_EQ(GetIndex(o, 20), n);
    }
    // Every int16 pair: X = index - Y * width with Y the floor quotient.
    for (int i = -32768; i <= 32767; i += 97)
        for (int w : {-32768, -19, -1, 1, 3, 19, 20, 32767}) {
            Ort o = GetXY(static_cast<int16_t>(i), static_cast<int16_t>(w));
            int64_t q = i / w;
            if ((i % w != 0) && ((i < 0) != (w < 0))) --q;
            ASSERT_EQ(o.Y, q) << i << " " << w;
            ASSERT_EQ(o.X, i - q * w) << i << " " << w;
        }
}

TEST(Raum, NachbarVorne) {
    struct Fall {
        Ort ort;
        int16_t richtung;
        bool vorhanden;
        Ort feld;
        Balken art;
        int balken;
    };
    const auto LR = Balken::LinksRechts;
    const auto OU = Balken::ObenUnten;
    const Fall faelle[] = {
        {{0, 19}, 1, true, {0, 18}, LR, 360},
        {{0, 18}, 3, true, {0, 19}, LR, 360},
        {{19, 18}, 3, true, {19, 19}, LR, 379},
        {{18, 19}, 2, true, {19, 19}, OU, 379},
        {{19, 19}, 4, true, {18, 19}, OU, 379},
        {{18, 0}, 2, true, {19, 0}, OU, 18},
        {{0, 1}, 2, true, {1, 1}, OU, 19},
        {{5, 5}, 1, true, {5, 4}, LR, 85},
        {{5, 5}, 4, true, {4, 5}, OU, 99},
        // the edge
        {{0, 0}, 1, false, {}, LR, 0},
        {{19, 5}, 2, false, {}, LR, 0},
        {{3, 19}, 3, false, {}, LR, 0},
        {{0, 7}, 4, false, {}, LR, 0},
        // no direction, or a robot outside the grid
        {{5, 5}, 0, false, {}, LR, 0},
        {{5, 5}, 5, false, {}, LR, 0},
        {{5, 5}, -1, false, {}, LR, 0},
        {{20, 5}, 4, false, {}, LR, 0},
        {{5, -1}, 3, false, {}, LR, 0},
        {{std::numeric_limits<int32_t>::max(), 0}, 2, false, {}, LR, 0},
    };
    for (const auto& f : faelle) {
        Nachbar n = NachbarVorne(f.ort, f.richtung);
        SCOPED_TRACE(std::to_string(f.ort.X) + "," + std::to_string(f.ort.Y) + " r" + std::to_string(f.richtung));
        EXPECT_EQ(n.vorhanden, f.vorhanden);
        if (!f.vorhanden) continue;
        EXPECT_TRUE(IsGleicherOrt(n.feld, f.feld));
        EXPECT_EQ(n.art, f.art);
        EXPECT_EQ(n.balken, f.balken);
    }
}

TEST(Raum, GleicherOrt) {
    EXPECT_TRUE(IsGleicherOrt({3, 4}, {3, 4}));
    EXPECT_FALSE(IsGleicherOrt({3, 4}, {4, 3}));
    EXPECT_FALSE(IsGleicherOrt({3, 4}, {3, 5}));
}

TEST(Raum, Standardraum) {
    Raummodell m;
    m.Tag[3] = "Punkt";
    m.LinksRechts[10] = true;
    m.ObenUnten[379] = true;
    m.RoboterX = 7;
    m.RoboterPunkte = 4;
    m.RoboterRichtung = 3;
    m.ZielRaumAktiv = true;
    m.ZielRaumDatei = "x";
    m.ZielOrtAktiv = false;
    m.ZielPunkte = 9;
    m.LeererRaum();
    for (int n = 0; n < FeldAnzahl; ++n) EXPECT_EQ(m.Tag[static_cast<std::size_t>(n)], n == 380 ? "RUDO" : "") << n;
    for (int k = 0; k < BalkenAnzahl; ++k) {
        EXPECT_FALSE(m.LinksRechts[static_cast<std::size_t>(k)]);
        EXPECT_FALSE(m.ObenUnten[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(m.RoboterX, 0);
    EXPECT_EQ(m.RoboterY, 19);
    EXPECT_EQ(m.RoboterRichtung, 1);
    EXPECT_EQ(m.RoboterPunkte, 0);
    EXPECT_EQ(m.RoboterFeld(), 380);
    EXPECT_TRUE(m.ZielOrtAktiv);
    EXPECT_EQ(m.ZielX, 0);
    EXPECT_EQ(m.ZielY, 19);
    EXPECT_TRUE(m.ZielPunkteAktiv);
    EXPECT_EQ(m.ZielPunkte, 1);
    EXPECT_FALSE(m.ZielRaumAktiv);
    EXPECT_EQ(m.ZielRaumDatei, "");
}

} // namespace
} // namespace rudo
