// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hilfen/Fakes.h"
#include "hilfen/Raumbild.h"
#include "room/Raum.h"

namespace rudo {
namespace {

const std::string Wand = "Rudo ist gegen eine Wand gelaufen.";
const std::string Tuer1 = "Rudo braucht mindestens 1 Punkt, um diese Tür zu passieren.";
const std::string Tuer2 = "Rudo darf keinen Punkt besitzen, um diese Tür zu passieren.";
const std::string KeinPunkt = "Rudo kann hier keinen Punkt aufsammeln, da hier kein Punkt ist.";
const std::string NichtsZumAblegen = "Rudo hat im Moment keine Punkte zum ablegen.";
const std::string SchonPunkt = "Rudo kann hier kein Punkt hinlegen, da hier bereits ein Punkt liegt.";
const std::string InTuer = "Rudo kann in einer Tür keinen Punkt ablegen.";

class Roboter : public ::testing::Test {
protected:
    test::FakeMeldungen meldungen;
    test::FakeAnsicht ansicht;
    test::FakePunkte punkte;
    Raum raum{meldungen, ansicht, punkte};

    void Bild(std::initializer_list<const char*> zeilen) { test::Zeichne(raum.m, zeilen); }
    // The message list: empty, or exactly one error box.
    std::vector<test::Meldung> Fehler(const std::string& text) {
        if (text.empty()) return {};
        return {{text, "Fehler"}};
    }
};

struct VorFall {
    const char* name;
    std::initializer_list<const char*> bild;
    int16_t punkte;
    std::string meldung;  // "" when the robot moves
    Ort ziel;             // where it stands afterwards
};

TEST_F(Roboter, Vor) {
    const VorFall faelle[] = {
        {"up from the corner", {"^"}, 0, "", {0, 18}},
        {"up at row 0", {"^", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."}, 0, Wand, {0, 0}},
        {"right at column 19", {". . . . . . . . . . . . . . . . . . . >"}, 0, Wand, {19, 19}},
        {"down at row 19", {"v"}, 0, Wand, {0, 19}},
        {"left at column 0", {"<"}, 0, Wand, {0, 19}},
        {"right", {"> ."}, 0, "", {1, 19}},
        {"left", {". <"}, 0, "", {0, 19}},
        {"down", {"v", "."}, 0, "", {0, 19}},
        {"wall above", {".", "-", "^"}, 0, Wand, {0, 19}},
        {"wall below", {"v", "-", "."}, 0, Wand, {0, 18}},
        {"wall right", {">|."}, 0, Wand, {0, 19}},
        {"wall left", {".|<"}, 0, Wand, {1, 19}},
        {"wall elsewhere", {". .", "  -", "^ ."}, 0, "", {0, 18}},
        {"wall beside", {".|.", "^ ."}, 0, "", {0, 18}},
        {"door 1 without point", {"1", "^"}, 0, Tuer1, {0, 19}},
        {"door 1 with point", {"1", "^"}, 1, "", {0, 18}},
        {"door 2 with points", {"2", "^"}, 2, Tuer2, {0, 19}},
        {"door 2 without point", {"2", "^"}, 0, "", {0, 18}},
        {"wall before door", {"1", "-", "^"}, 0, Wand, {0, 19}},
        {"point ahead", {"P", "^"}, 0, "", {0, 18}},
        {"start marker ahead", {"S", "^"}, 0, "", {0, 18}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Bild(f.bild);
        raum.m.RoboterPunkte = f.punkte;
        Raummodell vorher = raum.m;
        meldungen.gezeigt.clear();
        ansicht.felder.clear();
        EXPECT_EQ(raum.RoboterVor(), f.meldung.empty());
        EXPECT_EQ(meldungen.gezeigt, Fehler(f.meldung));
        EXPECT_EQ(raum.m.RoboterX, f.ziel.X);
        EXPECT_EQ(raum.m.RoboterY, f.ziel.Y);
        EXPECT_EQ(raum.m.RoboterPunkte, f.punkte);
        EXPECT_EQ(raum.m.Tag, vorher.Tag) << "no tag changes";
        if (f.meldung.empty())
            EXPECT_EQ(ansicht.felder, (std::vector<int>{vorher.RoboterFeld(), raum.m.RoboterFeld()}));
        else
            EXPECT_TRUE(ansicht.felder.empty());
    }
    EXPECT_TRUE(punkte.texte.empty());
}

TEST_F(Roboter, VomStandardfeldAus) {
    raum.m.LeererRaum();
    ASSERT_TRUE(raum.RoboterVor());
    EXPECT_EQ(ansicht.felder, (std::vector<int>{380, 360}));
    EXPECT_EQ(raum.m.Tag[380], TagRudo) << "the start marker stays";
}

TEST_F(Roboter, UeberTuerUndPunktHinweg) {
    Bild({"^", "1", "P"});
    // Only the cell in front counts: standing on a door, the robot steps off.
    raum.m.RoboterX = 0;
    raum.m.RoboterY = 19;
    raum.m.RoboterPunkte = 1;
    ASSERT_TRUE(raum.RoboterVor());  // onto the door, carrying a point
    EXPECT_EQ(raum.m.RoboterY, 18);
    raum.m.RoboterPunkte = 0;
    ASSERT_TRUE(raum.RoboterVor());  // off the door with no point
    EXPECT_EQ(raum.m.RoboterY, 17);
    EXPECT_EQ(raum.m.Tag[360], TagTuer1);
    EXPECT_EQ(raum.m.Tag[380], TagPunkt);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(Roboter, Drehen) {
    struct Fall {
        int16_t von, n, nach;
    };
    const Fall faelle[] = {{1, 1, 2}, {1, 2, 3}, {1, 3, 4}, {4, 1, 1}, {4, 2, 2},
                           {4, 3, 3}, {3, 3, 2}, {2, 2, 4}, {3, 1, 4}};
    for (const auto& f : faelle) {
        Bild({". . .", ". ^ ."});
        raum.m.RoboterRichtung = f.von;
        ansicht.felder.clear();
        raum.RoboterDrehen(f.n);
        EXPECT_EQ(raum.m.RoboterRichtung, f.nach) << f.von << "+" << f.n;
        EXPECT_EQ(ansicht.felder, std::vector<int>{381});
    }
    Bild({"^"});
    for (int i = 0; i < 4; ++i) raum.RoboterDrehen(1);
    EXPECT_EQ(raum.m.RoboterRichtung, 1);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

struct PunktFall {
    const char* name;
    char zelle;  // picture character under the robot: '.', 'P', '1', '2', 'S'
    const char* tag;  // or a tag set directly (nullptr: from the picture)
    int16_t punkte;
    bool aufheben;
    std::string meldung;
    std::string tagDanach;
    int16_t punkteDanach;
};

TEST_F(Roboter, PunkteAufnehmenUndAblegen) {
    const PunktFall faelle[] = {
        {"pick up a point", 'P', nullptr, 0, true, "", "", 1},
        {"pick up the 3rd", 'P', nullptr, 2, true, "", "", 3},
        {"pick up on empty", '.', nullptr, 0, true, KeinPunkt, "", 0},
        {"pick up on door", '1', nullptr, 1, true, KeinPunkt, "T\xFC" "r1", 1},
        {"pick up lower-case", '.', "punkt", 0, true, KeinPunkt, "punkt", 0},
        {"put down on empty", '.', nullptr, 1, false, "", "Punkt", 0},
        {"put down keeps rest", '.', nullptr, 3, false, "", "Punkt", 2},
        {"put down with none", '.', nullptr, 0, false, NichtsZumAblegen, "", 0},
        {"none on a door: no point first", '1', nullptr, 0, false, NichtsZumAblegen, "T\xFC" "r1", 0},
        {"put down on point", 'P', nullptr, 1, false, SchonPunkt, "Punkt", 1},
        {"put down on door 1", '1', nullptr, 1, false, InTuer, "T\xFC" "r1", 1},
        {"put down on door 2", '2', nullptr, 2, false, InTuer, "T\xFC" "r2", 2},
        // the start marker and unknown tags count as empty
        {"put down on start marker", 'S', nullptr, 1, false, "", "Punkt", 0},
        {"put down on unknown tag", '.', "x", 1, false, "", "Punkt", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const char zeile[] = {f.zelle, ' ', '.', '\0'};
        Bild({". .", zeile});
        raum.m.RoboterX = 0;
        raum.m.RoboterY = 19;
        if (f.tag) raum.m.Tag[380] = f.tag;
        raum.m.RoboterPunkte = f.punkte;
        meldungen.gezeigt.clear();
        punkte.texte.clear();
        ansicht.felder.clear();
        bool gut = f.aufheben ? raum.RoboterNimmAuf() : raum.RoboterGibAb();
        EXPECT_EQ(gut, f.meldung.empty());
        EXPECT_EQ(meldungen.gezeigt, Fehler(f.meldung));
        EXPECT_EQ(raum.m.Tag[380], f.tagDanach);
        EXPECT_EQ(raum.m.RoboterPunkte, f.punkteDanach);
        if (gut) EXPECT_EQ(punkte.texte, std::vector<std::string>{std::to_string(f.punkteDanach)});
        else EXPECT_TRUE(punkte.texte.empty());
        EXPECT_TRUE(ansicht.felder.empty()) << "the robot covers its cell";
    }
}

TEST_F(Roboter, AufnehmenNachAblegen) {
    Bild({"P"});
    raum.m.RoboterX = 0;
    raum.m.RoboterY = 19;
    ASSERT_TRUE(raum.RoboterNimmAuf());
    EXPECT_EQ(punkte.letzter(), "1");
    EXPECT_FALSE(raum.RoboterNimmAuf());
    EXPECT_EQ(raum.m.RoboterPunkte, 1);
    ASSERT_TRUE(raum.RoboterGibAb());
    EXPECT_EQ(punkte.letzter(), "0");
    ASSERT_TRUE(raum.RoboterNimmAuf());
    EXPECT_EQ(raum.m.Tag[380], "");
    EXPECT_EQ(punkte.texte, (std::vector<std::string>{"1", "0", "1"}));
}

TEST_F(Roboter, AllesZeichnen) {
    raum.m.LeererRaum();
    raum.AllesZeichnen();
    ASSERT_EQ(ansicht.felder.size(), 400u);
    for (int n = 0; n < 400; ++n) EXPECT_EQ(ansicht.felder[static_cast<std::size_t>(n)], n);
    ASSERT_EQ(ansicht.balken.size(), 760u);
    EXPECT_EQ(ansicht.balken.front(), "L0");
    EXPECT_EQ(ansicht.balken[379], "L379");
    EXPECT_EQ(ansicht.balken[380], "O0");
    EXPECT_EQ(ansicht.balken.back(), "O379");
}

} // namespace
} // namespace rudo
