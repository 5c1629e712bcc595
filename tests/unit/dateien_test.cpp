// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "grund/Dateien.h"
#include "hilfen/Fakes.h"

namespace rudo {
namespace {

using test::LeseAlles;
using test::SchreibeAlles;
using test::TempOrdner;

TEST(Zeilenleser, Zeilenenden) {
    struct Fall {
        std::string daten;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"\r\r\n", {"", ""}},
        {"a\nb\r\nc", {"a\nb", "c"}},
        {"\n", {"\n"}},
        {"a\r\n\n", {"a", "\n"}},
        {std::string("x\0y\r\n", 5), {std::string("x\0y", 3)}},
    };
    for (const auto& f : faelle) {
        Zeilenleser leser(f.daten);
        std::vector<std::string> gelesen;
        std::string zeile;
        while (leser.Naechste(zeile)) gelesen.push_back(zeile);
        EXPECT_EQ(gelesen, f.zeilen);
        EXPECT_TRUE(leser.AmEnde());
        EXPECT_FALSE(leser.Naechste(zeile));
    }
}

TEST(Dateien, SchreibenUndLesen) {
    TempOrdner ordner;
    std::string pfad = ordner.datei("T\xFC" "r1.Dat");
    std::string inhalt("a\r\nb\0\xFC\r\n", 8);
    ASSERT_TRUE(SchreibeDateiSicher(pfad, inhalt));
    // The file system name is UTF-8.
    EXPECT_EQ(LeseAlles(ordner.pfad() + "T\xC3\xBC" "r1.Dat"), inhalt);
    std::string gelesen;
    ASSERT_TRUE(LeseDatei(pfad, gelesen));
    EXPECT_EQ(gelesen, inhalt);
    // Overwriting replaces the whole content, and no temporary file stays.
    ASSERT_TRUE(SchreibeDateiSicher(pfad, "kurz"));
    ASSERT_TRUE(LeseDatei(pfad, gelesen));
    EXPECT_EQ(gelesen, "kurz");
    int eintraege = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(ordner.pfad())) ++eintraege;
    EXPECT_EQ(eintraege, 1);
    ASSERT_TRUE(SchreibeDateiSicher(pfad, ""));
    ASSERT_TRUE(LeseDatei(pfad, gelesen));
    EXPECT_EQ(gelesen, "");
}

// Names up to the longest one the file system takes can be saved, also when
// the temporary file's name beside them would be longer than that.
TEST(Dateien, LangeNamen) {
    TempOrdner ordner;
    for (std::size_t laenge : {200u, 244u, 250u, 255u}) {
        SCOPED_TRACE(laenge);
        const std::string pfad = ordner.datei(std::string(laenge, 'r'));
        ASSERT_TRUE(SchreibeDateiSicher(pfad, "neu\r\n"));
        EXPECT_EQ(LeseAlles(pfad), "neu\r\n");
        ASSERT_TRUE(SchreibeDateiSicher(pfad, "noch neuer"));
        EXPECT_EQ(LeseAlles(pfad), "noch neuer");
    }
    // 127 times the two UTF-8 bytes of the ü: 254 bytes in the file system.
    const std::string pfad = ordner.datei(std::string(127, '\xFC'));
    ASSERT_TRUE(SchreibeDateiSicher(pfad, "x"));
    EXPECT_EQ(LeseAlles(SystemName(pfad)), "x");
    int eintraege = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(ordner.pfad())) ++eintraege;
    EXPECT_EQ(eintraege, 5) << "no temporary file stays";
}

// Saving onto a symbolic link writes the file it points to; the link stays.
TEST(Dateien, SpeichernUeberEinenLink) {
    TempOrdner ordner;
    std::filesystem::create_directory(ordner.datei("echt"));
    SchreibeAlles(ordner.datei("echt/r.raum"), "alt");
    std::filesystem::create_symlink(ordner.datei("echt/r.raum"), ordner.datei("link.raum"));
    ASSERT_TRUE(SchreibeDateiSicher(ordner.datei("link.raum"), "neu"));
    EXPECT_TRUE(std::filesystem::is_symlink(ordner.datei("link.raum")));
    EXPECT_EQ(LeseAlles(ordner.datei("echt/r.raum")), "neu");
    int eintraege = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(ordner.datei("echt"))) ++eintraege;
    EXPECT_EQ(eintraege, 1) << "no temporary file stays";
}

TEST(Dateien, NeueDateiHatNormaleRechte) {
    TempOrdner ordner;
    ASSERT_TRUE(SchreibeDateiSicher(ordner.datei("a"), "x"));
    struct stat st {};
    ASSERT_EQ(stat(ordner.datei("a").c_str(), &st), 0);
    mode_t maske = umask(0);
    umask(maske);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~maske);
}

TEST(Dateien, FehlgeschlagenesSpeichernLaesstAlteDatei) {
    TempOrdner ordner;
    std::string alt = ordner.datei("alt.raum");
    SchreibeAlles(alt, "alter Inhalt");
    EXPECT_FALSE(SchreibeDateiSicher(ordner.datei("fehlt/neu.raum"), "x"));
    EXPECT_FALSE(SchreibeDateiSicher("", "x"));
    EXPECT_FALSE(SchreibeDateiSicher(ordner.pfad(), "x"));  // a folder name
    // A folder as target: the rename fails, the temporary file is removed.
    std::filesystem::create_directory(ordner.datei("ordner"));
    EXPECT_FALSE(SchreibeDateiSicher(ordner.datei("ordner"), "x"));
    EXPECT_EQ(LeseAlles(alt), "alter Inhalt");
    int eintraege = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(ordner.pfad())) ++eintraege;
    EXPECT_EQ(eintraege, 2);
}

TEST(Dateien, LesenScheitert) {
    TempOrdner ordner;
    std::string inhalt = "bleibt";
    EXPECT_FALSE(LeseDatei(ordner.datei("fehlt"), inhalt));
    EXPECT_FALSE(LeseDatei(ordner.pfad(), inhalt));
    EXPECT_FALSE(LeseDatei("", inhalt));
    // Only plain files are read: a named pipe with no writer would block
    // forever, a device like /dev/zero never ends.
    ASSERT_EQ(::mkfifo(ordner.datei("rohr").c_str(), 0600), 0);
    EXPECT_FALSE(LeseDatei(ordner.datei("rohr"), inhalt));
    EXPECT_FALSE(LeseDatei("/dev/zero", inhalt));
    EXPECT_EQ(inhalt, "bleibt");
}

// A file above the bound is refused without being read; one of exactly the
// bound is read whole. Both are sparse, so they take no disk space.
TEST(Dateien, GroesseGrenze) {
    TempOrdner ordner;
    const std::string genau = ordner.datei("genau.programm");
    const std::string zuGross = ordner.datei("zu_gross.programm");
    SchreibeAlles(genau, "");
    SchreibeAlles(zuGross, "");
    std::filesystem::resize_file(genau, GroessteLesbareDatei);
    std::filesystem::resize_file(zuGross, GroessteLesbareDatei + 1);
    std::string inhalt = "bleibt";
    EXPECT_FALSE(LeseDatei(zuGross, inhalt));
    EXPECT_EQ(inhalt, "bleibt");
    ASSERT_TRUE(LeseDatei(genau, inhalt));
    EXPECT_EQ(inhalt.size(), GroessteLesbareDatei);
}

std::set<std::string> Namen(const std::string& ordner) {
    std::set<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) namen.insert(e.path().filename().string());
    return namen;
}

// Saves killed at random moments while they write a big file: the target is
// always one whole version, and after the start-up's clean-up no temporary
// file is left.
TEST(Dateien, AbgebrochenesSpeichernLaesstGanzeDateien) {
    TempOrdner ordner;
    const std::string ziel = ordner.datei("LastProgramm.Dat");
    const std::string a(8u << 20, 'a');
    const std::string b(8u << 20, 'b');
    ASSERT_TRUE(SchreibeDateiSicher(ziel, a));
    std::mt19937 zufall(std::random_device{}());
    std::uniform_int_distribution<useconds_t> warte(0, 60000);
    for (int runde = 0; runde < 20; ++runde) {
        SCOPED_TRACE(runde);
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            for (bool erste = true;; erste = !erste) SchreibeDateiSicher(ziel, erste ? b : a);
        }
        usleep(warte(zufall));
        ASSERT_EQ(kill(kind, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string inhalt = LeseAlles(ziel);
        EXPECT_TRUE(inhalt == a || inhalt == b) << inhalt.size() << " bytes";
        EntferneVerwaisteTempDateien(ordner.pfad());
        EXPECT_EQ(Namen(ordner.pfad()), std::set<std::string>{"LastProgramm.Dat"});
    }
}

// The clean-up removes plain files named as a save names its temporary
// files, in the folder itself, and nothing else.
TEST(Dateien, AufraeumenEntferntNurEigeneTempDateien) {
    TempOrdner ordner;
    const std::vector<std::string> weg = {
        ".LastRaum.Dat.tmp-aB3xY9", ".r.raum.tmp-000000", ".T\xC3\xBCr1.Dat.tmp-ZZZZZZ", "..versteckt.tmp-abcdef",
    };
    const std::vector<std::string> bleibt = {
        "LastRaum.Dat",      "Array1.tmp",      "Schreibtest.tmp",  "x.tmp-abc123",    ".x.tmp-abc12",
        ".x.tmp-abc1234",    ".x.tmp-abc12!",   ".tmp-abcdef",      ".x.TMP-abcdef",   ".notiz",
        ".x.tmp-abc\xC3\xBC" "1",
    };
    for (const auto& n : weg) SchreibeAlles(ordner.datei(n), "x");
    for (const auto& n : bleibt) SchreibeAlles(ordner.datei(n), "x");
    // A folder and a link of that form, and such a file one folder down.
    std::filesystem::create_directory(ordner.datei(".o.tmp-abcdef"));
    std::filesystem::create_symlink("LastRaum.Dat", ordner.datei(".l.tmp-abcdef"));
    std::filesystem::create_directory(ordner.datei("unter"));
    SchreibeAlles(ordner.datei("unter/.a.raum.tmp-abcdef"), "x");

    EntferneVerwaisteTempDateien(ordner.pfad());
    std::set<std::string> erwartet(bleibt.begin(), bleibt.end());
    erwartet.insert({".o.tmp-abcdef", ".l.tmp-abcdef", "unter"});
    EXPECT_EQ(Namen(ordner.pfad()), erwartet);
    EXPECT_EQ(Namen(ordner.datei("unter")), std::set<std::string>{".a.raum.tmp-abcdef"});
    EXPECT_EQ(LeseAlles(ordner.datei("LastRaum.Dat")), "x");
    EntferneVerwaisteTempDateien(ordner.datei("fehlt/"));  // a missing folder is no error
}

TEST(Dateien, Nachsehen) {
    TempOrdner ordner;
    SchreibeAlles(ordner.datei("da.raum"), "x");
    SchreibeAlles(ordner.pfad() + "T\xC3\xBC" "r2.raum", "x");
    std::filesystem::create_directory(ordner.datei("unter"));
    struct Fall {
        std::string pfad;
        DateiStatus status;
    };
    const Fall faelle[] = {
        {ordner.datei("da.raum"), DateiStatus::Vorhanden},
        {ordner.datei("T\xFC" "r2.raum"), DateiStatus::Vorhanden},
        {ordner.datei("Da.raum"), DateiStatus::Fehlt},
        {ordner.datei("fehlt.raum"), DateiStatus::Fehlt},
        {ordner.datei("unter"), DateiStatus::Fehlt},
        {ordner.datei("da.raum/x"), DateiStatus::Fehlt},
        {ordner.datei("nichtda/x"), DateiStatus::Fehlt},
        {"", DateiStatus::Ungueltig},
        {ordner.datei(std::string("da\0.raum", 8)), DateiStatus::Ungueltig},
        {ordner.datei(std::string(300, 'a')), DateiStatus::Ungueltig},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(NachsehenDatei(f.pfad), f.status) << f.pfad;
        EXPECT_EQ(DateiVorhanden(f.pfad), f.status == DateiStatus::Vorhanden) << f.pfad;
    }
}

TEST(Dateien, Loeschen) {
    TempOrdner ordner;
    SchreibeAlles(ordner.datei("Array1.tmp"), "x");
    EXPECT_TRUE(LoescheDatei(ordner.datei("Array1.tmp")));
    EXPECT_FALSE(DateiVorhanden(ordner.datei("Array1.tmp")));
    EXPECT_FALSE(LoescheDatei(ordner.datei("Array1.tmp")));
    EXPECT_FALSE(LoescheDatei(""));
}

TEST(Dateien, SystemNamen) {
    EXPECT_EQ(SystemName("/a/T\xFC" "r1.Dat"), "/a/T\xC3\xBC" "r1.Dat");
    std::string pfad = "alt";
    ASSERT_TRUE(PfadAusSystemName("/a/Tür1 €.raum", pfad));
    EXPECT_EQ(pfad, "/a/T\xFC" "r1 \x80.raum");
    EXPECT_FALSE(PfadAusSystemName("/a/😀.raum", pfad));
    EXPECT_FALSE(PfadAusSystemName("/a/\xFF.raum", pfad));
    EXPECT_EQ(pfad, "/a/T\xFC" "r1 \x80.raum");
}

} // namespace
} // namespace rudo
