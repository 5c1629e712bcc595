// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Letzterstand.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editor/Programmdatei.h"
#include "grund/Dateien.h"
#include "hilfen/Fakes.h"
#include "hilfen/Raumbild.h"
#include "room/Raumdatei.h"
#include "room/Raum.h"

namespace rudo {
namespace {

std::string Positionstext(const FensterPositionen& p) {
    std::string s;
    for (int64_t v : {int64_t(p.HauptformLeft), int64_t(p.HauptformTop), int64_t(p.ProgrammLeft),
                      int64_t(p.ProgrammTop), int64_t(p.ProgrammWidth), int64_t(p.ProgrammHeight),
                      int64_t(p.ProgrammWindowState), int64_t(p.BedienungLeft),
                      int64_t(p.BedienungTop), int64_t(p.EditorBedienungLeft),
                      int64_t(p.EditorBedienungTop)})
        s += std::to_string(v) + " ";
    return s;
}

FensterPositionen Gesetzt() {
    return {1665, -120, 3000, 450, 7200, 5400, 2, -2147483647 - 1, 2147483647, 15, -15};
}

class Letzterstand : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    const std::string& pfad = ordner.pfad();
};

TEST_F(Letzterstand, FormDatHinUndZurueck) {
    const FensterPositionen p = Gesetzt();
    ASSERT_TRUE(SaveFormPositionen(pfad, p));
    EXPECT_EQ(test::LeseAlles(ordner.datei("Form.Dat")),
              " 1665\r\n-120\r\n 3000\r\n 450\r\n 7200\r\n 5400\r\n 2\r\n-2147483648\r\n"
              " 2147483647\r\n 15\r\n-15\r\n");
    FensterPositionen gelesen;
    ASSERT_TRUE(LoadFormPositionen(pfad, gelesen));
    EXPECT_EQ(Positionstext(gelesen), Positionstext(p));
}

TEST_F(Letzterstand, OhneFormDatBleibtAlles) {
    FensterPositionen p = Gesetzt();
    EXPECT_FALSE(LoadFormPositionen(pfad, p));
    EXPECT_EQ(Positionstext(p), Positionstext(Gesetzt()));
}

struct Formfall {
    const char* name;
    std::string inhalt;
    std::string positionen;  // as Positionstext gives them
};

TEST_F(Letzterstand, BeschaedigteFormDatGibtNullStattFehlendemOderZuGrossem) {
    const std::string elf = " 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n 6\r\n 1\r\n 8\r\n 9\r\n 10\r\n 11\r\n";
    const std::vector<Formfall> faelle = {
        {"vollstaendig", elf, "1 2 3 4 5 6 1 8 9 10 11 "},
        {"leer", "", "0 0 0 0 0 0 0 0 0 0 0 "},
        {"zwei Zeilen", " 10\r\n-20\r\n", "10 -20 0 0 0 0 0 0 0 0 0 "},
        {"letzte Zeile ohne Umbruch", " 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n 6\r\n 1\r\n 8\r\n 9\r\n 10\r\n 11",
         "1 2 3 4 5 6 1 8 9 10 11 "},
        {"nur CR", " 1\r 2\r 3\r 4\r 5\r 6\r 1\r 8\r 9\r 10\r 11\r", "1 2 3 4 5 6 1 8 9 10 11 "},
        {"Text statt Zahlen", "links\r\n   300 twips\r\n", "0 300 0 0 0 0 0 0 0 0 0 "},
        {"ausserhalb 32 Bit", "2147483648\r\n-2147483649\r\n&HFFFFFFFFF\r\n1E400\r\n",
         "0 0 0 0 0 0 0 0 0 0 0 "},
        {"runden, Haelfte zur geraden Zahl", "1665.5\r\n-0.5\r\n2.5\r\n", "1666 0 2 0 0 0 0 0 0 0 0 "},
        {"Fenstergroesse ausserhalb 16 Bit", " 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n 6\r\n 40000\r\n 8\r\n",
         "1 2 3 4 5 6 0 8 0 0 0 "},
        {"Fensterzustand 3", " 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n 6\r\n 3\r\n", "1 2 3 4 5 6 0 0 0 0 0 "},
        {"Fensterzustand -1", " 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n 6\r\n-1\r\n", "1 2 3 4 5 6 0 0 0 0 0 "},
        {"Fensterzustand 2.5", " 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n 6\r\n 2.5\r\n", "1 2 3 4 5 6 2 0 0 0 0 "},
        {"mehr als elf Zeilen", elf + " 99\r\n", "1 2 3 4 5 6 1 8 9 10 11 "},
        {"lange Zeile", std::string(100000, '7') + "\r\n 5\r\n", "0 5 0 0 0 0 0 0 0 0 0 "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        test::SchreibeAlles(ordner.datei("Form.Dat"), f.inhalt);
        FensterPositionen p = Gesetzt();
        ASSERT_TRUE(LoadFormPositionen(pfad, p));
        EXPECT_EQ(Positionstext(p), f.positionen);
    }
}

std::string Zufallsbytes(std::mt19937& zufall) {
    std::uniform_int_distribution<int> laenge(0, 400), byte(0, 255), art(0, 3);
    std::string s;
    const int n = laenge(zufall);
    for (int i = 0; i < n; ++i) {
        // Mostly digits, signs and line breaks, so that numbers do appear.
        switch (art(zufall)) {
        case 0: s += "0123456789"[byte(zufall) % 10]; break;
        case 1: s += "\r\n -+.E&H"[byte(zufall) % 10]; break;
        default: s += static_cast<char>(byte(zufall)); break;
        }
    }
    return s;
}

TEST_F(Letzterstand, ZufallsbytesWerdenGelesenOhneAbsturz) {
    std::mt19937 zufall(20240601);
    for (int runde = 0; runde < 300; ++runde) {
        const std::string inhalt = Zufallsbytes(zufall);
        test::SchreibeAlles(ordner.datei("Form.Dat"), inhalt);
        test::SchreibeAlles(ordner.datei("Last.Dat"), inhalt);
        FensterPositionen p;
        ASSERT_TRUE(LoadFormPositionen(pfad, p));
        EXPECT_GE(p.ProgrammWindowState, 0);
        EXPECT_LE(p.ProgrammWindowState, 2);
        const LastStand s = LoadLastDat(pfad);
        EXPECT_EQ(s.RaumPfad.find('\r'), std::string::npos);
        if (s.Geschwindigkeit) {
            EXPECT_GE(*s.Geschwindigkeit, 0);
            EXPECT_LE(*s.Geschwindigkeit, 100);
        }
    }
}

TEST_F(Letzterstand, LastDatHinUndZurueck) {
    const std::string raum = "/home/sch\xFCler/R\xE4ume/Flur 1.raum";
    const std::string programm = "/home/sch\xFCler/\x80.programm";
    ASSERT_TRUE(SaveLastDat(pfad, raum, programm, "57"));
    EXPECT_EQ(test::LeseAlles(ordner.datei("Last.Dat")), raum + "\r\n" + programm + "\r\n57\r\n");
    const LastStand s = LoadLastDat(pfad);
    EXPECT_EQ(s.RaumPfad, raum);
    EXPECT_EQ(s.ProgrammPfad, programm);
    EXPECT_EQ(s.Geschwindigkeit, std::optional<int16_t>(57));
}

TEST_F(Letzterstand, PfadMitCrWirdAlsLeereZeileGeschrieben) {
    ASSERT_TRUE(SaveLastDat(pfad, "/tmp/a\rb.raum", "/tmp/c.programm", "3"));
    const LastStand s = LoadLastDat(pfad);
    EXPECT_EQ(s.RaumPfad, "");
    EXPECT_EQ(s.ProgrammPfad, "/tmp/c.programm");
    EXPECT_EQ(s.Geschwindigkeit, std::optional<int16_t>(3));
}

struct Lastfall {
    const char* name;
    std::optional<std::string> inhalt;  // none: no Last.Dat
    std::string raum, programm;
    std::optional<int16_t> speed;
};

TEST_F(Letzterstand, LastDatLesen) {
    const std::vector<Lastfall> faelle = {
        {"keine Datei", std::nullopt, "", "", 0},
        {"leere Datei", "", "", "", std::nullopt},
        {"nur der Raum", "/r.raum\r\n", "/r.raum", "", std::nullopt},
        {"ohne Geschwindigkeit", "/r.raum\r\n/p.programm", "/r.raum", "/p.programm", std::nullopt},
        {"neu und neu", "\r\n\r\n0\r\n", "", "", 0},
        {"100", "\r\n\r\n100\r\n", "", "", 100},
        {"101 lehnt der Regler ab", "\r\n\r\n101\r\n", "", "", std::nullopt},
        {"negativ", "\r\n\r\n-1\r\n", "", "", std::nullopt},
        {"ausserhalb 16 Bit", "\r\n\r\n40000\r\n", "", "", std::nullopt},
        {"keine Zahl liest sich als 0", "\r\n\r\nschnell\r\n", "", "", 0},
        {"49.5 rundet auf 50", "\r\n\r\n49.5\r\n", "", "", 50},
        {"100.5 rundet auf 100", "\r\n\r\n100.5\r\n", "", "", 100},
        {"LF bleibt im Pfad", "/a\nb.raum\r\n/p\r\n7", "/a\nb.raum", "/p", 7},
        {"nur CR", "/r.raum\r/p.programm\r 12\r", "/r.raum", "/p.programm", 12},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.inhalt) test::SchreibeAlles(ordner.datei("Last.Dat"), *f.inhalt);
        else std::remove(ordner.datei("Last.Dat").c_str());
        const LastStand s = LoadLastDat(pfad);
        EXPECT_EQ(s.RaumPfad, f.raum);
        EXPECT_EQ(s.ProgrammPfad, f.programm);
        EXPECT_EQ(s.Geschwindigkeit, f.speed);
    }
}

class FakeSitzung : public Sitzungsquelle {
public:
    test::FakeMeldungen meldungen;
    test::FakeAnsicht ansicht;
    test::FakePunkte punkte;
    Raum raum{meldungen, ansicht, punkte};
    std::string text, speed = "0", raumDatei, programmDatei;

    std::string ProgrammText() override { return text; }
    Raum& AktuellerRaum() override { return raum; }
    std::string GeschwindigkeitText() override { return speed; }
    std::string RaumDatei() override { return raumDatei; }
    std::string ProgrammDatei() override { return programmDatei; }
};

TEST_F(Letzterstand, NeuerRaumUndNeuesProgrammGebenZweiLeereZeilen) {
    FakeSitzung q;
    q.raum.m.LeererRaum();
    SaveSitzung(pfad, q);
    EXPECT_EQ(test::LeseAlles(ordner.datei("Last.Dat")), "\r\n\r\n0\r\n");
    EXPECT_EQ(test::LeseAlles(ordner.datei("LastProgramm.Dat")), "\r\n");
    EXPECT_EQ(test::LeseAlles(ordner.datei("LastRaum.Dat")), RaumText(q.raum.m));
    EXPECT_TRUE(q.meldungen.gezeigt.empty());
}

TEST_F(Letzterstand, SitzungSchreibtAlleDreiDateien) {
    FakeSitzung q;
    test::Zeichne(q.raum.m, {"P . 1", "  -  ", ">|. 2"});
    q.text = ":START\r\nVOR";
    q.speed = "42";
    q.raumDatei = "/home/r.raum";
    q.programmDatei = "/home/p.programm";
    SaveSitzung(pfad, q);
    EXPECT_EQ(test::LeseAlles(ordner.datei("LastProgramm.Dat")), ":START\r\nVOR\r\n");
    EXPECT_EQ(test::LeseAlles(ordner.datei("LastRaum.Dat")), RaumText(q.raum.m));
    EXPECT_EQ(test::LeseAlles(ordner.datei("Last.Dat")), "/home/r.raum\r\n/home/p.programm\r\n42\r\n");

    FakeSitzung zurueck;
    ASSERT_TRUE(zurueck.raum.LoadRaum(ordner.datei("LastRaum.Dat")));
    EXPECT_EQ(RaumText(zurueck.raum.m), RaumText(q.raum.m));
}

// A program just under the read bound grows past it by one typed letter:
// the save is refused and the file keeps the last text that can be read
// back, so the next start shows it instead of an empty program.
TEST_F(Letzterstand, WasGeschriebenWirdBleibtLesbar) {
    FakeSitzung q;
    q.raum.m.LeererRaum();
    // The file holds the text and a final CR LF.
    q.text = std::string(GroessteLesbareDatei - 2, 'x');
    ASSERT_TRUE(SaveSitzung(pfad, q));
    std::string gelesen;
    ASSERT_TRUE(LoadProgramm(ordner.datei("LastProgramm.Dat"), gelesen));
    EXPECT_EQ(gelesen.size(), GroessteLesbareDatei - 2);

    q.text += 'y';
    SaveSitzung(pfad, q);
    gelesen.clear();
    ASSERT_TRUE(LoadProgramm(ordner.datei("LastProgramm.Dat"), gelesen));
    EXPECT_EQ(gelesen, std::string(GroessteLesbareDatei - 2, 'x'));
    EXPECT_TRUE(q.meldungen.gezeigt.empty());
}

// Last-state files that are there but were refused on reading (too large,
// not readable, no plain file) are not replaced by the empty state of a
// start that could not show them. Each is a sparse file one byte over the
// bound, or one without any permission (which root could read, so the
// check runs as nobody when it runs as root).
TEST_F(Letzterstand, UngelesenesWirdNichtUeberschrieben) {
    const std::string dateien[] = {"LastProgramm.Dat", "LastRaum.Dat", "Last.Dat", "Form.Dat"};
    for (const std::string& d : dateien) {
        std::filesystem::resize_file((test::SchreibeAlles(ordner.datei(d), ""), ordner.datei(d)),
                                     GroessteLesbareDatei + 1);
    }
    FakeSitzung q;
    q.raum.m.LeererRaum();
    q.text = "VOR";
    EXPECT_FALSE(SaveSitzung(pfad, q));
    EXPECT_FALSE(SaveFormPositionen(pfad, FensterPositionen{}));
    for (const std::string& d : dateien)
        EXPECT_EQ(std::filesystem::file_size(ordner.datei(d)), GroessteLesbareDatei + 1) << d;

    // A file without read permission, next to one that is fine.
    test::TempOrdner zweiter;
    const std::string p2 = zweiter.pfad();
    test::SchreibeAlles(zweiter.datei("LastProgramm.Dat"), "geheim\r\n");
    std::filesystem::permissions(zweiter.datei("LastProgramm.Dat"), std::filesystem::perms::owner_write);
    std::filesystem::permissions(p2, std::filesystem::perms::all);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        if (geteuid() == 0) {
            if (chown(zweiter.datei("LastProgramm.Dat").c_str(), 65534, 65534) != 0 || setgroups(0, nullptr) != 0 ||
                setgid(65534) != 0 || setuid(65534) != 0)
                _exit(3);
        }
        FakeSitzung k;
        k.raum.m.LeererRaum();
        k.text = "VOR";
        SaveSitzung(p2, k);
        _exit(DateiVorhanden(p2 + "LastRaum.Dat") ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(test::LeseAlles(zweiter.datei("LastProgramm.Dat")), "geheim\r\n");
}

TEST_F(Letzterstand, SitzungInNichtSchreibbaremOrdnerMeldetNichts) {
    FakeSitzung q;
    q.raum.m.LeererRaum();
    SaveSitzung(ordner.datei("fehlt/"), q);
    EXPECT_TRUE(q.meldungen.gezeigt.empty());
    EXPECT_FALSE(DateiVorhanden(ordner.datei("fehlt/Last.Dat")));
}

} // namespace
} // namespace rudo
