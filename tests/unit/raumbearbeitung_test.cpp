// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse rules of edit mode, on a room model, a recording cell painter
// and a palette that holds the marked tile and the label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hilfen/Raumbild.h"
#include "room/Raumbearbeitung.h"

using namespace rudo;
using rudo::test::Zeichne;

namespace {

using Aufrufe = std::vector<std::string>;

// Records the drawing calls in order: "RUDO 380 2", "Punkt 5", "Tuer1 5",
// "Tuer2 5", "Nix 5", "Feld 380", "L 3", "O 3".
class FakeMaler : public Zellmaler {
public:
    Aufrufe aufrufe;
    void ShowRUDO(int i, int16_t r) override { Neu("RUDO", i, " " + std::to_string(r)); }
    void ShowPunkt(int i) override { Neu("Punkt", i); }
    void ShowTuer1(int i) override { Neu("Tuer1", i); }
    void ShowTuer2(int i) override { Neu("Tuer2", i); }
    void ShowNix(int i) override { Neu("Nix", i); }
    void FeldZeichnen(int i) override { Neu("Feld", i); }
    void BalkenZeichnen(Balken art, int i) override {
        Neu(art == Balken::LinksRechts ? "L" : "O", i);
    }
private:
    void Neu(const char* was, int i, const std::string& rest = {}) {
        aufrufe.push_back(std::string(was) + " " + std::to_string(i) + rest);
    }
};

class FakePalette : public Palette {
public:
    int makiert = 0;
    std::string label1;
    int Makiert() const override { return makiert; }
    void SetzeLabel1(const std::string& text) override { label1 = text; }
};

bool GleicherRaum(const Raummodell& a, const Raummodell& b) {
    return a.Tag == b.Tag && a.LinksRechts == b.LinksRechts && a.ObenUnten == b.ObenUnten &&
           a.RoboterX == b.RoboterX && a.RoboterY == b.RoboterY &&
           a.RoboterRichtung == b.RoboterRichtung && a.RoboterPunkte == b.RoboterPunkte;
}

class RaumbearbeitungTest : public ::testing::Test {
protected:
    RaumbearbeitungTest() { raum.LeererRaum(); }
    const std::string& Tag(int i) const { return raum.Tag[static_cast<std::size_t>(i)]; }

    Raummodell raum;
    bool editirmodus = true;
    FakeMaler maler;
    FakePalette palette;
    Raumbearbeitung bearbeitung{raum, editirmodus, maler, palette};
};

TEST_F(RaumbearbeitungTest, VierLinksklicksDrehenEinmalRundum) {
    for (int soll : {2, 3, 4, 1}) {
        bearbeitung.FeldMouseDown(380, Maustaste::Links);
        EXPECT_EQ(raum.RoboterRichtung, soll);
    }
    EXPECT_EQ(maler.aufrufe, (Aufrufe{"RUDO 380 2", "RUDO 380 3", "RUDO 380 4", "RUDO 380 1"}));
    EXPECT_EQ(Tag(380), TagRudo);
    EXPECT_EQ(raum.RoboterX, 0);
    EXPECT_EQ(raum.RoboterY, 19);
}

// Right clicks on the robot turn it back and never clear its cell.
TEST_F(RaumbearbeitungTest, RechtsklickDrehtZurueck) {
    bearbeitung.FeldMouseDown(380, Maustaste::Links);  // 2
    bearbeitung.FeldMouseDown(380, Maustaste::Rechts);
    EXPECT_EQ(raum.RoboterRichtung, 1);
    bearbeitung.FeldMouseDown(380, Maustaste::Rechts);
    EXPECT_EQ(raum.RoboterRichtung, 4);
    EXPECT_EQ(maler.aufrufe, (Aufrufe{"RUDO 380 2", "RUDO 380 1", "RUDO 380 4"}));
    EXPECT_EQ(Tag(380), TagRudo);
}

// The robot placed on another cell: a door 1 goes, anything else stays
// under it; the start marker stays where it was.
TEST_F(RaumbearbeitungTest, RoboterSetzen) {
    const struct {
        const char* bild;  // the cell right of the start marker
        std::string tagDanach;
    } faelle[] = {{"S 1", ""}, {"S P", TagPunkt}, {"S 2", TagTuer2}, {"S .", ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bild);
        raum.LeererRaum();
        maler.aufrufe.clear();
        Zeichne(raum, {f.bild});
        raum.RoboterX = 5;  // the robot elsewhere, facing right
        raum.RoboterY = 2;
        raum.RoboterRichtung = 2;
        bearbeitung.FeldMouseDown(381, Maustaste::Links);
        EXPECT_EQ(Tag(381), f.tagDanach);
        EXPECT_EQ(raum.RoboterX, 1);
        EXPECT_EQ(raum.RoboterY, 19);
        EXPECT_EQ(raum.RoboterRichtung, 2);
        EXPECT_EQ(Tag(380), TagRudo);
        EXPECT_EQ(maler.aufrufe, (Aufrufe{"Feld 45", "RUDO 381 2"}));
    }
}

TEST_F(RaumbearbeitungTest, KachelnLegenInhaltAb) {
    const struct {
        int kachel;
        std::string zeichnen, tag;
    } faelle[] = {{1, "Punkt", TagPunkt}, {2, "Tuer1", TagTuer1}, {3, "Tuer2", TagTuer2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeichnen);
        raum.LeererRaum();
        maler.aufrufe.clear();
        palette.makiert = f.kachel;
        bearbeitung.FeldMouseDown(0, Maustaste::Links);
        EXPECT_EQ(Tag(0), f.tag);
        // on the robot's own cell the content goes under the robot
        bearbeitung.FeldMouseDown(380, Maustaste::Links);
        EXPECT_EQ(Tag(380), f.tag);
        EXPECT_EQ(raum.RoboterX, 0);
        EXPECT_EQ(raum.RoboterY, 19);
        EXPECT_EQ(raum.RoboterRichtung, 1);
        EXPECT_EQ(maler.aufrufe, (Aufrufe{f.zeichnen + " 0", f.zeichnen + " 380"}));
    }
}

TEST_F(RaumbearbeitungTest, RechtsklickLeertZellen) {
    for (const char* zelle : {".", "P", "1", "2", "S"}) {
        SCOPED_TRACE(zelle);
        raum.LeererRaum();
        maler.aufrufe.clear();
        const std::string zeile = std::string(zelle) + " ^";  // robot on (1, 19)
        Zeichne(raum, {zeile.c_str()});
        bearbeitung.FeldMouseDown(380, Maustaste::Rechts);
        EXPECT_EQ(Tag(380), std::string());
        EXPECT_EQ(maler.aufrufe, Aufrufe{"Nix 380"});
        EXPECT_EQ(raum.RoboterX, 1);
        EXPECT_EQ(raum.RoboterRichtung, 1);
    }
}

TEST_F(RaumbearbeitungTest, AndereTastenTunNichts) {
    Zeichne(raum, {"P 1"});
    const Raummodell vorher = raum;
    for (Maustaste t : {Maustaste::Andere, Maustaste::Keine})
        for (int i : {380, 381, 0}) bearbeitung.FeldMouseDown(i, t);
    EXPECT_TRUE(GleicherRaum(raum, vorher));
    EXPECT_TRUE(maler.aufrufe.empty());
}

// Any button toggles; twice is as before.
TEST_F(RaumbearbeitungTest, BalkenZweimalWieVorher) {
    const struct {
        Balken art;
        int index;
        Maustaste taste;
    } faelle[] = {{Balken::LinksRechts, 0, Maustaste::Links},
                  {Balken::LinksRechts, 379, Maustaste::Rechts},
                  {Balken::ObenUnten, 18, Maustaste::Andere},
                  {Balken::ObenUnten, 379, Maustaste::Links}};
    for (const auto& f : faelle) {
        const std::string z = (f.art == Balken::LinksRechts ? "L " : "O ") + std::to_string(f.index);
        SCOPED_TRACE(z);
        maler.aufrufe.clear();
        raum.ObenUnten[5] = true;  // a wall elsewhere that must stay
        auto& flags = f.art == Balken::LinksRechts ? raum.LinksRechts : raum.ObenUnten;
        const Raummodell vorher = raum;
        bearbeitung.BalkenMouseDown(f.art, f.index, f.taste);
        EXPECT_TRUE(flags[static_cast<std::size_t>(f.index)]);
        bearbeitung.BalkenMouseDown(f.art, f.index, f.taste);
        EXPECT_TRUE(GleicherRaum(raum, vorher));
        EXPECT_EQ(maler.aufrufe, (Aufrufe{z, z}));
    }
}

TEST_F(RaumbearbeitungTest, LabelUeberZellen) {
    const std::pair<int, const char*> faelle[] = {
        {0, "X=0 Y=0"}, {19, "X=19 Y=0"}, {20, "X=0 Y=1"}, {380, "X=0 Y=19"}, {399, "X=19 Y=19"}};
    for (const auto& [index, text] : faelle) {
        bearbeitung.FeldMouseMove(index);
        EXPECT_EQ(palette.label1, text);
    }
    EXPECT_TRUE(maler.aufrufe.empty());
}

TEST_F(RaumbearbeitungTest, OhneEditirmodusNichts) {
    Zeichne(raum, {"P 1 2", "  -  ", "^|. ."});
    palette.makiert = 1;
    editirmodus = false;
    const Raummodell vorher = raum;
    for (Maustaste t : {Maustaste::Links, Maustaste::Rechts}) {
        for (int i : {360, 361, 362, 380, 381, 0}) bearbeitung.FeldMouseDown(i, t);
        bearbeitung.BalkenMouseDown(Balken::LinksRechts, 361, t);
        bearbeitung.BalkenMouseDown(Balken::ObenUnten, 361, t);
    }
    bearbeitung.FeldMouseMove(399);
    EXPECT_TRUE(GleicherRaum(raum, vorher));
    EXPECT_TRUE(maler.aufrufe.empty());
    EXPECT_TRUE(palette.label1.empty());
    editirmodus = true;  // read at every event
    bearbeitung.FeldMouseMove(399);
    EXPECT_EQ(palette.label1, "X=19 Y=19");
}

// A room file may bring a direction outside 1..4: one click brings the
// robot back into sight.
TEST_F(RaumbearbeitungTest, UngueltigeRichtung) {
    const struct {
        int16_t richtung;
        Maustaste taste;
        int danach;
    } faelle[] = {{7, Maustaste::Links, 1}, {0, Maustaste::Links, 1},
                  {7, Maustaste::Rechts, 4}, {-2, Maustaste::Rechts, 4}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.richtung);
        maler.aufrufe.clear();
        raum.RoboterRichtung = f.richtung;
        bearbeitung.FeldMouseDown(380, f.taste);
        EXPECT_EQ(raum.RoboterRichtung, f.danach);
        EXPECT_EQ(maler.aufrufe, Aufrufe{"RUDO 380 " + std::to_string(f.danach)});
    }
}

// A robot outside the room (from a file) is placed without redrawing a
// cell that does not exist; indices outside the grid are ignored.
TEST_F(RaumbearbeitungTest, AusserhalbDesRaums) {
    raum.RoboterX = 30;
    raum.RoboterY = -1;
    bearbeitung.FeldMouseDown(5, Maustaste::Links);
    EXPECT_EQ(raum.RoboterX, 5);
    EXPECT_EQ(raum.RoboterY, 0);
    EXPECT_EQ(maler.aufrufe, Aufrufe{"RUDO 5 1"});
    maler.aufrufe.clear();
    const Raummodell vorher = raum;
    bearbeitung.FeldMouseDown(400, Maustaste::Rechts);
    bearbeitung.FeldMouseDown(-1, Maustaste::Links);
    bearbeitung.BalkenMouseDown(Balken::ObenUnten, 380, Maustaste::Links);
    bearbeitung.FeldMouseMove(400);
    EXPECT_TRUE(GleicherRaum(raum, vorher));
    EXPECT_TRUE(maler.aufrufe.empty());
}

} // namespace
