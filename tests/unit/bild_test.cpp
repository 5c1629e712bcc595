// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/Bild.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grund/Dateien.h"
#include "hilfen/Fakes.h"

namespace rudo {
namespace {

std::string Wiederhole(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

Bild BildAus(const std::function<bool(int x, int y)>& gesetzt) {
    Bild b{};
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) b[std::size_t(x)][std::size_t(y)] = gesetzt(x, y);
    return b;
}

std::string Beschreibe(const Bild& b) {
    std::string s;
    for (std::size_t y = 0; y < 10; ++y) {
        for (std::size_t x = 0; x < 10; ++x) s += b[x][y] ? '#' : '.';
        s += '\n';
    }
    return s;
}

const std::string Leer = Wiederhole("0000000000\r\n", 10);

TEST(BildDateinamen, TuerNamenTragenDas1252Ue) {
    EXPECT_EQ(DateiRoboter, "RUDO.Dat");
    EXPECT_EQ(DateiPunkt, "Punkt.Dat");
    EXPECT_EQ(DateiTuer1, std::string("T\xFC" "r1.Dat"));
    EXPECT_EQ(DateiTuer2, std::string("T\xFC" "r2.Dat"));
}

struct Schreibfall {
    const char* name;
    std::function<bool(int, int)> gesetzt;
    std::string text;
};

TEST(BildText, ZeileKIstSpalteK) {
    const std::vector<Schreibfall> faelle = {
        {"leer", [](int, int) { return false; }, Leer},
        {"nur oben links", [](int x, int y) { return x == 0 && y == 0; },
         "1000000000\r\n" + Wiederhole("0000000000\r\n", 9)},
        {"obere Zeile", [](int, int y) { return y == 0; }, Wiederhole("1000000000\r\n", 10)},
        {"linke Spalte", [](int x, int) { return x == 0; },
         "1111111111\r\n" + Wiederhole("0000000000\r\n", 9)},
        {"Pixel (2, 0)", [](int x, int y) { return x == 2 && y == 0; },
         Wiederhole("0000000000\r\n", 2) + "1000000000\r\n" + Wiederhole("0000000000\r\n", 7)},
        {"Pixel (9, 3)", [](int x, int y) { return x == 9 && y == 3; },
         Wiederhole("0000000000\r\n", 9) + "0001000000\r\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Bild b = BildAus(f.gesetzt);
        std::string text = BildText(b);
        EXPECT_EQ(text.size(), 120u);
        EXPECT_EQ(text, f.text);
        EXPECT_EQ(Beschreibe(BildAusText(text)), Beschreibe(b));
    }
}

struct Lesefall {
    const char* name;
    std::string text;
    std::function<bool(int, int)> gesetzt;
};

TEST(BildAusText, FehlendesUndFremdesLiestSichAlsLeer) {
    const std::vector<Lesefall> faelle = {
        {"Zeilen nur \"1\"", Wiederhole("1\r\n", 10), [](int, int y) { return y == 0; }},
        {"zwoelf Zeichen je Zeile", Wiederhole("000000000011\r\n", 10),
         [](int, int) { return false; }},
        {"zwoelf Zeichen, nur die ersten zehn zaehlen", Wiederhole("111111111100\r\n", 10),
         [](int, int) { return true; }},
        {"Zeile aus Leerzeichen", "          \r\n" + Wiederhole("1111111111\r\n", 9),
         [](int x, int) { return x != 0; }},
        {"nur drei Zeilen", Wiederhole("1111111111\r\n", 3), [](int x, int) { return x < 3; }},
        {"letzte Zeile ohne Umbruch", Wiederhole("0000000000\r\n", 9) + "0000000001",
         [](int x, int y) { return x == 9 && y == 9; }},
        {"leere Datei", "", [](int, int) { return false; }},
        {"Buchstaben und Ziffern", Wiederhole("1a2I l!1 1\r\n", 10),
         [](int, int y) { return y == 0 || y == 7 || y == 9; }},
        {"mehr als zehn Zeilen", Leer + Wiederhole("1111111111\r\n", 5),
         [](int, int) { return false; }},
        {"nur CR als Umbruch", Wiederhole("1\r", 10), [](int, int y) { return y == 0; }},
        // A lone LF does not end a line: the whole file is one column.
        {"nur LF als Umbruch", Wiederhole("1\n", 10), [](int x, int y) {
             return x == 0 && y % 2 == 0;
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Beschreibe(BildAusText(f.text)), Beschreibe(BildAus(f.gesetzt)));
    }
}

TEST(BildAusText, SehrLangeZeileOhneUmbruch) {
    Bild b = BildAusText(std::string(100000, '1'));
    EXPECT_EQ(Beschreibe(b), Beschreibe(BildAus([](int x, int) { return x == 0; })));
}

class BildDatei : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    // An arrow pointing up.
    Bild pfeil = BildAus([](int x, int y) { return x == 4 || x == 5 || (y == 4 - x || y == x - 5); });
};

TEST_F(BildDatei, SchreibenUndLesenGibtDasselbeBild) {
    Bild ziel{};
    ASSERT_TRUE(SchreibeBild(ordner.datei(DateiTuer1), pfeil, ziel));
    EXPECT_EQ(ziel, pfeil);
    // Test helpers take file system names; the core takes 1252 paths.
    EXPECT_EQ(test::LeseAlles(SystemName(ordner.datei(DateiTuer1))), BildText(pfeil));

    Bild gelesen{};
    ASSERT_TRUE(LeseBild(ordner.datei(DateiTuer1), gelesen));
    EXPECT_EQ(Beschreibe(gelesen), Beschreibe(pfeil));
}

TEST_F(BildDatei, LesenEinerFehlendenDateiLaesstDasBild) {
    Bild b = pfeil;
    EXPECT_FALSE(LeseBild(ordner.datei(DateiPunkt), b));
    EXPECT_EQ(b, pfeil);
}

TEST_F(BildDatei, FehlgeschlagenesSchreibenBehaeltDasAlteBild) {
    Bild neu = BildAus([](int, int) { return true; });
    Bild ziel = pfeil;
    EXPECT_FALSE(SchreibeBild(ordner.datei("fehlt/") + DateiRoboter, neu, ziel));
    EXPECT_EQ(ziel, pfeil);
}

} // namespace
} // namespace rudo
