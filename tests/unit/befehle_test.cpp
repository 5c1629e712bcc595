// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Statement execution against a small room.
#include <gtest/gtest.h>

#include <functional>

#include "hilfen/Raumbild.h"
#include "hilfen/Sprachumgebung.h"

namespace rudo::test {
namespace {

const std::string Unbekannt = "Der aktuelle Befehl ist unbekannt und kann nicht ausgeführt werden.";

struct BefehleTest : ::testing::Test, Sprachumgebung {
    void SetUp() override {
        ASSERT_TRUE(Uebersetze(Programm({":VARIABLEN", "x", "wahr", "r>wahr", ":START"})));
        t().VariableWert[2] = -1;  // written directly: no statement assigns
    }
};

TEST_F(BefehleTest, Befehlstabelle) {
    struct Fall {
        const char* zeile;
        bool ergebnis;
        Meldung meldung;  // empty text: no message
        int32_t x, y;
        int16_t richtung;
    } faelle[] = {
        {":MARKE", true, {}, 0, 19, 1},
        {":", true, {}, 0, 19, 1},
        {"VOR", true, {}, 0, 18, 1},
        {"V O R", true, {}, 0, 18, 1},
        {"VOR 3", false, {Unbekannt, "Fehler"}, 0, 19, 1},
        {"LINKSDREHEN", true, {}, 0, 19, 4},
        {"RECHTSDREHEN", true, {}, 0, 19, 2},
        {"UMDREHEN", true, {}, 0, 19, 3},
        {"IF", false, {Unbekannt, "Fehler"}, 0, 19, 1},
        {"SET A 1", false, {Unbekannt, "Fehler"}, 0, 19, 1},
        {"CALL F", false, {Unbekannt, "Fehler"}, 0, 19, 1},
        {"GOTO X", false, {Unbekannt, "Fehler"}, 0, 19, 1},
        {"DOWHILE A", false, {Unbekannt, "Fehler"}, 0, 19, 1},
        {"LOOPWHILE A", false, {Unbekannt, "Fehler"}, 0, 19, 1},
        {"HUPEN", false, {Unbekannt, "Fehler"}, 0, 19, 1},
        {"vor", false, {Unbekannt, "Fehler"}, 0, 19, 1},  // stored lines are upper case
        {"EXIT", false, {"Das Programm wurde mit dem Befehl EXIT abgebrochen. Das Ziel wurde nicht erreicht.", "Hinweis"}, 0, 19, 1},
        {"NIMM_AUF", false, {"Rudo kann hier keinen Punkt aufsammeln, da hier kein Punkt ist.", "Fehler"}, 0, 19, 1},
        {"GIB_AB", false, {"Rudo hat im Moment keine Punkte zum ablegen.", "Fehler"}, 0, 19, 1},
        // A condition that cannot be evaluated stops the run after the lookup's message.
        {"IF Y", false, {"Es wurde keine Variable oder Referenz mit dem Namen Y gefunden.", "Fehler"}, 0, 19, 1},
        {"IF 1E999", false, {"Die Zahl 1E999 ist zu gross oder zu klein, um in einer Variable gespeichert werden zu können.", "Fehler"}, 0, 19, 1},
        {"IF WAHR", true, {}, 0, 19, 1},
        {"I F R", true, {}, 0, 19, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        Zeichne(raum.m, {". .", "^ ."});
        meldungen.gezeigt.clear();
        EXPECT_EQ(ip.ExecuteCommand(f.zeile), f.ergebnis);
        if (f.meldung.text.empty()) {
            EXPECT_TRUE(meldungen.gezeigt.empty());
        } else {
            ASSERT_EQ(meldungen.gezeigt.size(), 1u);
            EXPECT_EQ(meldungen.gezeigt[0], f.meldung);
        }
        EXPECT_EQ(raum.m.RoboterX, f.x);
        EXPECT_EQ(raum.m.RoboterY, f.y);
        EXPECT_EQ(raum.m.RoboterRichtung, f.richtung);
    }
}

TEST_F(BefehleTest, PunktAufnehmenUndAblegen) {
    Zeichne(raum.m, {"P", "^"});
    EXPECT_TRUE(ip.ExecuteCommand("VOR"));
    EXPECT_TRUE(ip.ExecuteCommand("NIMM_AUF"));
    EXPECT_EQ(raum.m.RoboterPunkte, 1);
    EXPECT_EQ(punkte.letzter(), "1");
    EXPECT_TRUE(ip.ExecuteCommand("GIB_AB"));
    EXPECT_EQ(raum.m.RoboterPunkte, 0);
    EXPECT_EQ(raum.m.Tag[360], TagPunkt);
}

TEST_F(BefehleTest, VorGegenWandWirdVerweigert) {
    Zeichne(raum.m, {">|."});
    EXPECT_FALSE(ip.ExecuteCommand("VOR"));
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], (Meldung{"Rudo ist gegen eine Wand gelaufen.", "Fehler"}));
    EXPECT_EQ(raum.m.RoboterX, 0);
}

} // namespace
} // namespace rudo::test
