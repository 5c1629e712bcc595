// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "grund/Zahlen.h"
#include "hilfen/Fakes.h"
#include "room/Raumdatei.h"
#include "room/Raum.h"

namespace rudo {
namespace {

using test::LeseAlles;
using test::SchreibeAlles;

std::string Verbinde(const std::vector<std::string>& zeilen, std::size_t anzahl) {
    std::string text;
    for (std::size_t i = 0; i < anzahl && i < zeilen.size(); ++i) text += zeilen[i] + "\r\n";
    return text;
}

class Raumdatei : public ::testing::Test {
protected:
    test::FakeMeldungen meldungen;
    test::FakeAnsicht ansicht;
    test::FakePunkte punkte;
    Raum raum{meldungen, ansicht, punkte};
    test::TempOrdner ordner;

    std::string Datei(const std::string& inhalt) {
        std::string pfad = ordner.datei("r.raum");
        SchreibeAlles(pfad, inhalt);
        return pfad;
    }
    void Vergiss() {
        ansicht.felder.clear();
        ansicht.balken.clear();
        punkte.texte.clear();
    }
};

void ErwarteGleich(const Raummodell& a, const Raummodell& b) {
    for (std::size_t n = 0; n < 400; ++n) ASSERT_EQ(a.Tag[n], b.Tag[n]) << "cell " << n;
    for (std::size_t k = 0; k < 380; ++k) {
        ASSERT_EQ(a.LinksRechts[k], b.LinksRechts[k]) << "LinksRechts " << k;
        ASSERT_EQ(a.ObenUnten[k], b.ObenUnten[k]) << "ObenUnten " << k;
    }
    EXPECT_EQ(a.ZielOrtAktiv, b.ZielOrtAktiv);
    EXPECT_EQ(a.ZielPunkteAktiv, b.ZielPunkteAktiv);
    EXPECT_EQ(a.ZielRaumAktiv, b.ZielRaumAktiv);
    EXPECT_EQ(a.ZielX, b.ZielX);
    EXPECT_EQ(a.ZielY, b.ZielY);
    EXPECT_EQ(a.ZielPunkte, b.ZielPunkte);
    EXPECT_EQ(a.ZielRaumDatei, b.ZielRaumDatei);
    EXPECT_EQ(a.RoboterRichtung, b.RoboterRichtung);
    EXPECT_EQ(a.RoboterX, b.RoboterX);
    EXPECT_EQ(a.RoboterY, b.RoboterY);
    EXPECT_EQ(a.RoboterPunkte, b.RoboterPunkte);
}

TEST_F(Raumdatei, StandardraumSindDie3121Bytes) {
    std::string erwartet;
    for (int i = 0; i < 380; ++i) erwartet += "\r\n";
    erwartet += "RUDO\r\n";
    for (int i = 0; i < 19; ++i) erwartet += "\r\n";
    for (int i = 0; i < 760; ++i) erwartet += "0\r\n";
    erwartet += "1\r\n1\r\n0\r\n 0\r\n 19\r\n 1\r\n\r\n 1\r\n 0\r\n 19\r\n";
    ASSERT_EQ(erwartet.size(), 3121u);

    raum.m.LeererRaum();
    EXPECT_EQ(RaumText(raum.m), erwartet);
    std::string pfad = ordner.datei("Neu.raum");
    ASSERT_TRUE(raum.SaveRaum(pfad));
    EXPECT_EQ(LeseAlles(pfad), erwartet);
}

TEST_F(Raumdatei, HinUndZurueck) {
    Raummodell q;
    q.LeererRaum();
    for (std::size_t n = 0; n < 400; ++n) {
        if (n % 7 == 0) q.Tag[n] = TagPunkt;
        if (n % 11 == 0) q.Tag[n] = TagTuer1;
        if (n % 13 == 0) q.Tag[n] = TagTuer2;
    }
    std::string hoch;
    for (int b = 0x80; b <= 0xFF; ++b) hoch += static_cast<char>(b);
    q.Tag[1] = hoch;
    q.Tag[2] = "punkt";
    q.Tag[3] = " Punkt ";
    q.Tag[380] = "";
    q.Tag[390] = TagRudo;  // also places the robot, but the robot lines win
    for (std::size_t k = 0; k < 380; ++k) {
        q.LinksRechts[k] = k % 3 == 0;
        q.ObenUnten[k] = k % 4 == 1;
    }
    q.ZielOrtAktiv = false;
    q.ZielPunkteAktiv = true;
    q.ZielRaumAktiv = true;
    q.ZielX = 17;
    q.ZielY = 2;
    q.ZielPunkte = 12;
    q.ZielRaumDatei = "/home/sch\xFC" "ler/T\xFC" "r 2.raum";
    q.RoboterRichtung = 4;
    q.RoboterX = 13;
    q.RoboterY = 6;
    q.RoboterPunkte = 0;

    raum.m = q;
    raum.m.RoboterPunkte = 3;
    std::string pfad = ordner.datei("a.raum");
    ASSERT_TRUE(raum.SaveRaum(pfad));
    EXPECT_EQ(raum.m.RoboterPunkte, 3) << "saving changes nothing";

    raum.m.LeererRaum();
    raum.m.RoboterPunkte = 5;
    Vergiss();
    ASSERT_TRUE(raum.LoadRaum(pfad));
    ErwarteGleich(raum.m, q);
    EXPECT_EQ(punkte.texte, std::vector<std::string>{"0"});

    std::vector<int> alleFelder;
    for (int n = 0; n < 400; ++n) alleFelder.push_back(n);
    EXPECT_EQ(ansicht.felder, alleFelder);
    std::vector<std::string> alleBalken;
    for (int k = 0; k < 380; ++k) alleBalken.push_back("L" + std::to_string(k));
    for (int k = 0; k < 380; ++k) alleBalken.push_back("O" + std::to_string(k));
    EXPECT_EQ(ansicht.balken, alleBalken);
}

// A source file whose every line differs from the model loaded before it,
// so that each line that was read can be told from one that was not.
struct Abgeschnitten {
    std::vector<std::string> zeilen;
    Raummodell alt;

    Abgeschnitten() {
        for (int n = 0; n < 400; ++n) zeilen.push_back(n == 45 ? "RUDO" : "t" + std::to_string(n));
        for (int k = 0; k < 380; ++k) zeilen.push_back(k % 3 == 0 ? "1" : "0");
        for (int k = 0; k < 380; ++k) zeilen.push_back(k % 5 == 1 ? "1" : "0");
        for (const char* z : {"1", "1", "1", " 7", " 8", " 9", "/neu/T\xFC" "r.raum", " 3", " 11", " 12"})
            zeilen.push_back(z);
        alt.LeererRaum();
        for (auto& t : alt.Tag) t = "alt";
        alt.LinksRechts.fill(true);
        alt.ObenUnten.fill(true);
        alt.ZielOrtAktiv = alt.ZielPunkteAktiv = alt.ZielRaumAktiv = false;
        alt.ZielX = 3;
        alt.ZielY = 4;
        alt.ZielPunkte = 2;
        alt.ZielRaumDatei = "alt.raum";
        alt.RoboterRichtung = 2;
        alt.RoboterX = 1;
        alt.RoboterY = 2;
        alt.RoboterPunkte = 5;
    }

    // The model after reading the first `l` lines (line numbers from 1).
    Raummodell Erwartung(int l) const {
        Raummodell e = alt;
        e.RoboterPunkte = 0;
        for (int n = 0; n < 400; ++n)
            if (l >= n + 1) e.Tag[static_cast<std::size_t>(n)] = n == 45 ? "RUDO" : "t" + std::to_string(n);
        if (l >= 46) {  // "RUDO" on cell 45 = (5, 2)
            e.RoboterX = 5;
            e.RoboterY = 2;
        }
        for (int k = 0; k < 380; ++k) {
            if (l >= 401 + k) e.LinksRechts[static_cast<std::size_t>(k)] = k % 3 == 0;
            if (l >= 781 + k) e.ObenUnten[static_cast<std::size_t>(k)] = k % 5 == 1;
        }
        if (l >= 1161) e.ZielOrtAktiv = true;
        if (l >= 1162) e.ZielPunkteAktiv = true;
        if (l >= 1163) e.ZielRaumAktiv = true;
        if (l >= 1164) e.ZielX = 7;
        if (l >= 1165) e.ZielY = 8;
        if (l >= 1166) e.ZielPunkte = 9;
        if (l >= 1167) e.ZielRaumDatei = "/neu/T\xFC" "r.raum";
        if (l >= 1168) e.RoboterRichtung = 3;
        if (l >= 1169) e.RoboterX = 11;
        if (l >= 1170) e.RoboterY = 12;
        return e;
    }
};

TEST_F(Raumdatei, AbgeschnitteneDateiBehaeltWasGelesenWurde) {
    Abgeschnitten a;
    for (int l = 0; l <= 1169; ++l) {
        SCOPED_TRACE("lines: " + std::to_string(l));
        raum.m = a.alt;
        Vergiss();
        ASSERT_FALSE(raum.LoadRaum(Datei(Verbinde(a.zeilen, static_cast<std::size_t>(l)))));
        ErwarteGleich(raum.m, a.Erwartung(l));
        EXPECT_EQ(punkte.texte, std::vector<std::string>{"0"});
        EXPECT_TRUE(ansicht.felder.empty()) << "no full redraw after a failed load";
        std::size_t balken = static_cast<std::size_t>(std::min(std::max(l - 400, 0), 760));
        ASSERT_EQ(ansicht.balken.size(), balken);
        if (balken > 0) {
            EXPECT_EQ(ansicht.balken.back(),
                      balken <= 380 ? "L" + std::to_string(balken - 1) : "O" + std::to_string(balken - 381));
        }
    }
    // All 1170 lines, and more: the lines after the robot are ignored.
    for (std::size_t extra : {0u, 5u}) {
        std::vector<std::string> zeilen = a.zeilen;
        for (std::size_t i = 0; i < extra; ++i) zeilen.push_back("&HFFFFFFFFFFFF");
        raum.m = a.alt;
        ASSERT_TRUE(raum.LoadRaum(Datei(Verbinde(zeilen, zeilen.size()))));
        ErwarteGleich(raum.m, a.Erwartung(1170));
    }
    // The last line without its CR LF is still a line.
    raum.m = a.alt;
    std::string ohneEnde = Verbinde(a.zeilen, 1170);
    ohneEnde.resize(ohneEnde.size() - 2);
    ASSERT_TRUE(raum.LoadRaum(Datei(ohneEnde)));
    ErwarteGleich(raum.m, a.Erwartung(1170));
}

TEST_F(Raumdatei, FehlendeDateiAendertNichts) {
    Abgeschnitten a;
    raum.m = a.alt;
    EXPECT_FALSE(raum.LoadRaum(ordner.datei("fehlt.raum")));
    EXPECT_FALSE(raum.LoadRaum(ordner.pfad()));
    ErwarteGleich(raum.m, a.alt);
    EXPECT_TRUE(punkte.texte.empty());
    EXPECT_TRUE(ansicht.balken.empty());
}

TEST_F(Raumdatei, EditirmodusLaesstLabel3) {
    raum.m.LeererRaum();
    raum.Editirmodus = true;
    raum.m.RoboterPunkte = 2;
    ASSERT_TRUE(raum.LoadRaum(Datei(RaumText(raum.m))));
    EXPECT_EQ(raum.m.RoboterPunkte, 0);
    EXPECT_TRUE(punkte.texte.empty());
    ASSERT_FALSE(raum.LoadRaum(Datei("kurz\r\n")));
    EXPECT_TRUE(punkte.texte.empty());
}

// One line of the default room file replaced.
std::vector<std::string> StandardZeilen() {
    std::vector<std::string> z(400, "");
    z[380] = "RUDO";
    for (int i = 0; i < 760; ++i) z.push_back("0");
    for (const char* s : {"1", "1", "0", " 0", " 19", " 1", "", " 1", " 0", " 19"}) z.push_back(s);
    return z;
}

TEST_F(Raumdatei, Zahlenzeilen) {
    enum Feld { ZielX = 1164, ZielY = 1165, ZielPunkte = 1166, Richtung = 1168, RoboX = 1169, RoboY = 1170 };
    struct Fall {
        Feld zeile;
        std::string text;
        bool gut;
        int64_t wert;
    };
    const Fall faelle[] = {
        {ZielX, " 19", true, 19},  {ZielX, "19", true, 19},     {ZielX, "-1", true, -1},
        {ZielX, "abc", true, 0},   {ZielX, "", true, 0},        {ZielX, "2.5", true, 2},
        {ZielX, "3.5", true, 4},   {ZielX, "1 9", true, 19},    {ZielX, "25", true, 25},
        {ZielX, "-32769", true, -32769}, {ZielX, "1E400", false, 0}, {ZielX, "&HFFFFFFFFF", false, 0},
        {ZielX, std::string(100000, '9'), false, 0}, {ZielX, std::string(100000, ' ') + "4", true, 4},
        {ZielY, "2147483648", false, 0}, {ZielY, "-40", true, -40},
        {ZielPunkte, "400", true, 400}, {ZielPunkte, "-5", true, -5}, {ZielPunkte, "40000", false, 0},
        {ZielPunkte, "-32769", false, 0}, {ZielPunkte, "&H7FFF", true, 32767},
        {Richtung, "4", true, 4},   {Richtung, "2.5", true, 2}, {Richtung, "&H3", true, 3},
        {Richtung, "0", false, 0},  {Richtung, "5", false, 0},  {Richtung, "-1", false, 0},
        {Richtung, "40000", false, 0}, {Richtung, "", false, 0},
        {RoboX, "19.4", true, 19},  {RoboX, "20", false, 0},    {RoboX, "-1", false, 0},
        {RoboY, "0", true, 0},      {RoboY, "19.5", false, 0},  {RoboY, "1E400", false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE("line " + std::to_string(f.zeile) + ": \"" + f.text.substr(0, 20) + "\"");
        std::vector<std::string> zeilen = StandardZeilen();
        zeilen[static_cast<std::size_t>(f.zeile - 1)] = f.text;
        raum.m.LeererRaum();
        raum.m.ZielX = raum.m.ZielY = raum.m.ZielPunkte = 77;
        raum.m.RoboterRichtung = 3;
        raum.m.RoboterX = raum.m.RoboterY = 6;
        Raummodell vorher = raum.m;
        Vergiss();
        bool gut = raum.LoadRaum(Datei(Verbinde(zeilen, zeilen.size())));
        EXPECT_EQ(gut, f.gut);
        EXPECT_EQ(ansicht.felder.size(), gut ? 400u : 0u);
        int64_t gelesen = 0, alt = 0;
        switch (f.zeile) {
        case ZielX: gelesen = raum.m.ZielX; alt = vorher.ZielX; break;
        case ZielY: gelesen = raum.m.ZielY; alt = vorher.ZielY; break;
        case ZielPunkte: gelesen = raum.m.ZielPunkte; alt = vorher.ZielPunkte; break;
        case Richtung: gelesen = raum.m.RoboterRichtung; alt = vorher.RoboterRichtung; break;
        // the start marker on cell 380 has already placed the robot on (0, 19)
        case RoboX: gelesen = raum.m.RoboterX; alt = 0; break;
        case RoboY: gelesen = raum.m.RoboterY; alt = 19; break;
        }
        EXPECT_EQ(gelesen, f.gut ? f.wert : alt);
        if (!f.gut && f.zeile == RoboY) {
            EXPECT_EQ(raum.m.RoboterRichtung, 1) << "the lines before the failing one are applied";
        }
    }
}

TEST_F(Raumdatei, WandUndFlaggenzeilen) {
    struct Fall {
        std::string text;
        bool wand;
    };
    const Fall faelle[] = {{"1", true}, {" 1", false}, {"1 ", false}, {"0", false}, {"", false},
                           {"x", false}, {"-1", false}, {"01", false}, {"1\n", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE('"' + f.text + '"');
        std::vector<std::string> zeilen = StandardZeilen();
        zeilen[400 + 17] = f.text;       // LinksRechts 17
        zeilen[780 + 379] = f.text;      // ObenUnten 379
        zeilen[1160] = f.text;           // ZielOrtAktiv
        zeilen[1162] = f.text;           // ZielRaumAktiv
        ASSERT_TRUE(raum.LoadRaum(Datei(Verbinde(zeilen, zeilen.size()))));
        EXPECT_EQ(raum.m.LinksRechts[17], f.wand);
        EXPECT_EQ(raum.m.ObenUnten[379], f.wand);
        EXPECT_EQ(raum.m.ZielOrtAktiv, f.wand);
        EXPECT_EQ(raum.m.ZielRaumAktiv, f.wand);
        EXPECT_TRUE(raum.m.ZielPunkteAktiv);
    }
}

TEST_F(Raumdatei, TagsUnveraendert) {
    std::vector<std::string> zeilen = StandardZeilen();
    zeilen[0] = "RUDO";
    zeilen[1] = "punkt";
    zeilen[2] = std::string(100000, '\xFC');
    zeilen[3] = "a\nb";  // a lone LF stays inside the line
    zeilen[1167] = " 1";
    zeilen[1168] = " 5";
    zeilen[1169] = " 7";
    ASSERT_TRUE(raum.LoadRaum(Datei(Verbinde(zeilen, zeilen.size()))));
    EXPECT_EQ(raum.m.RoboterX, 5);
    EXPECT_EQ(raum.m.RoboterY, 7);
    EXPECT_EQ(raum.m.RoboterRichtung, 1);
    EXPECT_EQ(raum.m.Tag[0], "RUDO");
    EXPECT_EQ(raum.m.Tag[380], "RUDO");
    EXPECT_EQ(raum.m.Tag[1], "punkt");
    EXPECT_EQ(raum.m.Tag[2], std::string(100000, '\xFC'));
    EXPECT_EQ(raum.m.Tag[3], "a\nb");
    // Saving writes them back unchanged.
    EXPECT_EQ(RaumText(raum.m), Verbinde(zeilen, zeilen.size()));
}

TEST_F(Raumdatei, ZufaelligeBytes) {
    std::mt19937 zufall(1252);
    for (int runde = 0; runde < 300; ++runde) {
        std::string inhalt;
        std::size_t laenge = zufall() % 6000;
        // Many line ends so that the reader gets deep into the file.
        for (std::size_t i = 0; i < laenge; ++i) {
            unsigned r = zufall() % 8;
            inhalt += r < 2 ? '\r' : r == 2 ? '\n' : r == 3 ? '1' : static_cast<char>(zufall() % 256);
        }
        raum.m.LeererRaum();
        if (raum.LoadRaum(Datei(inhalt))) {
            EXPECT_GE(raum.m.RoboterRichtung, 1);
            EXPECT_LE(raum.m.RoboterRichtung, 4);
            EXPECT_GE(raum.m.RoboterX, 0);
            EXPECT_LE(raum.m.RoboterX, 19);
            EXPECT_GE(raum.m.RoboterY, 0);
            EXPECT_LE(raum.m.RoboterY, 19);
        }
        EXPECT_EQ(raum.m.RoboterPunkte, 0);
    }
}

TEST_F(Raumdatei, FehlgeschlagenesSpeichern) {
    raum.m.LeererRaum();
    EXPECT_FALSE(raum.SaveRaum(ordner.datei("fehlt/x.raum")));
    EXPECT_FALSE(test::LeseAlles(ordner.datei("fehlt/x.raum")).size());

    // A name too long for the temporary file's name beside it is still
    // saved in full (a failed save that keeps the old file: speicherfehler).
    std::string lang = ordner.datei(std::string(250, 'r'));
    SchreibeAlles(lang, "alter Raum\r\n");
    raum.m.Tag[0] = "neu";
    EXPECT_TRUE(raum.SaveRaum(lang));
    EXPECT_EQ(LeseAlles(lang), RaumText(raum.m));
}

} // namespace
} // namespace rudo
