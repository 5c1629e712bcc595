// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "grund/Dateien.h"
#include "hilfen/Fakes.h"
#include "hilfen/Raumbild.h"
#include "room/Raumdatei.h"
#include "room/Raum.h"

namespace rudo {
namespace {

const test::Meldung Erreicht{"Rudo hat das Ziel ereicht!", "Hinweis"};

class Ziel : public ::testing::Test {
protected:
    test::FakeMeldungen meldungen;
    test::FakeAnsicht ansicht;
    test::FakePunkte punkte;
    Raum raum{meldungen, ansicht, punkte};
    test::TempOrdner ordner;
};

TEST_F(Ziel, OrtUndPunkte) {
    struct Fall {
        const char* name;
        bool ortAktiv, punkteAktiv;
        Ort ziel;
        int16_t zielPunkte;
        Ort roboter;
        int16_t punkte;
        bool erreicht;
    };
    const Fall faelle[] = {
        {"both met", true, true, {0, 19}, 1, {0, 19}, 1, true},
        {"too few points", true, true, {0, 19}, 1, {0, 19}, 0, false},
        {"too many points", true, true, {0, 19}, 1, {0, 19}, 2, false},
        {"other column", true, true, {0, 19}, 1, {1, 19}, 1, false},
        {"other row", true, true, {0, 19}, 1, {0, 18}, 1, false},
        {"position only", true, false, {5, 6}, 3, {5, 6}, 0, true},
        {"position only, elsewhere", true, false, {5, 6}, 3, {6, 5}, 3, false},
        {"points only, 0", false, true, {5, 6}, 0, {0, 19}, 0, true},
        {"points only, carrying", false, true, {5, 6}, 0, {0, 19}, 1, false},
        {"no goal at all", false, false, {5, 6}, 3, {0, 19}, 7, true},
        {"goal outside the grid", true, false, {25, -3}, 1, {19, 0}, 0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        raum.m.LeererRaum();
        raum.m.ZielOrtAktiv = f.ortAktiv;
        raum.m.ZielPunkteAktiv = f.punkteAktiv;
        raum.m.ZielX = f.ziel.X;
        raum.m.ZielY = f.ziel.Y;
        raum.m.ZielPunkte = f.zielPunkte;
        raum.m.RoboterX = f.roboter.X;
        raum.m.RoboterY = f.roboter.Y;
        raum.m.RoboterPunkte = f.punkte;
        meldungen.gezeigt.clear();
        EXPECT_EQ(raum.CheckZiel(), f.erreicht);
        EXPECT_EQ(meldungen.gezeigt, f.erreicht ? std::vector<test::Meldung>{Erreicht}
                                                : std::vector<test::Meldung>{});
    }
}

TEST_F(Ziel, NaechsterRaumWirdGeladen) {
    Raummodell naechster;
    test::Zeichne(naechster, {"P . 2", "  -  ", ". > ."});
    naechster.ZielX = 9;
    std::string pfad = ordner.datei("Zweiter.raum");
    test::SchreibeAlles(pfad, RaumText(naechster));

    test::Zeichne(raum.m, {"^"});
    raum.m.RoboterPunkte = 1;
    raum.m.ZielRaumAktiv = true;
    raum.m.ZielRaumDatei = pfad;
    EXPECT_FALSE(raum.CheckZiel());
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_EQ(raum.m.RoboterPunkte, 0);
    EXPECT_EQ(punkte.letzter(), "0");
    EXPECT_EQ(raum.m.RoboterX, 1);
    EXPECT_EQ(raum.m.RoboterRichtung, 2);
    EXPECT_EQ(raum.m.ZielX, 9);
    EXPECT_FALSE(raum.m.ZielRaumAktiv);
    EXPECT_EQ(raum.m.Tag[360], TagPunkt);
    EXPECT_EQ(raum.m.Tag[362], TagTuer2);
    EXPECT_TRUE(raum.m.LinksRechts[361]);
    EXPECT_EQ(ansicht.felder.size(), 400u);
}

TEST_F(Ziel, NaechsterRaumFehlerNenntDieDatei) {
    // A next room that breaks only after its own next-room line: the message
    // still names the file that was to be loaded, not the one it names.
    Raummodell naechster;
    naechster.LeererRaum();
    naechster.ZielRaumDatei = "/anderer.raum";
    std::string kaputt = RaumText(naechster);
    kaputt.resize(kaputt.size() - std::string(" 0\r\n 19\r\n").size());  // no robot position

    struct Fall {
        std::string name;   // Windows-1252
        bool vorhanden;
        std::string utf8;   // as the message shows it
    };
    const Fall faelle[] = {
        {"kaputt.raum", true, "kaputt.raum"},
        {"T\xFC" "r \x80.raum", true, "Tür €.raum"},
        {"fehlt.raum", false, "fehlt.raum"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.utf8);
        std::string pfad = ordner.datei(f.name);
        if (f.vorhanden) test::SchreibeAlles(SystemName(pfad), kaputt);
        test::Zeichne(raum.m, {"^"});
        raum.m.RoboterPunkte = 1;
        raum.m.ZielRaumAktiv = true;
        raum.m.ZielRaumDatei = pfad;
        meldungen.gezeigt.clear();
        EXPECT_TRUE(raum.CheckZiel());
        const std::string erwartet =
            "Das Ziel des aktuellen Raums wurde erreicht. Das Ziel wurde so definiert, das jetzt der Raum + \"" +
            ordner.pfad() + f.utf8 +
            "\" geladen werden sollte. Beim Laden dieses Raumes ist ein Fehler aufgetreten.";
        EXPECT_EQ(meldungen.gezeigt, (std::vector<test::Meldung>{{erwartet, "Fehler"}}));
        if (f.vorhanden) {
            // The partial load has been applied up to the failing line.
            EXPECT_EQ(raum.m.ZielRaumDatei, "/anderer.raum");
            EXPECT_EQ(raum.m.RoboterPunkte, 0);
        }
    }
}

// A room chain copied elsewhere: the next room is looked for as stored (a
// relative name in the room's folder), then by its bare name in that folder.
TEST_F(Ziel, NaechsterRaumImOrdnerDesRaums) {
    namespace fs = std::filesystem;
    // Rooms told apart by the robot's column; "kopie/" is the room's folder.
    auto raumMit = [&](const std::string& datei, int32_t spalte) {
        Raummodell r;
        r.LeererRaum();
        r.RoboterX = spalte;
        fs::create_directories(fs::path(ordner.datei(datei)).parent_path());
        test::SchreibeAlles(ordner.datei(datei), RaumText(r));
    };
    raumMit("kopie/zwei.raum", 2);
    raumMit("kopie/sub/zwei.raum", 3);
    raumMit("anderswo/zwei.raum", 4);
    raumMit("zwei.raum", 5);  // in the process's folder: never looked at
    const std::string kopie = ordner.datei("kopie/");
    const fs::path vorher = fs::current_path();
    fs::current_path(ordner.pfad());

    struct Fall {
        const char* name;
        std::string gespeichert, raumordner;
        int32_t spalte;  // the room loaded, -1 for none
    } faelle[] = {
        {"stored and there", ordner.datei("anderswo/zwei.raum"), kopie, 4},
        {"stored path gone", ordner.datei("weg/zwei.raum"), kopie, 2},
        {"relative, in the folder", "zwei.raum", kopie, 2},
        {"relative path in the folder", "sub/zwei.raum", kopie, 3},
        {"relative path gone, bare name", "weg/zwei.raum", kopie, 2},
        {"the original platform's path", "C:\\Rudo\\Aufgaben\\zwei.raum", kopie, 2},
        {"found nowhere", ordner.datei("weg/drei.raum"), kopie, -1},
        {"relative, not in the folder", "drei.raum", kopie, -1},
        {"a new room: as stored", "zwei.raum", "", 5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        test::Zeichne(raum.m, {"^"});
        raum.m.RoboterPunkte = 1;
        raum.m.ZielRaumAktiv = true;
        raum.m.ZielRaumDatei = f.gespeichert;
        raum.Raumordner = f.raumordner;
        meldungen.gezeigt.clear();
        EXPECT_EQ(raum.CheckZiel(), f.spalte < 0);
        if (f.spalte >= 0) {
            EXPECT_TRUE(meldungen.gezeigt.empty());
            EXPECT_EQ(raum.m.RoboterX, f.spalte);
            // The next room's own next room is looked for beside it.
            EXPECT_EQ(raum.Raumordner, OrdnerDerDatei(FindeFolgeraum(f.gespeichert, f.raumordner)));
        } else {
            // The message names the file asked for, and nothing was changed.
            ASSERT_EQ(meldungen.gezeigt.size(), 1u);
            EXPECT_NE(meldungen.gezeigt[0].text.find("\"" + f.gespeichert + "\""), std::string::npos);
            EXPECT_EQ(raum.m.ZielRaumDatei, f.gespeichert);
            EXPECT_EQ(raum.Raumordner, f.raumordner);
        }
    }
    EXPECT_EQ(FindeFolgeraum("sub/zwei.raum", kopie), kopie + "sub/zwei.raum");
    EXPECT_EQ(OrdnerDerDatei(kopie + "eins.raum"), kopie);
    EXPECT_EQ(OrdnerDerDatei("eins.raum"), "./");
    EXPECT_EQ(OrdnerDerDatei(""), "");
    fs::current_path(vorher);
}

TEST_F(Ziel, DialogPruefungen) {
    test::SchreibeAlles(ordner.datei("da.raum"), "x");
    const std::string da = ordner.datei("da.raum");
    const std::string keinZiel = "Es muß mindestens ein Ziel definiert werden (entweder Standort oder Punkte).";
    const std::string keineDatei = "Sie müssen eine Datei angeben.";
    const std::string nichtGefunden = "Die angegebe Datei wurde nicht gefunden.";
    const std::string ungueltig = "Der Dateiname ist ungültig.";
    struct Fall {
        bool ort, punkte, raum;
        std::string datei;
        std::string meldung;
        std::string raumordner = "";  // where the room's next room is looked for
    };
    const Fall faelle[] = {
        {true, true, false, "", ""},
        {true, false, false, "", ""},
        {false, true, false, "/gibt/es/nicht", ""},
        {false, false, false, "", keinZiel},
        {false, false, true, "", keinZiel},  // the first check wins
        {true, false, true, "", keineDatei},
        {true, false, true, ordner.datei("fehlt.raum"), nichtGefunden},
        {true, false, true, ordner.pfad(), nichtGefunden},  // a folder is no file
        {true, false, true, ordner.datei(std::string(300, 'x')), ungueltig},
        {true, false, true, std::string("a\0b", 3), ungueltig},
        {false, true, true, da, ""},
        // A name stored relative to its room is found where the run finds it,
        // not in the working folder.
        {true, false, true, "da.raum", "", ordner.pfad()},
        {true, false, true, "fehlt.raum", nichtGefunden, ordner.pfad()},
        {true, false, true, da, "", "/anderswo/"},
        {true, false, true, "unter/da.raum", "", ordner.pfad()},  // found by its name
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PruefeZielEingabe(f.ort, f.punkte, f.raum, f.datei, f.raumordner), f.meldung)
            << f.ort << f.punkte << f.raum << " " << f.datei.substr(0, 40) << " in " << f.raumordner;
}

} // namespace
} // namespace rudo
