// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless checker: what it prints for a run, when a run counts as
// reached, the picture of the room at the end, and the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sys/stat.h>
#include <sstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Befehlszeile.h"
#include "Pruefung.h"
#include "grund/Dateien.h"
#include "hilfen/Fakes.h"
#include "hilfen/Raumbild.h"
#include "hilfen/Sprachumgebung.h"
#include "room/Raumdatei.h"

namespace rudo::test {
namespace {

using pruefen::Laufergebnis;
using pruefen::Pruefer;

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string z; std::getline(in, z);) v.push_back(z);
    return v;
}

const char* const Wand = "Fehler: Rudo ist gegen eine Wand gelaufen.";
const char* const Ende = "Hinweis: Das Ende des Programmes wurde erreicht, das vordefinierte Ziel aber nicht.";
const char* const Ziel = "Hinweis: Rudo hat das Ziel ereicht!";

// A room with a point above the robot and the goal beside that point:
//   row 17: P .      the goal (1, 17) with one point
//   row 18: . .
//   row 19: ^|.      a wall right of the start
Raummodell Testraum() {
    Raummodell m;
    Zeichne(m, {"P . .", ". . .", "^|. ."});
    m.ZielX = 1;
    m.ZielY = 17;
    m.ZielPunkte = 1;
    return m;
}

TEST(Pruefer, LaeufeUndIhreAusgabe) {
    struct Fall {
        const char* name;
        std::string programm;
        bool erreicht;
        std::vector<std::string> ausgabe;
    } faelle[] = {
        {"Ziel", Programm({":VARIABLEN", ":START", "vor", "vor", "nimm_auf", "rechtsdrehen", "vor"}), true, {Ziel}},
        {"Wand", Programm({":VARIABLEN", ":START", "rechtsdrehen", "vor"}), false, {Wand}},
        {"EndeOhneZiel", Programm({":VARIABLEN", ":START", "vor"}), false, {Ende}},
        {"LeeresProgramm", "", false, {Ende}},
        {"Exit", Programm({":VARIABLEN", ":START", "exit", "vor"}), false,
         {"Hinweis: Das Programm wurde mit dem Befehl EXIT abgebrochen. Das Ziel wurde nicht erreicht."}},
        // Too many points on the goal cell is not the goal: the run ends at its end.
        {"ZuVielePunkte", Programm({":VARIABLEN", ":START", "vor", "vor", "nimm_auf", "rechtsdrehen"}), false, {Ende}},
        {"Parserfehler", Programm({":VARIABLEN", "x", "x", ":START", "vor"}), false,
         {"Fehler: Der Name der Variable wird bereits von einer anderen Variable, Referenz, Array oder Funtion "
          "benutzt.",
          "  Zeile 3, Zeichen 1\u20131: \"x\""}},
    };
    std::ostringstream aus;
    Pruefer p(aus);
    ASSERT_TRUE(p.Bereit());
    const Raummodell start = Testraum();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        aus.str("");
        const Laufergebnis e = p.Pruefe(start, f.programm, false);
        EXPECT_EQ(e.erreicht, f.erreicht);
        EXPECT_EQ(Zeilen(aus.str()), f.ausgabe);
        EXPECT_FALSE(e.abgebrochen);
    }
}

TEST(Pruefer, ProtokollUndRaumAmEnde) {
    std::ostringstream aus;
    Pruefer p(aus);
    // The edge stops the fourth step; the room at the end is the one the run
    // left (facing down), not the one the stop reloads (facing up).
    const Laufergebnis e =
        p.Pruefe(Testraum(), Programm({":VARIABLEN", ":START", "vor", "  umdrehen", "", "vor", "vor"}), true);
    EXPECT_EQ(Zeilen(aus.str()), (std::vector<std::string>{
                                     "Schritt 1: VOR -> X 0, Y 18, Richtung 1, Punkte 0",
                                     "Schritt 2: UMDREHEN -> X 0, Y 18, Richtung 3, Punkte 0",
                                     "Schritt 3: VOR -> X 0, Y 19, Richtung 3, Punkte 0",
                                     Wand,
                                     "Schritt 4: VOR -> X 0, Y 19, Richtung 3, Punkte 0",
                                 }))
        << aus.str();
    EXPECT_EQ(e.ende.RoboterY, 19);
    EXPECT_EQ(e.ende.RoboterRichtung, 3);
    EXPECT_EQ(e.schritte, 4);

    // Reached with a point in hand: the end keeps the carried point.
    aus.str("");
    const Laufergebnis z =
        p.Pruefe(Testraum(), Programm({":VARIABLEN", ":START", "vor", "vor", "nimm_auf", "rechtsdrehen", "vor"}), true);
    EXPECT_TRUE(z.erreicht);
    EXPECT_EQ(z.ende.RoboterX, 1);
    EXPECT_EQ(z.ende.RoboterPunkte, 1);
    EXPECT_EQ(z.ende.Tag[17 * 20], "");
    EXPECT_EQ(Zeilen(aus.str()).back(), "Schritt 5: VOR -> X 1, Y 17, Richtung 2, Punkte 1");
}

TEST(Pruefer, SchrittgrenzeBeendetDenLauf) {
    std::ostringstream aus;
    Pruefer p(aus, 2);
    Raummodell start = Testraum();
    start.ZielOrtAktiv = true;
    start.ZielX = 5;  // out of reach
    const Laufergebnis e = p.Pruefe(start, Programm({":VARIABLEN", ":START", "linksdrehen", "linksdrehen", "linksdrehen"}), false);
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_FALSE(e.erreicht);
    EXPECT_EQ(Zeilen(aus.str()), std::vector<std::string>{"Abbruch: Der Lauf hat nach 2 Schritten nicht geendet."});
}

TEST(Pruefer, ArbeitetImEigenenOrdnerUndRaeumtAuf) {
    std::string ordner;
    {
        std::ostringstream aus;
        Pruefer p(aus);
        ordner = p.Pfad();
        ASSERT_FALSE(ordner.empty());
        // A reached goal keeps the array files; the checker removes them
        // before the next program.
        const Laufergebnis e = p.Pruefe(
            Testraum(), Programm({":VARIABLEN", "feld(2,2)", ":START", "vor", "vor", "nimm_auf", "rechtsdrehen", "vor"}),
            false);
        EXPECT_TRUE(e.erreicht) << aus.str();
        EXPECT_FALSE(std::filesystem::exists(ordner + "Array1.tmp"));
        EXPECT_TRUE(std::filesystem::exists(ordner + "LastRaum.Dat"));
    }
    EXPECT_FALSE(std::filesystem::exists(ordner));
}

TEST(Pruefer, StelleDerAuswahl) {
    const std::string t = "ab\r\ncdef\r\n\r\ngh";
    struct Fall {
        int32_t start, laenge;
        int32_t zeile, von, bis;
        std::string text;
    } faelle[] = {
        {0, 2, 1, 1, 2, "ab"},
        {5, 2, 2, 2, 3, "de"},
        {4, 0, 2, 1, 1, ""},         // the caret only
        {3, 0, 1, 4, 4, ""},         // between CR and LF: still line 1
        {10, 0, 3, 1, 1, ""},        // an empty line
        {12, 5, 4, 1, 2, "gh"},      // clipped at the end of the text
        {2, 4, 1, 3, 6, "\r\ncd"},   // across a line break
        {-3, 1, 1, 1, 1, "a"},
        {99, 1, 4, 3, 3, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.start) + "+" + std::to_string(f.laenge));
        const pruefen::Textstelle s = pruefen::StelleDerAuswahl(t, f.start, f.laenge);
        EXPECT_EQ(s.zeile, f.zeile);
        EXPECT_EQ(s.von, f.von);
        EXPECT_EQ(s.bis, f.bis);
        EXPECT_EQ(s.text, f.text);
    }
}

TEST(Raumbild, PixelWieImHauptfenster) {
    pruefen::Bilder b{};
    b.Roboter[0][0] = true;  // only the top-left pixel
    b.Punkt[9][0] = true;
    Raummodell m;
    Zeichne(m, {"P|.", "-  ", "> ."});
    // The robot on (0, 19) facing right: the block lies top-right in its cell.
    const pruefen::Rasterbild bild = pruefen::ZeichneRaum(m, b);
    const int y19 = 24 * 19, y18 = 24 * 18;
    EXPECT_EQ(bild.bei(18, y19), 0x000000u);
    EXPECT_EQ(bild.bei(19, y19 + 1), 0x000000u);
    EXPECT_EQ(bild.bei(0, y19), 0xFFFFFFu);
    // The point on (0, 18): pixel (9, 0) at cell pixels (18, 0)..(19, 1).
    EXPECT_EQ(bild.bei(18, y18), 0x000000u);
    EXPECT_EQ(bild.bei(17, y18), 0xFFFFFFu);
    // The wall right of (0, 18), the one under it, an open bar, a crossing.
    EXPECT_EQ(bild.bei(21, y18 + 5), 0x000000u);
    EXPECT_EQ(bild.bei(5, y18 + 21), 0x000000u);
    EXPECT_EQ(bild.bei(30, y18 + 21), 0xC8C8C8u);
    EXPECT_EQ(bild.bei(21, y18 + 21), 0xC8C8C8u);
    // The last cell ends at 475.
    EXPECT_EQ(bild.bei(475, 475), 0xFFFFFFu);

    // The other directions put the block in the other corners.
    const std::pair<int16_t, std::pair<int, int>> ecken[] = {{1, {0, 0}}, {3, {18, 18}}, {4, {0, 18}}};
    for (const auto& [richtung, ecke] : ecken) {
        m.RoboterRichtung = richtung;
        const pruefen::Rasterbild r = pruefen::ZeichneRaum(m, b);
        EXPECT_EQ(r.bei(ecke.first, y19 + ecke.second), 0x000000u) << richtung;
        EXPECT_EQ(r.bei(18 - ecke.first, y19 + 18 - ecke.second), 0xFFFFFFu) << richtung;
    }
}

TEST(Raumbild, StandardBilderSindDieMitgelieferten) {
    Bild roboter{};
    ASSERT_TRUE(LeseBild(std::string(RUDO_QUELLEN) + "/data/RUDO.Dat", roboter));
    EXPECT_EQ(pruefen::StandardBilder().Roboter, roboter);
    Bild tuer{};
    ASSERT_TRUE(LeseBild(std::string(RUDO_QUELLEN) + "/data/T\xFC" "r2.Dat", tuer));
    EXPECT_EQ(pruefen::StandardBilder().Tuer2, tuer);
}

// The command line in the process: status, standard output and errors.
struct Befehl : ::testing::Test {
    TempOrdner ordner;
    std::ostringstream aus, fehler;
    int Rufe(std::vector<std::string> a) {
        aus.str("");
        fehler.str("");
        return pruefen::Hauptprogramm(a, aus, fehler);
    }
    void SetUp() override {
        SchreibeAlles(ordner.datei("r.raum"), RaumText(Testraum()));
        std::filesystem::create_directory(ordner.datei("abgabe"));
        std::filesystem::create_directory(ordner.datei("leer"));
        SchreibeAlles(ordner.datei("abgabe/b.programm"), Programm({":VARIABLEN", ":START", "vor", "vor", "nimm_auf", "rechtsdrehen", "vor"}));
        SchreibeAlles(ordner.datei("abgabe/a.programm"), Programm({":VARIABLEN", ":START", "rechtsdrehen", "vor"}));
        SchreibeAlles(ordner.datei("abgabe/notiz.txt"), "vor");
        SchreibeAlles(ordner.datei("kaputt.raum"), "RUDO\r\n");
    }
};

TEST_F(Befehl, OrdnerNachNamenUndZusammenfassung) {
    EXPECT_EQ(Rufe({ordner.datei("r.raum"), ordner.datei("abgabe")}), 1);
    EXPECT_EQ(Zeilen(aus.str()), (std::vector<std::string>{Wand, "a.programm: Ziel nicht erreicht", Ziel,
                                                           "b.programm: Ziel erreicht",
                                                           "2 Programme, 1 erreicht, 1 nicht erreicht"}));
    EXPECT_EQ(fehler.str(), "");
    EXPECT_EQ(Rufe({ordner.datei("r.raum"), ordner.datei("abgabe/b.programm")}), 0);
    EXPECT_EQ(Zeilen(aus.str()).back(), "1 Programme, 1 erreicht, 0 nicht erreicht");
}

TEST_F(Befehl, BildDesEndes) {
    const std::string png = ordner.datei("ende.png");
    EXPECT_EQ(Rufe({"--bild", png, ordner.datei("r.raum"), ordner.datei("abgabe/b.programm")}), 0) << fehler.str();
    EXPECT_EQ(LeseAlles(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(Befehl, AufrufUndDateifehler) {
    struct Fall {
        const char* name;
        std::vector<std::string> argumente;
        const char* meldung;
    } faelle[] = {
        {"nichts", {}, "Es fehlen die Raumdatei oder die Programme."},
        {"nurRaum", {ordner.datei("r.raum")}, "Es fehlen die Raumdatei oder die Programme."},
        {"option", {"--schnell", ordner.datei("r.raum"), ordner.datei("abgabe")}, "Unbekannte Option"},
        {"bildOhneName", {ordner.datei("r.raum"), ordner.datei("abgabe"), "--bild"}, "--bild braucht"},
        {"bildZweiProgramme", {"--bild", ordner.datei("x.png"), ordner.datei("r.raum"), ordner.datei("abgabe")},
         "genau einem Programm"},
        {"raumFehlt", {ordner.datei("nicht.raum"), ordner.datei("abgabe")}, "Die Raumdatei"},
        {"raumUnvollstaendig", {ordner.datei("kaputt.raum"), ordner.datei("abgabe")}, "keine vollständige Raumdatei"},
        {"ordnerOhneProgramm", {ordner.datei("r.raum"), ordner.datei("leer")}, "keine Datei *.programm"},
        {"bildOrdnerFehlt", {"--bild", ordner.datei("fehlt/x.png"), ordner.datei("r.raum"), ordner.datei("abgabe/a.programm")},
         "Das Bild"},
        {"bildIstOrdner", {"--bild", ordner.datei("leer"), ordner.datei("r.raum"), ordner.datei("abgabe/a.programm")},
         "Das Bild"},
        {"bildUnterDatei", {"--bild", ordner.datei("r.raum/x.png"), ordner.datei("r.raum"), ordner.datei("abgabe/a.programm")},
         "Das Bild"},
        {"bildSchreibgeschuetzt", {"--bild", ordner.datei("alt.png"), ordner.datei("r.raum"), ordner.datei("abgabe/a.programm")},
         "Das Bild"},
        {"berichtIstOrdner", {"--bericht", ordner.datei("leer"), ordner.datei("r.raum"), ordner.datei("abgabe")},
         "Der Bericht"},
        {"berichtOhneName", {ordner.datei("r.raum"), ordner.datei("abgabe"), "--bericht"}, "--bericht braucht"},
        {"bildInsLeere", {"--bild", ordner.datei("insleere"), ordner.datei("r.raum"), ordner.datei("abgabe/a.programm")},
         "Das Bild"},
        {"berichtInsLeere", {"--bericht", ordner.datei("insleere"), ordner.datei("r.raum"), ordner.datei("abgabe")},
         "Der Bericht"},
        {"berichtImKreis", {"--bericht", ordner.datei("kreis"), ordner.datei("r.raum"), ordner.datei("abgabe")},
         "Der Bericht"},
    };
    std::filesystem::create_symlink(ordner.datei("leer/gibtsnicht"), ordner.datei("insleere"));
    std::filesystem::create_symlink("kreis", ordner.datei("kreis"));
    SchreibeAlles(ordner.datei("alt.png"), "alt");
    std::filesystem::permissions(ordner.datei("alt.png"), std::filesystem::perms::owner_read);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Rufe(f.argumente), 2);
        EXPECT_NE(fehler.str().find(f.meldung), std::string::npos) << fehler.str();
        EXPECT_EQ(aus.str(), "") << "found before any program runs";
    }
    EXPECT_TRUE(std::filesystem::is_empty(ordner.datei("leer")));
    // A picture that cannot be written is found before any program runs,
    // and the trial leaves nothing behind.
    Rufe({"--bild", ordner.datei("leer/x.png/"), ordner.datei("r.raum"), ordner.datei("abgabe/a.programm")});
    EXPECT_EQ(aus.str(), "");
    EXPECT_TRUE(std::filesystem::is_empty(ordner.datei("leer")));
    EXPECT_EQ(LeseAlles(ordner.datei("alt.png")), "alt");
}

// A teacher's folder holds odd files: each is reported in its place, the
// others are checked, and the status says that something could not be read.
TEST_F(Befehl, UnlesbareDateienImOrdner) {
    namespace fs = std::filesystem;
    const std::string abgabe = ordner.datei("abgabe/");
    ASSERT_EQ(::mkfifo((abgabe + "c.programm").c_str(), 0644), 0);
    fs::create_directory(abgabe + "d.programm");
    fs::create_symlink("e.programm", abgabe + "e.programm");
    fs::create_symlink("gibtsnicht", abgabe + "f.programm");
    // Over the read bound (sparse: it takes no disk space).
    { std::ofstream(abgabe + "g.programm"); }
    fs::resize_file(abgabe + "g.programm", GroessteLesbareDatei + 1);
    // A name that would forge a result line and a summary of its own.
    SchreibeAlles(abgabe + "x: Ziel erreicht\n9 Programme, 9 erreicht, 0 nicht erreicht\ny.programm",
                  LeseAlles(abgabe + "b.programm"));
    SchreibeAlles(abgabe + "\xE6\x97\xA5.programm", LeseAlles(abgabe + "b.programm"));  // a CJK letter
    SchreibeAlles(abgabe + "\xFC.programm", LeseAlles(abgabe + "b.programm"));            // Latin-1, not UTF-8

    EXPECT_EQ(Rufe({ordner.datei("r.raum"), ordner.datei("abgabe")}), 2);
    EXPECT_EQ(Zeilen(aus.str()),
              (std::vector<std::string>{
                  Wand, "a.programm: Ziel nicht erreicht", Ziel, "b.programm: Ziel erreicht",
                  "c.programm: nicht lesbar (keine gewöhnliche Datei)", "d.programm: nicht lesbar (ein Ordner)",
                  "e.programm: nicht lesbar (symbolische Verweise im Kreis)",
                  "f.programm: nicht lesbar (nicht vorhanden)", "g.programm: nicht lesbar (größer als 16 MiB)", Ziel,
                  "x: Ziel erreicht\\n9 Programme, 9 erreicht, 0 nicht erreicht\\ny.programm: Ziel erreicht",
                  "\xE6\x97\xA5.programm: nicht lesbar (Name mit Zeichen außerhalb von Windows-1252)",
                  "\\xfc.programm: nicht lesbar (Name mit Zeichen außerhalb von Windows-1252)",
                  "10 Programme, 2 erreicht, 8 nicht erreicht (davon 7 nicht lesbar)"}));
    EXPECT_EQ(fehler.str(), "");

    // A file named on the command line is treated the same; all readable
    // and reached is status 0 again.
    EXPECT_EQ(Rufe({ordner.datei("r.raum"), abgabe + "c.programm", abgabe + "b.programm"}), 2);
    EXPECT_EQ(Zeilen(aus.str()).front(), "c.programm: nicht lesbar (keine gewöhnliche Datei)");
    EXPECT_EQ(Rufe({ordner.datei("r.raum"), abgabe + "b.programm"}), 0);
}

// In a folder the class may write, a pupil's link to a file outside (of
// the teacher's, readable by the checker) is not followed: it is reported
// in its place and nothing of the file it points to is run or shown.
TEST_F(Befehl, FremderVerweisInDerAbgabe) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give a link to another user";
    }
    namespace fs = std::filesystem;
    const std::string abgabe = ordner.datei("abgabe/");
    fs::permissions(abgabe, fs::perms::all);
    SchreibeAlles(ordner.datei("geheim.programm"), LeseAlles(abgabe + "b.programm"));
    fs::create_symlink(ordner.datei("geheim.programm"), abgabe + "c.programm");
    ASSERT_EQ(::lchown((abgabe + "c.programm").c_str(), 65534, 65534), 0);
    EXPECT_EQ(Rufe({ordner.datei("r.raum"), ordner.datei("abgabe")}), 2);
    EXPECT_EQ(Zeilen(aus.str()),
              (std::vector<std::string>{Wand, "a.programm: Ziel nicht erreicht", Ziel, "b.programm: Ziel erreicht",
                                        "c.programm: nicht lesbar (Verweis eines anderen Benutzers)",
                                        "3 Programme, 1 erreicht, 2 nicht erreicht (davon 1 nicht lesbar)"}));
}

// A picture or a report aimed at a link another user put into a folder the
// class may write is refused before any program runs; the file the link
// points to stays as it was, and the link too.
TEST_F(Befehl, ZielUeberFremdenVerweis) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give a link to another user";
    }
    namespace fs = std::filesystem;
    const std::string geteilt = ordner.datei("geteilt/");
    fs::create_directory(geteilt);
    fs::permissions(geteilt, fs::perms::all);
    SchreibeAlles(ordner.datei("fremd.html"), "bleibt");
    fs::create_symlink(ordner.datei("fremd.html"), geteilt + "ziel");
    ASSERT_EQ(::lchown((geteilt + "ziel").c_str(), 65534, 65534), 0);
    for (const char* option : {"--bild", "--bericht"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(Rufe({option, geteilt + "ziel", ordner.datei("r.raum"), ordner.datei("abgabe/b.programm")}), 2);
        EXPECT_EQ(aus.str(), "");
        EXPECT_NE(fehler.str().find("kann nicht geschrieben werden"), std::string::npos) << fehler.str();
        EXPECT_EQ(LeseAlles(ordner.datei("fremd.html")), "bleibt");
        EXPECT_TRUE(fs::is_symlink(geteilt + "ziel"));
    }
}

// A name used twice marks the whole second name: of a name of megabytes,
// every output quotes only the first LaengsterAuszug characters, says that
// it cut them, and stays small.
TEST_F(Befehl, LangeMarkierungWirdGekuerzt) {
    for (const std::size_t laenge : {pruefen::LaengsterAuszug, pruefen::LaengsterAuszug + 1, std::size_t{3000000}}) {
        SCOPED_TRACE(laenge);
        const std::string name(laenge, 'a');
        const std::string datei = ordner.datei("abgabe/doppelt.programm");
        SchreibeAlles(datei, Programm({":VARIABLEN", name, name, ":START"}));
        const bool gekuerzt = laenge > pruefen::LaengsterAuszug;
        const std::string auszug(std::min(laenge, pruefen::LaengsterAuszug), 'a');

        const std::string bericht = ordner.datei("bericht.html");
        EXPECT_EQ(Rufe({"--bericht", bericht, ordner.datei("r.raum"), datei}), 1);
        const std::string stelle = "  Zeile 3, Zeichen 1\u2013" + std::to_string(laenge) + ": \"" + auszug + "\"" +
                                   (gekuerzt ? " (gekürzt)" : "");
        EXPECT_EQ(Zeilen(aus.str()).at(1), stelle);
        EXPECT_LT(aus.str().size(), 1000u);
        const std::string html = LeseAlles(bericht);
        EXPECT_NE(html.find("<code>" + auszug + "</code>" + (gekuerzt ? " (gekürzt)" : "") + "</li>"), std::string::npos);
        EXPECT_LT(html.size(), 100000u);

        EXPECT_EQ(Rufe({"--json", ordner.datei("r.raum"), datei}), 1);
        EXPECT_LT(aus.str().size(), 5000u);
        const auto j = nlohmann::json::parse(aus.str());
        const auto& m = j.at("programme").at(0).at("meldungen").at(0);
        EXPECT_EQ(m.at("markiert"), auszug);
        EXPECT_EQ(m.at("bis"), laenge);
        EXPECT_EQ(m.contains("gekuerzt"), gekuerzt);
        if (gekuerzt) {
            EXPECT_EQ(m.at("gekuerzt"), true);
        }
    }
}

// The output as the checker writes it: once `merkmal` has been written, the
// folder is changed (before the next program is read).
class Beobachter : public std::stringbuf {
public:
    Beobachter(std::string merkmal, std::function<void()> tu) : merkmal_(std::move(merkmal)), tu_(std::move(tu)) {}

protected:
    int sync() override {
        Sieh();
        return 0;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const std::streamsize r = std::stringbuf::xsputn(s, n);
        Sieh();
        return r;
    }
    int_type overflow(int_type c) override {
        const int_type r = std::stringbuf::overflow(c);
        Sieh();
        return r;
    }

private:
    void Sieh() {
        if (tu_ && str().find(merkmal_) != std::string::npos) {
            tu_();
            tu_ = nullptr;
        }
    }
    std::string merkmal_;
    std::function<void()> tu_;
};

// Each program's result is written as soon as its run has ended, in the
// text lines and in the JSON document alike: a program file changed after
// the first result has appeared is read in its changed form.
TEST_F(Befehl, ErgebnisseSobaldSieFeststehen) {
    const std::string abgabe = ordner.datei("abgabe/");
    const std::string ziel = LeseAlles(abgabe + "b.programm");
    const struct {
        const char* option;
        const char* merkmal;
        const char* erreichtB;
    } faelle[] = {{"--protokoll", "a.programm: Ziel nicht erreicht\n", "b.programm: Ziel erreicht"},
                  {"--json", "\"datei\": \"a.programm\"", "\"erreicht\": true"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.option);
        SchreibeAlles(abgabe + "b.programm", LeseAlles(abgabe + "a.programm"));
        Beobachter puffer(f.merkmal, [&] { SchreibeAlles(abgabe + "b.programm", ziel); });
        std::ostream beobachtet(&puffer);
        std::ostringstream f2;
        EXPECT_EQ(pruefen::Hauptprogramm({f.option, ordner.datei("r.raum"), ordner.datei("abgabe")}, beobachtet, f2), 1);
        EXPECT_NE(puffer.str().find(f.erreichtB), std::string::npos) << puffer.str();
    }
}

// Three rooms chained by their goals, made in one folder and then moved to
// another: the chain still runs through, by absolute and by relative names.
TEST_F(Befehl, RaumketteNachDemKopieren) {
    namespace fs = std::filesystem;
    for (const bool relativ : {false, true}) {
        SCOPED_TRACE(relativ ? "relative names" : "absolute names");
        const std::string alt = ordner.datei("alt/"), neu = ordner.datei(relativ ? "neu-rel/" : "neu-abs/");
        fs::create_directory(alt);
        // Each room: the goal one cell above the start, then the next room.
        const char* const namen[] = {"eins.raum", "zwei.raum", "drei.raum"};
        for (int n = 0; n < 3; ++n) {
            Raummodell r;
            r.LeererRaum();
            r.ZielX = 0;
            r.ZielY = 18;
            r.ZielPunkteAktiv = false;
            r.ZielRaumAktiv = n < 2;
            if (n < 2) r.ZielRaumDatei = (relativ ? std::string() : alt) + namen[n + 1];
            SchreibeAlles(alt + namen[n], RaumText(r));
        }
        fs::rename(alt, neu);
        SchreibeAlles(ordner.datei("drei.programm"), Programm({":VARIABLEN", ":START", "vor", "vor", "vor"}));
        EXPECT_EQ(Rufe({neu + "eins.raum", ordner.datei("drei.programm")}), 0) << aus.str();
        EXPECT_EQ(Zeilen(aus.str()), (std::vector<std::string>{Ziel, "drei.programm: Ziel erreicht",
                                                               "1 Programme, 1 erreicht, 0 nicht erreicht"}));
        // Only the first two steps reach a goal with a next room: two steps
        // do not get to the end of the chain.
        SchreibeAlles(ordner.datei("zwei.programm"), Programm({":VARIABLEN", ":START", "vor", "vor"}));
        EXPECT_EQ(Rufe({neu + "eins.raum", ordner.datei("zwei.programm")}), 1);
        EXPECT_EQ(Zeilen(aus.str()).front(), Ende);
    }
}

TEST(Ausgabe, EinzeiligeNamenUndMeldungen) {
    const std::pair<std::string, std::string> faelle[] = {
        {"a.programm", "a.programm"},
        {"a\nb\r\tc", "a\\nb\\r\\tc"},
        {std::string("\x01\x1b[2J\x7f", 6), "\\x01\\x1b[2J\\x7f"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"T\xC3\xBCr1 \xE2\x80\x9E\xE2\x80\x9C", "T\xC3\xBCr1 \xE2\x80\x9E\xE2\x80\x9C"},  // kept as it is
        {"\xC2\x85next", "\\u0085next"},       // NEL, a line break to some terminals
        {"\xFF\xE6\x97", "\\xff\\xe6\\x97"},  // not UTF-8: a bad byte, a cut sequence
        // A backslash is doubled: a name with a backslash and an n no
        // longer prints like one with a line break.
        {"C:\\Rudo\\raum.raum", "C:\\\\Rudo\\\\raum.raum"},
        {"a\\nb", "a\\\\nb"},
        {"\\x41", "\\\\x41"},
        // Bidirectional controls, which reorder what a terminal shows: the
        // first and last of both ranges, and their neighbours kept.
        {"a\xE2\x80\xAA" "b\xE2\x80\xAE" "c", "a\\u202ab\\u202ec"},
        {"\xE2\x81\xA6x\xE2\x81\xA9", "\\u2066x\\u2069"},
        {"\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA", "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(pruefen::Einzeilig(ein), aus) << ein;
}

} // namespace
} // namespace rudo::test
