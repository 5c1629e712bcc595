// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Name lookups of the program tables.
#include <gtest/gtest.h>

#include <memory>

#include "language/Programmtabellen.h"

namespace rudo {
namespace {

struct TabellenTest : ::testing::Test {
    std::unique_ptr<Programmtabellen> p = std::make_unique<Programmtabellen>();
    Programmtabellen& t = *p;
    void SetUp() override {
        t.FunktionAnzahl = 1;
        t.FunktionName[1] = "LINKS";
        t.ParameterAnzahl[1] = 2;
        t.ParameterName[1][1] = "A";
        t.ParameterName[1][2] = "B";
        t.FunktionAnzahl = 2;
        t.FunktionName[2] = "RECHTS";
        t.ParameterAnzahl[2] = 1;
        t.ParameterName[2][1] = "C";
        t.ArrayAnzahl = 1;
        t.ArrayNamen[1] = "FELD";
        t.VariableAnzahl = 1;
        t.VariableName[1] = "ZAEHLER";
        t.ReferenzAnzahl = 1;
        t.ReferenzName[1] = "Z";
        t.ReferenzVariable[1] = 1;
    }
};

TEST_F(TabellenTest, CheckName) {
    struct Fall {
        const char* name;
        int16_t funktion;
        bool frei;
    } faelle[] = {
        {"LINKS", 0, false},  {"FELD", 0, false}, {"ZAEHLER", 0, false}, {"Z", 0, false},
        {"A", 0, true},       // parameters are not in the common name space
        {"zaehler", 0, true}, // exact comparison, no case folding
        {"", 0, true},
        {"A", 1, false},      {"B", 1, false},    {"C", 1, true},        // another function's parameter
        {"ZAEHLER", 1, true}, {"LINKS", 1, true}, {"C", 2, false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(t.CheckName(f.name, f.funktion), f.frei) << f.name << " in " << f.funktion;
    t.VariableName[1] = "";
    EXPECT_FALSE(t.CheckName("", 0));
}

TEST_F(TabellenTest, ExistVariableSuchtNurVariablen) {
    EXPECT_EQ(t.ExistVariable("ZAEHLER"), 1);
    EXPECT_EQ(t.ExistVariable("Z"), 0);
    EXPECT_EQ(t.ExistVariable("FELD"), 0);
    EXPECT_EQ(t.ExistVariable("LINKS"), 0);
}

TEST_F(TabellenTest, NachZuruecksetzenIstNichtsMehrErreichbar) {
    t.Zuruecksetzen();
    EXPECT_TRUE(t.CheckName("LINKS", 0));
    EXPECT_TRUE(t.CheckName("ZAEHLER", 0));
    EXPECT_EQ(t.ExistVariable("ZAEHLER"), 0);
    EXPECT_EQ(t.FunktionName[1], "LINKS");  // still there, out of reach
}

TEST_F(TabellenTest, UeberzaehligeArraysBleibenInDerTabelle) {
    t.ArrayAnzahl = 32000;  // refused arrays counted far beyond the stored 100
    t.ArrayNamen[100] = "LETZTES";
    EXPECT_FALSE(t.CheckName("LETZTES", 0));
    EXPECT_TRUE(t.CheckName("NEU", 0));
    t.VariableAnzahl = 101;  // a limit error leaves the counter one above
    t.VariableName[100] = "V100";
    EXPECT_EQ(t.ExistVariable("V100"), 100);
    EXPECT_EQ(t.ExistVariable("NEU"), 0);
    t.FunktionAnzahl = -5;
    EXPECT_TRUE(t.CheckName("LINKS", 0));
    EXPECT_TRUE(t.CheckName("A", 101));
}

// The tables hold only what was written: an entry not yet written reads as
// empty, and writing further entries keeps the earlier ones.
TEST(Tabelle1Test, WaechstMitDenEintraegen) {
    Tabelle1<CodeZeile, MaxHauptteilZeilen> zeilen;
    const auto& lesen = zeilen;
    EXPECT_EQ(lesen[MaxHauptteilZeilen].Text, "");
    zeilen[2] = {"VOR", 5, 9};
    zeilen[MaxHauptteilZeilen] = {"EXIT", 900, 904};
    zeilen[1].Text = "LINKSDREHEN";
    EXPECT_EQ(lesen[2].Text, "VOR");
    EXPECT_EQ(lesen[2].EndZeichen, 9);
    EXPECT_EQ(lesen[MaxHauptteilZeilen].StartZeichen, 900);
    EXPECT_EQ(lesen[999].Text, "");
    EXPECT_EQ(lesen[999].StartZeichen, 0);
    Tabelle1<int16_t, MaxFunktionen> anzahl;
    EXPECT_EQ(anzahl[MaxFunktionen], 0);
}

} // namespace
} // namespace rudo
