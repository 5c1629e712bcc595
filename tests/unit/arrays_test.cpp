// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Array files byte for byte.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "hilfen/Sprachumgebung.h"

namespace rudo::test {
namespace {

struct ArraysTest : ::testing::Test, Sprachumgebung {
    std::string Datei(int n) { return LeseAlles(ordner.datei("Array" + std::to_string(n) + ".tmp")); }
    bool Gibt(int n) { return std::filesystem::exists(ordner.datei("Array" + std::to_string(n) + ".tmp")); }
};

TEST_F(ArraysTest, Dateiformate) {
    struct Fall {
        int16_t dims, d1, d2, d3;
        std::string kopf;
        std::size_t felder;
    } faelle[] = {
        {1, 0, 1, 1, "1000", 1},        {2, 2, 3, 1, "2002003", 12},  {3, 1, 1, 1, "3001001001", 8},
        {1, 100, 1, 1, "1100", 101},    {2, 0, 0, 1, "2000000", 1},   {3, 5, 0, 7, "3005000007", 48},
    };
    int n = 0;
    for (const auto& f : faelle) {
        ++n;
        SCOPED_TRACE(f.kopf);
        EXPECT_TRUE(ip.NewArray("A" + std::to_string(n), f.dims, f.d1, f.d2, f.d3));
        EXPECT_EQ(t().ArrayAnzahl, n);
        EXPECT_EQ(t().ArrayNamen[static_cast<std::size_t>(n)], "A" + std::to_string(n));
        EXPECT_EQ(Datei(n), f.kopf + std::string(10 * f.felder, '0'));
    }
}

TEST_F(ArraysTest, GroesstesArray) {
    ASSERT_TRUE(ip.NewArray("G", 3, 100, 100, 100));
    const std::string d = Datei(1);
    ASSERT_EQ(d.size(), 10303020u);
    EXPECT_EQ(d.substr(0, 10), "3100100100");
    EXPECT_EQ(d.find_first_not_of('0', 10), std::string::npos);
}

TEST_F(ArraysTest, UeberschreibtOhneZuKuerzen) {
    SchreibeAlles(ordner.datei("Array1.tmp"), std::string(30, 'x'));
    ASSERT_TRUE(ip.NewArray("A", 1, 0, 1, 1));
    EXPECT_EQ(Datei(1), "1000" + std::string(10, '0') + std::string(16, 'x'));
}

// An array file is the system's own: a symbolic link in its place (one
// another user put into a shared folder, or any other) is not written
// through, nor is a named pipe waited on.
TEST_F(ArraysTest, KeinLinkUndKeinRohr) {
    TempOrdner draussen;
    const std::string ziel = draussen.datei("fremd");
    SchreibeAlles(ziel, "bleibt");
    std::filesystem::create_symlink(ziel, ordner.datei("Array1.tmp"));
    EXPECT_FALSE(ip.NewArray("A", 1, 0, 1, 1));
    EXPECT_EQ(LeseAlles(ziel), "bleibt");
    ASSERT_EQ(::mkfifo(ordner.datei("Array2.tmp").c_str(), 0600), 0);
    EXPECT_FALSE(ip.NewArray("B", 1, 0, 1, 1));
    EXPECT_TRUE(ip.NewArray("C", 1, 0, 1, 1));
    EXPECT_EQ(Datei(3), "1000" + std::string(10, '0'));
}

TEST_F(ArraysTest, ZweiteUebersetzungSchreibtVonVorn) {
    const std::string p = Programm({":VARIABLEN", "a(1)", "b(2,1)", ":START"});
    ASSERT_TRUE(Uebersetze(p));
    SchreibeAlles(ordner.datei("Array1.tmp"), std::string(24, 'x'));
    ASSERT_TRUE(Uebersetze(p));
    EXPECT_EQ(Datei(1), "1001" + std::string(20, '0'));
    EXPECT_EQ(Datei(2), "2002001" + std::string(60, '0'));
}

TEST_F(ArraysTest, Ab101VerweigertUndGezaehlt) {
    std::string p = ":VARIABLEN\r\n";
    for (int i = 1; i <= 102; ++i) p += "a" + std::to_string(i) + "(0)\r\n";
    p += "a1x\r\n:START\r\n";
    ASSERT_TRUE(Uebersetze(p));
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_EQ(t().ArrayAnzahl, 102);
    EXPECT_TRUE(Gibt(100));
    EXPECT_FALSE(Gibt(101));
    EXPECT_EQ(t().ArrayNamen[100], "A100");
    EXPECT_FALSE(ip.NewArray("X", 1, 0, 1, 1));
    EXPECT_FALSE(ip.NewArray("Y", 4, 0, 1, 1));  // a wrong dimension count is refused too
}

TEST_F(ArraysTest, FalscheDimensionszahl) {
    EXPECT_FALSE(ip.NewArray("A", 0, 1, 1, 1));
    EXPECT_FALSE(ip.NewArray("A", 4, 1, 1, 1));
    EXPECT_EQ(t().ArrayAnzahl, 2);
    EXPECT_FALSE(Gibt(1));
    EXPECT_FALSE(Gibt(2));
}

TEST_F(ArraysTest, KillTempFilesHaeltAnDerErstenLuecke) {
    SchreibeAlles(ordner.datei("Array1.tmp"), "x");
    SchreibeAlles(ordner.datei("Array3.tmp"), "x");
    t().ArrayAnzahl = 3;
    ip.KillTempFiles();
    EXPECT_FALSE(Gibt(1));
    EXPECT_TRUE(Gibt(3));
    EXPECT_EQ(t().ArrayAnzahl, 0);

    std::filesystem::remove(ordner.datei("Array3.tmp"));
    t().ArrayAnzahl = 5;
    ip.KillTempFiles();
    EXPECT_EQ(t().ArrayAnzahl, 0);
}

TEST_F(ArraysTest, KillTempFilesLoeschtAlleLueckenlosen) {
    for (int i = 1; i <= 5; ++i) ASSERT_TRUE(ip.NewArray("A" + std::to_string(i), 1, 0, 1, 1));
    ip.KillTempFiles();
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Gibt(i));
}

} // namespace
} // namespace rudo::test
