// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "grund/Zahlen.h"

namespace rudo {
namespace {

struct Lesefall {
    std::string zeile;
    bool gut;
    int64_t wert;  // expected when gut
};

TEST(LeseZahl, ZweiunddreissigBit) {
    const Lesefall faelle[] = {
        {" 19", true, 19},
        {"19", true, 19},
        {"-1", true, -1},
        {"+7", true, 7},
        {"", true, 0},
        {"abc", true, 0},
        {"-", true, 0},
        {".", true, 0},
        {"1 9", true, 19},
        {"\t1\n9 ", true, 19},
        {"- 3", true, -3},
        {"2.5", true, 2},
        {"3.5", true, 4},
        {"-2.5", true, -2},
        {"-3.5", true, -4},
        {"0.5", true, 0},
        {"1.5", true, 2},
        {"2.51", true, 3},
        {".5", true, 0},
        {".7", true, 1},
        {"5.", true, 5},
        {"12abc", true, 12},
        {"12.3.4", true, 12},
        {"1E3", true, 1000},
        {"1e3", true, 1000},
        {"1D3", true, 1000},
        {"25E-1", true, 2},
        {"1.5E+1", true, 15},
        {"1E", true, 1},
        {"1E+", true, 1},
        {"1Ex", true, 1},
        {"1E-400", true, 0},
        {"0E999999999999999", true, 0},
        {"0.000", true, 0},
        {"00000000000000000000000000000042", true, 42},
        {"&H10", true, 16},
        {"&hff", true, 255},
        {"&HFFFF", true, 65535},
        {"&O17", true, 15},
        {"&O18", true, 1},
        {"&H", true, 0},
        {"&X5", true, 0},
        {"& H 1 0", true, 16},
        {"&H7FFFFFFF", true, 2147483647},
        {"&H80000000", false, 0},
        {"&HFFFFFFFFF", false, 0},
        {"&HFFFFFFFFFFFFFFFFFFFF", false, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483648LL},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"2147483647.4", true, 2147483647},
        {"2147483647.5", false, 0},
        {"1E400", false, 0},
        {"-1E400", false, 0},
        {"1E99999999999999999999", false, 0},
        {"1E10", false, 0},
    };
    for (const auto& f : faelle) {
        int32_t wert = -12345;
        bool gut = LeseZahl32(f.zeile, wert);
        EXPECT_EQ(gut, f.gut) << '"' << f.zeile << '"';
        if (f.gut) EXPECT_EQ(wert, f.wert) << '"' << f.zeile << '"';
        else EXPECT_EQ(wert, -12345) << "value must be left alone: \"" << f.zeile << '"';
    }
}

TEST(LeseZahl, SechzehnBit) {
    const Lesefall faelle[] = {
        {"32767", true, 32767},   {"-32768", true, -32768}, {"32768", false, 0},
        {"-32769", false, 0},     {"40000", false, 0},      {"&H7FFF", true, 32767},
        {"&HFFFF", false, 0},     {"32767.5", false, 0},    {"-32768.5", true, -32768},
    };
    for (const auto& f : faelle) {
        int16_t wert = 99;
        bool gut = LeseZahl16(f.zeile, wert);
        EXPECT_EQ(gut, f.gut) << '"' << f.zeile << '"';
        EXPECT_EQ(wert, f.gut ? f.wert : 99) << '"' << f.zeile << '"';
    }
}

TEST(LeseZahl, EigeneGrenzen) {
    int64_t wert = 5;
    EXPECT_FALSE(LeseZahl("&H1", 2, 10, wert));
    EXPECT_FALSE(LeseZahl("1", 2, 10, wert));
    EXPECT_TRUE(LeseZahl("10", 2, 10, wert));
    EXPECT_EQ(wert, 10);
    EXPECT_FALSE(LeseZahl("&H1", -5, -1, wert));
    EXPECT_FALSE(LeseZahl("9223372036854775808", std::numeric_limits<int64_t>::min(),
                          std::numeric_limits<int64_t>::max(), wert));
    EXPECT_EQ(wert, 10);
}

// Plain integers up to 15 digits are exact as doubles; from 16 digits on
// they are rounded to the nearest double, as every other numeral is.
TEST(LeseZahl, GanzzahlenAnDerGenauigkeitsgrenze) {
    const std::pair<std::string, int64_t> faelle[] = {
        {"999999999999999", 999999999999999LL},     {"-999999999999999", -999999999999999LL},
        {"000000000000007", 7},                     {"-0", 0},
        {"9007199254740993", 9007199254740992LL},   {"12345678901234567", 12345678901234568LL},
        {"2147483647", 2147483647LL},               {" 1 2 3", 123},
    };
    for (const auto& [zeile, erwartet] : faelle) {
        int64_t wert = 0;
        ASSERT_TRUE(LeseZahl(zeile, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), wert)) << zeile;
        EXPECT_EQ(wert, erwartet) << zeile;
    }
    int32_t w32 = 5;
    EXPECT_FALSE(LeseZahl32("2147483648", w32));
    EXPECT_FALSE(LeseZahl32("-2147483649", w32));
    EXPECT_EQ(w32, 5);
    EXPECT_TRUE(LeseZahl32("-2147483648", w32));
    EXPECT_EQ(w32, -2147483647 - 1);
}

TEST(LeseZahl, LangeZeilen) {
    int32_t wert = 0;
    EXPECT_FALSE(LeseZahl32(std::string(100000, '9'), wert));
    EXPECT_TRUE(LeseZahl32(std::string(100000, ' ') + "7", wert));
    EXPECT_EQ(wert, 7);
    EXPECT_TRUE(LeseZahl32("0." + std::string(100000, '0') + "9", wert));
    EXPECT_EQ(wert, 0);
    EXPECT_TRUE(LeseZahl32(std::string(100000, '0') + "12", wert));
    EXPECT_EQ(wert, 12);
    EXPECT_TRUE(LeseZahl32("&H" + std::string(100000, '0') + "1F", wert));
    EXPECT_EQ(wert, 31);
    EXPECT_TRUE(LeseZahl32(std::string(100000, 'x'), wert));
    EXPECT_EQ(wert, 0);
}

TEST(ZahlText, BlankVorNichtNegativen) {
    const std::pair<int64_t, std::string> faelle[] = {
        {0, " 0"}, {19, " 19"}, {-3, "-3"}, {32767, " 32767"}, {-2147483648LL, "-2147483648"},
    };
    for (const auto& [wert, text] : faelle) {
        EXPECT_EQ(ZahlText(wert), text);
        int64_t zurueck = 0;
        ASSERT_TRUE(LeseZahl(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), zurueck));
        EXPECT_EQ(zurueck, wert);
    }
}

TEST(RundeGerade, HalbeZurGeraden) {
    const std::pair<double, double> faelle[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {7.0, 7}, {1e15 + 0.5, 1e15},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(RundeGerade(ein), aus) << ein;
}

// The decimal reader and writer under the numeric locale the windows set:
// a comma locale must not cut "2.5" at the point, nor write "2,5".
TEST(LeseDezimal, RundetGenauUndKenntDenBereich) {
    struct Fall {
        const char* text;
        bool gut;
        double wert;
        bool ausserhalb;
    };
    const Fall faelle[] = {
        {"2.5", true, 2.5, false},
        {"1e15", true, 1e15, false},
        {"0.1", true, 0.1, false},
        {"9007199254740993", true, 9007199254740992.0, false},  // a tie, to even
        {"1.7976931348623157e308", true, 1.7976931348623157e308, false},
        {"1e400", true, std::numeric_limits<double>::infinity(), true},
        {"1e-400", true, 0, true},  // rounds to 0
        {"", false, 0, false},
        {"2.5x", false, 0, false},
        {"inf", false, 0, false},
        {"0x10", false, 0, false},
        {" 1", false, 0, false},
    };
    for (const Fall& f : faelle) {
        double wert = -1;
        bool ausserhalb = false;
        ASSERT_EQ(LeseDezimal(f.text, wert, ausserhalb), f.gut) << f.text;
        if (!f.gut) continue;
        EXPECT_EQ(ausserhalb, f.ausserhalb) << f.text;
        if (f.ausserhalb && !std::isinf(f.wert)) EXPECT_LT(std::abs(wert), 1e-300) << f.text;
        else EXPECT_EQ(wert, f.wert) << f.text;
    }
}

// A locale whose decimal point is a comma: an installed one, or else one
// made from the system's locale sources into a folder of the test's own.
const char* KommaGebietsschema(std::string& gemacht) {
    const char* const orte[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"};
    for (const char* ort : orte)
        if (const char* gesetzt = std::setlocale(LC_NUMERIC, ort)) return gesetzt;
    char vorlage[] = "/tmp/rudo-locale-XXXXXX";
    const char* ordner = mkdtemp(vorlage);
    if (!ordner) return nullptr;
    gemacht = ordner;
    const std::string befehl = std::string("localedef -i de_DE -f UTF-8 ") + ordner + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(befehl.c_str()) != 0) return nullptr;
    setenv("LOCPATH", ordner, 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
}

TEST(LeseDezimal, UnabhaengigVomGebietsschema) {
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    std::string gemacht;
    const char* komma = KommaGebietsschema(gemacht);
    // The test's locale goes again however the test ends.
    struct Aufraeumen {
        const std::string& vorher;
        const std::string& ordner;
        ~Aufraeumen() {
            std::setlocale(LC_NUMERIC, vorher.c_str());
            if (!ordner.empty()) std::filesystem::remove_all(ordner);
        }
    } aufraeumen{vorher, gemacht};
    if (!komma) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    double wert = 0;
    bool ausserhalb = false;
    const bool gut = LeseDezimal("2.5", wert, ausserhalb);
    const std::string text = DezimalText(2147483647.5, 15);
    int64_t gelesen = 0;
    const bool zahlGut = LeseZahl("2.5E1", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), gelesen);
    EXPECT_TRUE(gut);
    EXPECT_EQ(wert, 2.5);
    EXPECT_EQ(text, "2147483647.5");
    EXPECT_TRUE(zahlGut);
    EXPECT_EQ(gelesen, 25);
}

TEST(DezimalText, FuenfzehnStellen) {
    const std::pair<double, const char*> faelle[] = {
        {2147483647.5, "2147483647.5"}, {1e15, "1e+15"}, {1.23456789012346e19, "1.23456789012346e+19"},
        {0.1, "0.1"}, {-3.0, "-3"},
    };
    for (const auto& [wert, text] : faelle) EXPECT_EQ(DezimalText(wert, 15), text) << text;
}

} // namespace
} // namespace rudo
