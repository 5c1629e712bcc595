// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Run control: runs tick by tick against a small room, the panel modes,
// the buttons, the timer interval, the re-entrancy guard and broken texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "hilfen/Raumbild.h"
#include "hilfen/Sprachumgebung.h"
#include "room/Raumbefehle.h"

namespace rudo::test {
namespace {

const Meldung Ende{"Das Ende des Programmes wurde erreicht, das vordefinierte Ziel aber nicht.", "Hinweis"};
const Meldung Ziel{"Rudo hat das Ziel ereicht!", "Hinweis"};

struct AblaufTest : ::testing::Test, Sprachumgebung {
    // The room of the run: robot on (0, 19) facing up, a goal far away.
    void SetUp() override {
        Zeichne(raum.m, {". . .", ". . .", "^ . ."});
        ZielWeitWeg();
        Sichern();
    }
    void ZielWeitWeg() {
        raum.m.ZielOrtAktiv = true;
        raum.m.ZielX = 19;
        raum.m.ZielY = 0;
        raum.m.ZielPunkteAktiv = false;
        raum.m.ZielRaumAktiv = false;
    }
    // What SaveSitzung would write: the room the stop restores.
    void Sichern() { ASSERT_TRUE(raum.SaveRaum(ordner.datei("LastRaum.Dat"))); }

    void Start(const std::vector<std::string>& hauptteil, const std::string& deklarationen = "") {
        std::string p = ":VARIABLEN\r\n" + deklarationen + ":START\r\n";
        for (const auto& z : hauptteil) p += z + "\r\n";
        text.text = p;
        ip.Command1();
        ASSERT_EQ(ip.Modus(), Bedienmodus::Lauf);
    }
    // The text the last selection covers.
    std::string Markiert() const {
        return text.text.substr(static_cast<std::size_t>(text.start), static_cast<std::size_t>(text.laenge));
    }
    bool Array1() { return std::filesystem::exists(ordner.datei("Array1.tmp")); }
    void ErwarteRoboter(int32_t x, int32_t y, int16_t r) {
        EXPECT_EQ(raum.m.RoboterX, x);
        EXPECT_EQ(raum.m.RoboterY, y);
        EXPECT_EQ(raum.m.RoboterRichtung, r);
    }
    // Ticks until the run is over, at most `max` of them.
    int TicksBisStopp(int max) {
        int n = 0;
        while (ip.Modus() == Bedienmodus::Lauf && n < max) {
            ip.TimerTick();
            ++n;
        }
        return n;
    }
};

TEST_F(AblaufTest, VerschachtelteIfMitElse) {
    Start({"IF 0",               // 1: skips 2..7, stops at the ELSE of line 8
           "  VOR",              // 2
           "  IF 0",             // 3
           "    VOR",            // 4
           "  ELSE",             // 5: a nested IF's ELSE is passed over
           "    VOR",            // 6
           "  ENDIF",            // 7
           "ELSE",               // 8
           "  RECHTSDREHEN",     // 9
           "  IF 0",             // 10: skips 11, stops at 12
           "    UMDREHEN",       // 11
           "  ELSE",             // 12
           "    VOR",            // 13
           "  END IF",           // 14
           "ENDIF"},             // 15
          "feld(1)\r\n");
    EXPECT_EQ(fenster.timerStarts, std::vector<int32_t>{1000});

    text.auswahlen.clear();
    ip.TimerTick();
    EXPECT_EQ(ip.TimerTag, 9);
    EXPECT_EQ(text.auswahlen.size(), 8u);  // the IF and every line passed over is marked
    EXPECT_EQ(Markiert(), "ELSE");
    EXPECT_EQ(ip.SchrittArt, 0);
    EXPECT_FALSE(ip.Ueberspringen);
    ErwarteRoboter(0, 19, 1);

    ip.TimerTick();
    EXPECT_EQ(Markiert(), "RECHTSDREHEN");
    ErwarteRoboter(0, 19, 2);

    ip.TimerTick();
    EXPECT_EQ(ip.TimerTag, 13);
    EXPECT_EQ(Markiert(), "ELSE");

    ip.TimerTick();
    EXPECT_EQ(Markiert(), "VOR");
    ErwarteRoboter(1, 19, 2);

    ip.TimerTick();
    EXPECT_EQ(Markiert(), "END IF");
    EXPECT_EQ(ip.SchrittArt, 3);
    ip.TimerTick();
    EXPECT_EQ(Markiert(), "ENDIF");
    EXPECT_EQ(ip.SchrittArt, 3);
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_TRUE(Array1());

    ip.TimerTick();
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], Ende);
    EXPECT_EQ(text.auswahlen.back(), std::make_pair(0, 0));
    EXPECT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
    EXPECT_FALSE(fenster.timerLaeuft);
    ErwarteRoboter(0, 19, 1);  // the room as it was at the start
    EXPECT_FALSE(Array1());
    EXPECT_EQ(punkte.letzter(), "0");
    EXPECT_EQ(fenster.modi.back(), FreigabeFuer(Bedienmodus::Leerlauf));

    ip.TimerTick();  // a late tick after the stop does nothing
    EXPECT_EQ(meldungen.gezeigt.size(), 1u);
}

TEST_F(AblaufTest, ElseOhneIfUeberspringtBisEndif) {
    Start({"ELSE", "VOR", "IF 0", "ELSE", "ENDIF", "VOR", "ENDIF", "LINKSDREHEN"});
    ip.TimerTick();
    EXPECT_EQ(ip.SchrittArt, 2);
    EXPECT_EQ(ip.TimerTag, 8);
    ip.TimerTick();
    ErwarteRoboter(0, 19, 4);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(AblaufTest, FehlendesEndifGibtEineEndmeldung) {
    Start({"IF 0", "VOR", "IF 0", "ENDIF"}, "a(2)\r\n");
    ip.TimerTick();
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], Ende);
    EXPECT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
    EXPECT_EQ(ip.SchrittArt, -1);
    EXPECT_FALSE(ip.Ueberspringen);
    EXPECT_FALSE(Array1());
    EXPECT_EQ(fenster.timerStopps, 1);
}

TEST_F(AblaufTest, LeererHauptteilEndetBeimErstenSchritt) {
    Start({});
    ip.TimerTick();
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], Ende);
    EXPECT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
}

// Runs that end at a statement: the message, the stop, the room restored,
// the array files deleted.
TEST_F(AblaufTest, LaufEndetAnEinerAnweisung) {
    struct Fall {
        const char* name;
        std::vector<std::string> zeilen;
        int ticks;
        Meldung meldung;
    } faelle[] = {
        {"EXIT", {"VOR", "EXIT", "VOR"}, 2,
         {"Das Programm wurde mit dem Befehl EXIT abgebrochen. Das Ziel wurde nicht erreicht.", "Hinweis"}},
        {"unbekannt", {"VOR", "HUPEN", "VOR"}, 2,
         {"Der aktuelle Befehl ist unbekannt und kann nicht ausgeführt werden.", "Fehler"}},
        {"VOR verweigert", {"LINKSDREHEN", "VOR", "VOR"}, 2, {"Rudo ist gegen eine Wand gelaufen.", "Fehler"}},
        {"Bedingung nicht auswertbar", {"VOR", "IF NIEMAND", "VOR"}, 2,
         {"Es wurde keine Variable oder Referenz mit dem Namen NIEMAND gefunden.", "Fehler"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.gezeigt.clear();
        Start(f.zeilen, "a(0)\r\n");
        EXPECT_EQ(TicksBisStopp(10), f.ticks);
        ASSERT_EQ(meldungen.gezeigt.size(), 1u);
        EXPECT_EQ(meldungen.gezeigt[0], f.meldung);
        EXPECT_EQ(ip.SchrittArt, -1);
        ErwarteRoboter(0, 19, 1);
        EXPECT_FALSE(Array1());
        EXPECT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
    }
}

TEST_F(AblaufTest, ZielMittenImLaufBehaeltArrayDateien) {
    raum.m.ZielX = 0;
    raum.m.ZielY = 17;
    Sichern();
    Start({"VOR", "VOR", "VOR"}, "a(0)\r\n");
    ip.TimerTick();
    EXPECT_TRUE(meldungen.gezeigt.empty());
    ip.TimerTick();
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], Ziel);
    EXPECT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
    EXPECT_TRUE(Array1());
    ErwarteRoboter(0, 19, 1);
    ip.TimerTick();
    EXPECT_EQ(meldungen.gezeigt.size(), 1u);
}

TEST_F(AblaufTest, NaechsterRaumLaedtUndLaufGehtWeiter) {
    // The next room: robot on (2, 19) facing right, its own goal far away.
    Zeichne(raum.m, {"v . ."});
    ZielWeitWeg();
    raum.m.RoboterX = 2;
    raum.m.RoboterY = 19;
    raum.m.RoboterRichtung = 2;
    const std::string naechster = ordner.datei("zwei.raum");
    ASSERT_TRUE(raum.SaveRaum(naechster));

    // The first room: a point above the robot; goal (0, 18) carrying one point.
    Zeichne(raum.m, {"P", "^"});
    raum.m.ZielOrtAktiv = true;
    raum.m.ZielX = 0;
    raum.m.ZielY = 18;
    raum.m.ZielPunkteAktiv = true;
    raum.m.ZielPunkte = 1;
    raum.m.ZielRaumAktiv = true;
    raum.m.ZielRaumDatei = naechster;
    Sichern();

    Start({"VOR", "NIMM_AUF", "VOR", "LINKSDREHEN"});
    ip.TimerTick();
    ip.TimerTick();  // goal met: the next room loads, no message
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_EQ(ip.Modus(), Bedienmodus::Lauf);
    EXPECT_EQ(raum.m.RoboterPunkte, 0);
    EXPECT_EQ(punkte.letzter(), "0");
    ErwarteRoboter(2, 19, 2);
    ip.TimerTick();
    ErwarteRoboter(3, 19, 2);
    ip.TimerTick();
    ErwarteRoboter(3, 19, 1);
    ip.TimerTick();
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], Ende);
    ErwarteRoboter(0, 19, 1);  // back in the room of the run's start
    EXPECT_EQ(raum.m.Tag[360], TagPunkt);
}

TEST_F(AblaufTest, RaumordnerNachDemLaufZurueck) {
    // The next room lies in a folder of its own; while the run goes on in
    // it, its folder is the room's; the stop brings back the start's.
    std::filesystem::create_directory(ordner.datei("kette"));
    const std::string naechster = ordner.datei("kette/zwei.raum");
    ASSERT_TRUE(raum.SaveRaum(naechster));
    raum.m.ZielOrtAktiv = true;
    raum.m.ZielX = 0;
    raum.m.ZielY = 18;
    raum.m.ZielRaumAktiv = true;
    raum.m.ZielRaumDatei = naechster;
    Sichern();
    raum.Raumordner = "/anderswo/";

    Start({"VOR", "LINKSDREHEN"});
    ip.TimerTick();
    EXPECT_EQ(ip.Modus(), Bedienmodus::Lauf);
    EXPECT_EQ(raum.Raumordner, ordner.datei("kette/"));
    EXPECT_EQ(TicksBisStopp(5), 2);
    EXPECT_EQ(raum.Raumordner, "/anderswo/");
}

TEST_F(AblaufTest, StartMitFehlerhaftemProgramm) {
    text.text = ":VARIABLEN\r\na(1)\r\n1x\r\n";
    ip.Command1();
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
    EXPECT_TRUE(fenster.timerStarts.empty());
    EXPECT_FALSE(Array1());
    EXPECT_EQ(fenster.sitzungen, 1);
    ASSERT_EQ(fenster.modi.size(), 2u);
    EXPECT_EQ(fenster.modi[0], FreigabeFuer(Bedienmodus::Lauf));
    EXPECT_EQ(fenster.gesichert, std::vector<std::string>{text.text});
}

TEST_F(AblaufTest, Einzelschritt) {
    text.text = ":VARIABLEN\r\n:START\r\nVOR\r\nRECHTSDREHEN\r\n";
    ip.Command3();
    EXPECT_EQ(ip.Modus(), Bedienmodus::Einzelschritt);
    EXPECT_EQ(fenster.sitzungen, 1);
    EXPECT_TRUE(fenster.timerStarts.empty());
    ip.TimerTick();  // the timer is not running in single-step mode
    ErwarteRoboter(0, 19, 1);
    ip.Command4();
    ErwarteRoboter(0, 18, 1);
    EXPECT_EQ(Markiert(), "VOR");
    ip.Command4();
    ErwarteRoboter(0, 18, 2);
    ip.Command4();
    EXPECT_EQ(meldungen.gezeigt.back(), Ende);
    EXPECT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
    ip.Command4();  // disabled in idle mode
    EXPECT_EQ(meldungen.gezeigt.size(), 1u);

    text.text = "FUNCTION (\r\n:VARIABLEN\r\n";
    ip.Command3();  // an unnamed function with an open parameter list still translates
    EXPECT_EQ(ip.Modus(), Bedienmodus::Einzelschritt);
    text.text = ":VARIABLEN\r\n1\r\n";
    ip.Command3();
    EXPECT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
    EXPECT_EQ(ip.TimerTag, 1);
}

TEST_F(AblaufTest, Handsteuerung) {
    raum.m.ZielX = 1;
    raum.m.ZielY = 18;
    Sichern();
    ip.Command5();
    EXPECT_EQ(ip.Modus(), Bedienmodus::Handsteuerung);
    EXPECT_EQ(fenster.sitzungen, 1);
    ip.Nachlinks();  // refused at the edge: the direction stays the arrow's
    EXPECT_EQ(meldungen.gezeigt.back().text, "Rudo ist gegen eine Wand gelaufen.");
    ErwarteRoboter(0, 19, 4);
    ip.Nachoben();
    ErwarteRoboter(0, 18, 1);
    ip.Command7();  // nothing to pick up: refused, the goal test still runs
    EXPECT_EQ(ip.Modus(), Bedienmodus::Handsteuerung);
    ip.Nachrechts();
    EXPECT_EQ(meldungen.gezeigt.back(), Ziel);
    EXPECT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
    ErwarteRoboter(0, 19, 1);
}

// No statement enters a function, but the step honours call stack entries:
// a function's lines run first, a finished call is dropped, and a skip that
// leaves the function is a broken IF structure.
TEST_F(AblaufTest, AufrufStapel) {
    const Meldung Kaputt{"If-Konstruktion fehlerhaft.", "Fehler"};
    struct Fall {
        const char* name;
        std::vector<std::string> rumpf, hauptteil;
        int ticks;
        std::vector<Meldung> meldungen;
        int16_t schrittArt;
        int16_t richtung;  // after the ticks (before the stop, the room is restored after it)
    } faelle[] = {
        {"Rumpf, dann Hauptteil", {"RECHTSDREHEN", "RECHTSDREHEN"}, {"LINKSDREHEN"}, 3, {}, 0, 1},
        {"IF verlässt die Funktion", {"IF 0", "VOR"}, {"LINKSDREHEN"}, 1, {Kaputt}, -1, 1},
        {"IF verlässt die Funktion ins Programmende", {"IF 0"}, {}, 1, {Ende, Kaputt}, -1, 1},
        {"ELSE verlässt die Funktion", {"ELSE"}, {"VOR"}, 1, {Kaputt}, -1, 1},
        {"ELSE verlässt die Funktion ins Programmende", {"ELSE"}, {}, 1, {Ende, Kaputt}, -1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string p = "FUNCTION f\r\n";
        for (const auto& z : f.rumpf) p += z + "\r\n";
        p += "END FUNCTION\r\n:VARIABLEN\r\n:START\r\n";
        for (const auto& z : f.hauptteil) p += z + "\r\n";
        text.text = p;
        meldungen.gezeigt.clear();
        ip.Command1();
        ASSERT_EQ(ip.Modus(), Bedienmodus::Lauf);
        t().AufrufTiefe = 1;
        t().AufrufStapel[1] = {1, 1};
        ip.SchrittArt = 0;
        for (int i = 0; i < f.ticks; ++i) ip.TimerTick();
        EXPECT_EQ(meldungen.gezeigt, f.meldungen);
        EXPECT_EQ(ip.SchrittArt, f.schrittArt);
        EXPECT_FALSE(ip.Ueberspringen);
        EXPECT_EQ(t().AufrufTiefe, 0);
        if (f.meldungen.empty()) {
            EXPECT_EQ(raum.m.RoboterRichtung, 2);
            EXPECT_EQ(Markiert(), "LINKSDREHEN");
            ip.TimerTick();
            EXPECT_EQ(meldungen.gezeigt, std::vector<Meldung>{Ende});
        }
        EXPECT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
        ErwarteRoboter(0, 19, f.richtung);
    }
}

TEST_F(AblaufTest, AbbruchBehaeltStoppLoeschtArrays) {
    Start({"VOR"}, "a(0)\r\n");
    ip.Command6();
    EXPECT_TRUE(Array1());
    EXPECT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
    Start({"VOR"}, "a(0)\r\n");
    ip.TimerTick();
    ip.Command2();
    EXPECT_FALSE(Array1());
    ErwarteRoboter(0, 19, 1);
    EXPECT_FALSE(fenster.timerLaeuft);
}

TEST(Bedienmodi, Tabelle) {
    struct Fall {
        Bedienmodus modus;
        Bedienfreigabe f;
    } faelle[] = {
        // Pfeile, C1..C8, Hauptform, TextGesperrt
        {Bedienmodus::Leerlauf, {false, true, false, true, false, true, false, false, false, true, false}},
        {Bedienmodus::Lauf, {false, false, true, false, false, false, false, false, false, false, true}},
        {Bedienmodus::Einzelschritt, {false, false, true, false, true, false, false, false, false, false, true}},
        {Bedienmodus::Handsteuerung, {true, false, false, false, false, false, true, true, true, false, true}},
    };
    for (const auto& f : faelle) EXPECT_EQ(FreigabeFuer(f.modus), f.f) << static_cast<int>(f.modus);
}

TEST(Bedienung, TimerIntervall) {
    struct Fall {
        int32_t geschwindigkeit, ms;
    } faelle[] = {{0, 1000}, {50, 505}, {100, 10}, {1, 990}, {10, 901}};
    for (const auto& f : faelle) EXPECT_EQ(Interpreter::TimerIntervall(f.geschwindigkeit), f.ms);
}

TEST_F(AblaufTest, GeschwindigkeitAendern) {
    ip.HScroll1Geaendert(50);  // idle: only the label
    EXPECT_EQ(fenster.label1.back(), "50");
    EXPECT_TRUE(fenster.timerStarts.empty());
    fenster.geschwindigkeit = 50;
    Start({"VOR", "VOR"});
    ip.HScroll1Geaendert(100);
    EXPECT_EQ(fenster.label1.back(), "100");
    EXPECT_EQ(fenster.timerStarts, (std::vector<int32_t>{505, 10}));
}

// A message box that lets the timer tick while it is open.
class TickendeMeldungen : public FakeMeldungen {
public:
    std::function<void()> waehrend;
    void Zeige(const std::string& text, const std::string& titel) override {
        FakeMeldungen::Zeige(text, titel);
        if (waehrend) waehrend();
    }
};

TEST(Wiedereintritt, TickWaehrendEinesSchrittsTutNichts) {
    TickendeMeldungen meldungen;
    FakeAnsicht ansicht;
    FakePunkte punkte;
    Raum raum{meldungen, ansicht, punkte};
    FakeProgrammtext text;
    FakeBedienfenster fenster;
    TempOrdner ordner;
    Interpreter ip{raum, meldungen, text, fenster, ordner.pfad()};
    Zeichne(raum.m, {"^"});
    raum.m.ZielX = 19;
    raum.m.ZielY = 0;
    ASSERT_TRUE(raum.SaveRaum(ordner.datei("LastRaum.Dat")));
    text.text = ":VARIABLEN\r\n:START\r\nLINKSDREHEN\r\nVOR\r\nVOR\r\n";
    ip.Command1();
    int ticks = 0;
    meldungen.waehrend = [&] {
        ++ticks;
        ip.TimerTick();
        ip.Command4();
    };
    ip.TimerTick();
    EXPECT_EQ(raum.m.RoboterRichtung, 4);
    ip.TimerTick();  // the refused VOR shows its box; the ticks inside do nothing
    EXPECT_EQ(ticks, 1);
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
    EXPECT_EQ(ip.TimerTag, 3);
}

// Broken texts: nothing crashes, hangs or reads beyond a table.
TEST_F(AblaufTest, ZufaelligeBytes) {
    std::mt19937 zufall(12345);
    const std::string bausteine[] = {":VARIABLEN\r\n", ":START\r\n", "FUNCTION ", "END FUNCTION\r\n", "IF 0\r\n",
                                     "ELSE\r\n", "ENDIF\r\n", "(", ")", ",", ">", "'", "\r", "\n", " ", "VOR\r\n",
                                     "a(100,100", "x\r\n"};
    for (int runde = 0; runde < 300; ++runde) {
        std::string p;
        const int laenge = static_cast<int>(zufall() % 400);
        for (int i = 0; i < laenge; ++i) {
            if (zufall() % 3 == 0) p += bausteine[zufall() % std::size(bausteine)];
            else p.push_back(static_cast<char>(zufall() % 256));
        }
        meldungen.gezeigt.clear();
        text.text = p;
        ip.Command1();
        const auto& tab = t();
        EXPECT_LE(tab.HauptteilZeilenAnzahl, 1001);
        for (int i = 1; i <= std::min<int>(tab.HauptteilZeilenAnzahl, 1000); ++i) {
            const CodeZeile& z = tab.HauptteilZeile[static_cast<std::size_t>(i)];
            ASSERT_FALSE(z.Text.empty());
            EXPECT_NE(z.Text.back(), ' ');
            EXPECT_GE(z.StartZeichen, 1);
            EXPECT_GT(z.EndZeichen, z.StartZeichen);
            EXPECT_LE(z.EndZeichen, static_cast<int32_t>(p.size()) + 1);
            for (char c : z.Text) EXPECT_TRUE(c == ' ' || (c >= 33 && c <= 126));
        }
        EXPECT_LE(TicksBisStopp(1100), 1001);
        EXPECT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
        EXPECT_GE(text.start, 0);
        EXPECT_LE(text.start + text.laenge, static_cast<int32_t>(p.size()));
    }
}

TEST_F(AblaufTest, EinMegabyteEineZeile) {
    Start({std::string(1 << 20, 'A')});
    EXPECT_EQ(t().HauptteilZeile[1].Text.size(), 1u << 20);
    ip.TimerTick();
    EXPECT_EQ(meldungen.gezeigt.back().text, "Der aktuelle Befehl ist unbekannt und kann nicht ausgeführt werden.");

    meldungen.gezeigt.clear();
    EXPECT_TRUE(Uebersetze(":VARIABLEN\r\n" + std::string(1 << 20, 'b') + "\r\n:START\r\n"));
    EXPECT_EQ(t().VariableName[1].size(), 1u << 20);
    EXPECT_FALSE(Uebersetze(":VARIABLEN\r\na(" + std::string(1 << 20, ',') + ")\r\n"));
    EXPECT_EQ(meldungen.gezeigt.back().text, "Programmstruktur ungültig.");
    EXPECT_TRUE(Uebersetze("' " + std::string(1 << 20, 'x')));
}

TEST_F(AblaufTest, ZehntausendVerschachtelteIf) {
    std::string p = ":VARIABLEN\r\n:START\r\n";
    for (int i = 0; i < 10000; ++i) p += "IF 0\r\n";
    EXPECT_FALSE(Uebersetze(p));
    EXPECT_EQ(meldungen.gezeigt.back().text, "Es können maximal nur 1000 Zeilen Code in Haupteil stehen.");
    std::string f = "FUNCTION f\r\n";
    for (int i = 0; i < 10000; ++i) f += "IF 0\r\n";
    EXPECT_FALSE(Uebersetze(f));

    // As deep as the main part allows: one tick passes over all of it.
    meldungen.gezeigt.clear();
    std::vector<std::string> zeilen(499, "IF 0");
    zeilen.push_back("VOR");
    zeilen.insert(zeilen.end(), 499, "ENDIF");
    zeilen.push_back("LINKSDREHEN");
    Start(zeilen);
    ip.TimerTick();
    EXPECT_EQ(ip.TimerTag, 1000);
    ErwarteRoboter(0, 19, 1);
    ip.TimerTick();
    ErwarteRoboter(0, 19, 4);
    EXPECT_TRUE(meldungen.gezeigt.empty());

    // The same nesting left open: one end message.
    Start(std::vector<std::string>(1000, "IF 0"));
    ip.TimerTick();
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], Ende);
}

// When the session save could not write LastRaum.Dat, the stop must not put
// an older room from that file over the room the run started in.
TEST_F(AblaufTest, GescheiterteSitzungHoltKeinenAltenRaum) {
    // An older session room: robot facing right, a wall, a point.
    const Raummodell start = raum.m;
    Zeichne(raum.m, {"P . .", "- - -", "> . ."});
    Sichern();
    raum.m = start;
    fenster.sitzungGelingt = false;

    Start({"VOR", "RECHTSDREHEN"});
    TicksBisStopp(10);
    ASSERT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
    ErwarteRoboter(0, 19, 1);
    EXPECT_EQ(raum.m.Tag, start.Tag);
    EXPECT_EQ(raum.m.LinksRechts, start.LinksRechts);

    // Leaving edit mode stops once more: still the room of the last start.
    raum.m.RoboterRichtung = 3;
    ip.Programmstopp();
    ErwarteRoboter(0, 19, 1);

    // Once a session save succeeds again, the stop reads the file as before.
    fenster.sitzungGelingt = true;
    raum.m.RoboterRichtung = 4;
    Sichern();  // what this session's save wrote
    ip.Command5();
    raum.m.RoboterRichtung = 2;
    ip.Command6();
    ErwarteRoboter(0, 19, 4);
}

// The way of a run: the cells the robot entered, from its start, kept over
// the stop that puts the room back, whichever way the run ended.
TEST_F(AblaufTest, WegDesLetztenLaufs) {
    struct Fall {
        const char* name;
        std::string deklarationen;
        std::vector<std::string> hauptteil;
        bool zielAufDemWeg;            // goal on (0, 17)
        std::vector<int16_t> felder;   // empty: nothing to show
    };
    const Fall faelle[] = {
        {"an der Wand", "", {"VOR", "LINKSDREHEN", "VOR", "VOR"}, false, {380, 360}},
        {"Ende des Programms", "", {"VOR", "VOR", "RECHTSDREHEN", "VOR"}, false, {380, 360, 340, 341}},
        {"Ziel erreicht", "", {"VOR", "VOR", "VOR"}, true, {380, 360, 340}},
        {"gleich an der Wand", "", {"LINKSDREHEN", "VOR"}, false, {380}},
        {"unbekannter Befehl", "", {"VOR", "SPRING"}, false, {380, 360}},
        {"nicht übersetzbar", "1x\r\n", {"VOR"}, false, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.zielAufDemWeg) {
            raum.m.ZielX = 0;
            raum.m.ZielY = 17;
        } else {
            ZielWeitWeg();
        }
        Sichern();
        text.text = ":VARIABLEN\r\n" + f.deklarationen + ":START\r\n";
        for (const auto& z : f.hauptteil) text.text += z + "\r\n";
        ip.Command1();
        TicksBisStopp(20);
        ASSERT_EQ(ip.Modus(), Bedienmodus::Leerlauf);
        ErwarteRoboter(0, 19, 1);  // the room is back ...
        EXPECT_EQ(raum.weg().Felder, f.felder);  // ... and the way is still known
        EXPECT_EQ(raum.weg().Sichtbar(), !f.felder.empty());
    }
}

TEST_F(AblaufTest, WegVonStoppUndHandsteuerung) {
    Start({"VOR", "VOR", "VOR"});
    ip.TimerTick();
    EXPECT_FALSE(raum.weg().Sichtbar());  // not while the run goes on
    ip.Command2();                        // "Programmstopp"
    EXPECT_EQ(raum.weg().Felder, (std::vector<int16_t>{380, 360}));
    EXPECT_EQ(raum.weg().Ende(), 360);

    ip.Command5();  // manual control starts a new way
    EXPECT_FALSE(raum.weg().Sichtbar());
    ip.Nachrechts();
    ip.Nachoben();
    ip.Command6();  // "Abbruch"
    EXPECT_EQ(raum.weg().Felder, (std::vector<int16_t>{380, 381, 361}));
    EXPECT_GE(ansicht.wege, 4);  // begun, ended, begun, ended: the view heard of each
}

// Anything else that changes the room drops the way: a new room, a loaded
// one, and the stop of leaving edit mode (no run before it).
TEST_F(AblaufTest, WegGehtMitDerNaechstenAenderung) {
    FakeDateidialog dialog;
    std::string datei;
    Raumbefehle befehle(raum, dialog, datei, nullptr);
    const std::function<void()> aenderungen[] = {
        [&] { befehle.Neu(); },
        [&] {
            dialog.pfade = {ordner.datei("LastRaum.Dat")};
            befehle.Laden();
        },
        [&] { ip.Programmstopp(); },
    };
    for (const auto& aendern : aenderungen) {
        Sichern();
        Start({"VOR"});
        TicksBisStopp(5);
        ASSERT_TRUE(raum.weg().Sichtbar());
        const int vorher = ansicht.wege;
        aendern();
        EXPECT_FALSE(raum.weg().Sichtbar());
        EXPECT_TRUE(raum.weg().Felder.empty());
        EXPECT_EQ(ansicht.wege, vorher + 1);
    }
}

// Leaving edit mode stops the panel, which puts a room back: the room drawn
// in edit mode, not the one of the last run.
TEST_F(AblaufTest, RaumBehaltenUeberDenStopp) {
    for (bool sitzungGelingt : {true, false}) {
        SCOPED_TRACE(sitzungGelingt);
        fenster.sitzungGelingt = sitzungGelingt;
        Zeichne(raum.m, {". . .", ". . .", "^ . ."});
        Sichern();
        Start({"VOR"});
        TicksBisStopp(5);

        Zeichne(raum.m, {"P 1 .", "- - -", "> . 2"});  // drawn in edit mode
        const Raummodell gezeichnet = raum.m;
        ip.RaumBehalten();
        ip.Programmstopp();
        EXPECT_EQ(raum.m.Tag, gezeichnet.Tag);
        EXPECT_EQ(raum.m.LinksRechts, gezeichnet.LinksRechts);
        ErwarteRoboter(0, 19, 2);

        // The next run starts from it and its stop brings it back too.
        if (sitzungGelingt) Sichern();  // what that run's session save writes
        Start({"VOR", "LINKSDREHEN"});
        TicksBisStopp(5);
        EXPECT_EQ(raum.m.Tag, gezeichnet.Tag);
        ErwarteRoboter(0, 19, 2);
    }
}

} // namespace
} // namespace rudo::test
