// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The parser: the worked examples, the edge cases and the failures, each
// with the message, the selected range and the counters left behind.
#include <gtest/gtest.h>

#include <functional>

#include "hilfen/Sprachumgebung.h"

namespace rudo::test {
namespace {

const std::string V = ":VARIABLEN\r\n";  // 12 characters: the next line starts at 13

struct ParserTest : ::testing::Test, Sprachumgebung {};

void ErwarteZeile(const CodeZeile& z, const std::string& text, int32_t start, int32_t end) {
    EXPECT_EQ(z.Text, text);
    EXPECT_EQ(z.StartZeichen, start) << text;
    EXPECT_EQ(z.EndZeichen, end) << text;
}

TEST_F(ParserTest, BeispielEinsAlleTabellen) {
    const std::string p = Programm({"FUNCTION Links(a, b)", "  linksdrehen", "END FUNCTION", ":VARIABLEN",
                                    "zaehler", "Z>zaehler", "feld(3,2)", ":START", "  vor   ' ein Schritt",
                                    "IF  zaehler", "  :marke", "ELSE", "linksdrehen", "ENDIF"});
    ASSERT_EQ(p.size(), 174u);
    ASSERT_TRUE(Uebersetze(p));
    EXPECT_TRUE(meldungen.gezeigt.empty());

    EXPECT_EQ(t().FunktionAnzahl, 1);
    EXPECT_EQ(t().FunktionName[1], "LINKS");
    EXPECT_EQ(t().ParameterAnzahl[1], 2);
    EXPECT_EQ(t().ParameterName[1][1], "A");
    EXPECT_EQ(t().ParameterName[1][2], "B");
    EXPECT_EQ(t().FunktionZeilenAnzahl[1], 1);
    ErwarteZeile(t().FunktionZeile[1][1], "LINKSDREHEN", 25, 36);

    EXPECT_EQ(t().VariableAnzahl, 1);
    EXPECT_EQ(t().VariableName[1], "ZAEHLER");
    EXPECT_EQ(t().VariableWert[1], 0);
    EXPECT_EQ(t().ReferenzAnzahl, 1);
    EXPECT_EQ(t().ReferenzName[1], "Z");
    EXPECT_EQ(t().ReferenzVariable[1], 1);
    EXPECT_EQ(t().ArrayAnzahl, 1);
    EXPECT_EQ(t().ArrayNamen[1], "FELD");
    EXPECT_EQ(t().AufrufTiefe, 0);

    const std::string datei = LeseAlles(ordner.datei("Array1.tmp"));
    EXPECT_EQ(datei.size(), 127u);
    EXPECT_EQ(datei, "2003002" + std::string(120, '0'));

    ASSERT_EQ(t().HauptteilZeilenAnzahl, 6);
    ErwarteZeile(t().HauptteilZeile[1], "VOR", 105, 111);
    ErwarteZeile(t().HauptteilZeile[2], "IF ZAEHLER", 126, 137);
    ErwarteZeile(t().HauptteilZeile[3], ":MARKE", 141, 147);
    ErwarteZeile(t().HauptteilZeile[4], "ELSE", 149, 153);
    ErwarteZeile(t().HauptteilZeile[5], "LINKSDREHEN", 155, 166);
    ErwarteZeile(t().HauptteilZeile[6], "ENDIF", 168, 173);

    // The stored positions select the statement with its trailing blanks.
    ip.MarkiereText(t().HauptteilZeile[1].StartZeichen, t().HauptteilZeile[1].EndZeichen);
    EXPECT_EQ(p.substr(static_cast<std::size_t>(text.start), static_cast<std::size_t>(text.laenge)), "vor   ");

    // Without the last line break: 172 characters, ENDIF ends at 173.
    ASSERT_TRUE(Uebersetze(p.substr(0, 172)));
    ErwarteZeile(t().HauptteilZeile[6], "ENDIF", 168, 173);
}

TEST_F(ParserTest, BeispielZweiNameDoppelt) {
    EXPECT_FALSE(Uebersetze(Programm({":VARIABLEN", "x", "x", ":START"})));
    EXPECT_EQ(text.auswahlen.back(), std::make_pair(15, 1));
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0],
              (Meldung{"Der Name der Variable wird bereits von einer anderen Variable, Referenz, Array oder Funtion "
                       "benutzt.",
                       "Fehler"}));
    EXPECT_EQ(t().VariableAnzahl, 1);
}

TEST_F(ParserTest, BeispielDreiListenUeberZeilen) {
    ASSERT_TRUE(Uebersetze(Programm({"FUNCTION Dreh(", "  richtung)   ' Parameter auf der naechsten Zeile",
                                     "END FUNCTION", ":VARIABLEN", "a b    ' ergibt die Variable AB", "m(10,",
                                     "  5) n", ":START", "VOR"})));
    EXPECT_EQ(t().FunktionAnzahl, 1);
    EXPECT_EQ(t().FunktionName[1], "DREH");
    EXPECT_EQ(t().ParameterAnzahl[1], 1);
    EXPECT_EQ(t().ParameterName[1][1], "RICHTUNG");
    EXPECT_EQ(t().FunktionZeilenAnzahl[1], 0);
    EXPECT_EQ(t().VariableAnzahl, 2);
    EXPECT_EQ(t().VariableName[1], "AB");
    EXPECT_EQ(t().VariableName[2], "N");
    EXPECT_EQ(t().ArrayAnzahl, 1);
    EXPECT_EQ(t().ArrayNamen[1], "M");
    EXPECT_EQ(LeseAlles(ordner.datei("Array1.tmp")), "2010005" + std::string(660, '0'));
    ASSERT_EQ(t().HauptteilZeilenAnzahl, 1);
    EXPECT_EQ(t().HauptteilZeile[1].Text, "VOR");
}

// Lines that translate: where they stand and what the tables hold then.
struct Erfolgsfall {
    const char* name;
    std::string programm;
    std::function<void(const Programmtabellen&)> pruefe;
};

std::string Haupt(const std::string& zeile) { return V + ":START\r\n" + zeile + "\r\n"; }
std::string Dekl(const std::string& zeile) { return V + zeile + "\r\n:START\r\n"; }

TEST_F(ParserTest, Grenzfaelle) {
    auto hauptzeile = [](std::string erwartet) {
        return [erwartet](const Programmtabellen& t) {
            ASSERT_EQ(t.HauptteilZeilenAnzahl, 1);
            EXPECT_EQ(t.HauptteilZeile[1].Text, erwartet);
        };
    };
    auto variablen = [](std::vector<std::string> namen) {
        return [namen](const Programmtabellen& t) {
            ASSERT_EQ(t.VariableAnzahl, static_cast<int16_t>(namen.size()));
            for (std::size_t i = 0; i < namen.size(); ++i) EXPECT_EQ(t.VariableName[i + 1], namen[i]);
        };
    };
    auto keinHauptteil = [](const Programmtabellen& t) {
        EXPECT_EQ(t.HauptteilZeilenAnzahl, 0);
        EXPECT_EQ(t.VariableAnzahl, 0);
    };
    const std::vector<Erfolgsfall> faelle = {
        {"IF mit zwei Blanks", Haupt("IF  zaehler"), hauptzeile("IF ZAEHLER")},
        {"Doppelpunktzeile ohne Blanks", Haupt(":  marke  2"), hauptzeile(":MARKE2")},
        {"Tab trennt nicht", Haupt("IF\tx"), hauptzeile("IFX")},
        {"FUNCTION im Hauptteil", Haupt("FUNCTION f()"), hauptzeile("FUNCTION F()")},
        {":VARIABLEN im Hauptteil", Haupt(":VARIABLEN"), hauptzeile(":VARIABLEN")},
        {"Umlaut fällt weg", Dekl("Z\xE4hler"), variablen({"ZHLER"})},
        {"Zuweisung wird ein Name", Dekl("x = 5"), variablen({"X5"})},
        {"Arrayname nach Doppelpunkt",
         Dekl(":a1(0)"),
         [](const Programmtabellen& t) {
             ASSERT_EQ(t.ArrayAnzahl, 1);
             EXPECT_EQ(t.ArrayNamen[1], ":A1");
         }},
        {"Kleinschreibung kollidiert nicht doppelt", Dekl("abc"), variablen({"ABC"})},
        {"Array dann Variable",
         Dekl("m(10,5) n"),
         [](const Programmtabellen& t) {
             EXPECT_EQ(t.ArrayAnzahl, 1);
             EXPECT_EQ(t.ArrayNamen[1], "M");
             ASSERT_EQ(t.VariableAnzahl, 1);
             EXPECT_EQ(t.VariableName[1], "N");
         }},
        {"Referenzziel auf der nächsten Zeile",
         V + "x\r\nr>\r\nx\r\n:START\r\n",
         [](const Programmtabellen& t) {
             ASSERT_EQ(t.ReferenzAnzahl, 1);
             EXPECT_EQ(t.ReferenzName[1], "R");
             EXPECT_EQ(t.ReferenzVariable[1], 1);
         }},
        {":start kleingeschrieben", V + ":start\r\nvor\r\n", hauptzeile("VOR")},
        {":START vor :VARIABLEN fällt weg", ":START\r\nvor\r\n", keinHauptteil},
        {"beliebiger Text draußen", "hallo welt\r\nvor\r\n", keinHauptteil},
        {"leerer Text", "", keinHauptteil},
        {"kein :VARIABLEN", "vor\r\nIF 0\r\n", keinHauptteil},
        {"Kopf mit leerer Liste",
         "FUNCTION f()\r\nvor\r\nEND FUNCTION\r\n",
         [](const Programmtabellen& t) {
             ASSERT_EQ(t.FunktionAnzahl, 1);
             EXPECT_EQ(t.FunktionName[1], "F");
             EXPECT_EQ(t.ParameterAnzahl[1], 0);
             EXPECT_EQ(t.FunktionZeilenAnzahl[1], 1);
         }},
        {"Kopf ohne Liste, Rumpf folgt",
         "FUNCTION f\r\nvor\r\nEND  FUNCTION\r\n" + V,
         [](const Programmtabellen& t) {
             ASSERT_EQ(t.FunktionAnzahl, 1);
             EXPECT_EQ(t.ParameterAnzahl[1], 0);
             EXPECT_EQ(t.FunktionZeilenAnzahl[1], 1);
             EXPECT_EQ(t.FunktionZeile[1][1].Text, "VOR");
         }},
        {"zwei Köpfe mit gleichem Namen",
         "FUNCTION f\r\nEND FUNCTION\r\nFUNCTION f\r\nENDFUNCTION\r\n",
         [](const Programmtabellen& t) {
             ASSERT_EQ(t.FunktionAnzahl, 2);
             EXPECT_EQ(t.FunktionName[1], "F");
             EXPECT_EQ(t.FunktionName[2], "F");
         }},
        {"END_FUNCTION ist eine Rumpfzeile",
         "FUNCTION f\r\nEND_FUNCTION\r\n:VARIABLEN\r\n:START\r\nvor\r\n",
         [](const Programmtabellen& t) {
             ASSERT_EQ(t.FunktionAnzahl, 1);
             EXPECT_EQ(t.FunktionZeilenAnzahl[1], 4);
             EXPECT_EQ(t.FunktionZeile[1][1].Text, "END_FUNCTION");
             EXPECT_EQ(t.HauptteilZeilenAnzahl, 0);
         }},
        {"Parameter ohne Sonderzeichen, Parameter wie Variable",
         "FUNCTION f_1(a-b, x)\r\nEND FUNCTION\r\n" + V + "x\r\n",
         [](const Programmtabellen& t) {
             EXPECT_EQ(t.FunktionName[1], "F1");
             ASSERT_EQ(t.ParameterAnzahl[1], 2);
             EXPECT_EQ(t.ParameterName[1][1], "AB");
             EXPECT_EQ(t.ParameterName[1][2], "X");
             EXPECT_EQ(t.VariableName[1], "X");
         }},
        {"Kopfzeile endet nach FUNCTION-Blank",
         "FUNCTION \r\nabc\r\nEND FUNCTION\r\n",
         [](const Programmtabellen& t) {
             ASSERT_EQ(t.FunktionAnzahl, 1);
             EXPECT_EQ(t.FunktionName[1], "ABC");
         }},
        {"Leer- und Kommentarzeilen zählen nicht",
         V + ":START\r\n\r\n   \r\n' nur Kommentar\r\n`auch\r\nvor",
         [](const Programmtabellen& t) {
             ASSERT_EQ(t.HauptteilZeilenAnzahl, 1);
             EXPECT_EQ(t.HauptteilZeile[1].StartZeichen, 52);
             EXPECT_EQ(t.HauptteilZeile[1].EndZeichen, 55);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.gezeigt.clear();
        EXPECT_TRUE(Uebersetze(f.programm));
        EXPECT_TRUE(meldungen.gezeigt.empty());
        f.pruefe(t());
    }
}

TEST_F(ParserTest, ArrayNullErgibtVierzehnBytes) {
    ASSERT_TRUE(Uebersetze(Dekl("a(0)")));
    EXPECT_EQ(LeseAlles(ordner.datei("Array1.tmp")), "1000" + std::string(10, '0'));
}

// Failures: message, selected range (0-based start, length), counters.
struct Fehlerfall {
    const char* name;
    std::string programm;
    std::string meldung;
    std::pair<int32_t, int32_t> auswahl;
    std::function<void(const Programmtabellen&)> pruefe;
};

std::string Wiederholt(const std::string& teil, int n, int ab = 1) {
    std::string s;
    for (int i = ab; i < ab + n; ++i) {
        std::string z = teil;
        auto p = z.find('#');
        if (p != std::string::npos) z.replace(p, 1, std::to_string(i));
        s += z;
    }
    return s;
}

int32_t Pos(const std::string& s, const std::string& teil) { return static_cast<int32_t>(s.rfind(teil)); }

TEST_F(ParserTest, Fehler) {
    const std::string struktur = "Programmstruktur ungültig.";
    const std::string p101f = Wiederholt("FUNCTION f\r\nEND FUNCTION\r\n", 100) + "FUNCTION zuviel\r\n";
    const std::string p101fk = Wiederholt("FUNCTION f\r\nEND FUNCTION\r\n", 100) + "FUNCTION zuviel(a)\r\n";
    const std::string p101r = V + "v\r\n" + Wiederholt("r#>v\r\n", 101);
    const std::string p101v = V + Wiederholt("v#\r\n", 101);
    const std::string p1001k = "FUNCTION f\r\n" + Wiederholt("vor\r\n", 1001);
    const std::string p1001h = V + ":START\r\n" + Wiederholt("vor\r\n", 1001);
    const std::string p11p = "FUNCTION f(a,b,c,d,e,g,h,i,j,k,l)\r\n";

    const std::vector<Fehlerfall> faelle = {
        {"101. Funktion am Zeilenende", p101f, "Es können maximal nur 100 Funktionen erstellt werden.",
         {Pos(p101f, "zuviel"), 6},
         [](const Programmtabellen& t) { EXPECT_EQ(t.FunktionAnzahl, 101); }},
        {"101. Funktion an der Klammer", p101fk, "Es können maximal nur 100 Funktionen erstellt werden.",
         {Pos(p101fk, "zuviel"), 6},
         [](const Programmtabellen& t) { EXPECT_EQ(t.FunktionAnzahl, 101); }},
        {"leerer Parametername", "FUNCTION f(,a)\r\n", struktur, {11, 0},
         [](const Programmtabellen& t) {
             EXPECT_EQ(t.FunktionAnzahl, 1);
             EXPECT_EQ(t.ParameterAnzahl[1], 0);
         }},
        {"Parameter doppelt", "FUNCTION f(a,a)\r\n",
         "Der Name des Parameters wird bereits von einem anderen Parameter benutzt.", {13, 1},
         [](const Programmtabellen& t) { EXPECT_EQ(t.ParameterAnzahl[1], 1); }},
        {"11. Parameter", p11p, "Es können maximal nur 10 Parameter vordefiniert werden.", {31, 1},
         [](const Programmtabellen& t) { EXPECT_EQ(t.ParameterAnzahl[1], 11); }},
        {"Name beginnt mit Ziffer", Dekl("1x"), "Variablennamen dürfen nicht mit einer Zahl beginnen.", {12, 0},
         [](const Programmtabellen& t) { EXPECT_EQ(t.VariableAnzahl, 0); }},
        {"Referenzname belegt", V + "x\r\nx>x\r\n",
         "Der Name der Referenz wird bereits von einer anderen Variable, Referenz, Array oder Funtion benutzt.",
         {15, 1}, [](const Programmtabellen& t) { EXPECT_EQ(t.ReferenzAnzahl, 0); }},
        {"101. Referenz", p101r, "Es können maximal nur 100 Referenzen erstellt werden.", {Pos(p101r, "r101"), 4},
         [](const Programmtabellen& t) {
             EXPECT_EQ(t.ReferenzAnzahl, 101);
             EXPECT_EQ(t.ReferenzName[100], "R100");
         }},
        {"Arrayname belegt", V + "x\r\nx(1)\r\n",
         "Der Name des Arrays wird bereits von einer anderen Variable, Referenz, Array oder Funtion benutzt.",
         {15, 1}, [](const Programmtabellen& t) { EXPECT_EQ(t.ArrayAnzahl, 0); }},
        {"leerer Name vor Klammer belegt", V + "(0)\r\n(1)\r\n",
         "Der Name des Arrays wird bereits von einer anderen Variable, Referenz, Array oder Funtion benutzt.",
         {17, 0}, [](const Programmtabellen& t) { EXPECT_EQ(t.ArrayAnzahl, 1); }},
        {"leere Größe am Komma", Dekl("a(,1)"), struktur, {14, 0},
         [](const Programmtabellen& t) { EXPECT_EQ(t.ArrayAnzahl, 0); }},
        {"leere Klammern", Dekl("a()"), struktur, {14, 0},
         [](const Programmtabellen& t) { EXPECT_EQ(t.ArrayAnzahl, 0); }},
        {"Größe über 100", Dekl("a(101)"), "Eine Dimension eines Arrays kann maximal nur bis 100 gehen.", {14, 3},
         [](const Programmtabellen& t) { EXPECT_EQ(t.ArrayAnzahl, 0); }},
        {"sehr lange Größe", Dekl("a(" + std::string(40, '9') + ")"),
         "Eine Dimension eines Arrays kann maximal nur bis 100 gehen.", {14, 40}, nullptr},
        {"vierte Größe", Dekl("a(1,2,3,4)"), "Ein Array kann maximal nur 3 Dimensionen haben.", {20, 1},
         [](const Programmtabellen& t) { EXPECT_EQ(t.ArrayAnzahl, 0); }},
        {"vierte Größe über 100", Dekl("a(1,2,3,400)"), "Eine Dimension eines Arrays kann maximal nur bis 100 gehen.",
         {20, 3}, nullptr},
        {"1001. Rumpfzeile", p1001k, "Es können maximal nur 1000 Zeilen Code in einer Funktion stehen.", {5012, 3},
         [](const Programmtabellen& t) {
             EXPECT_EQ(t.FunktionZeilenAnzahl[1], 1001);
             EXPECT_EQ(t.FunktionZeile[1][1000].StartZeichen, 5008);
         }},
        {"fremde Doppelpunktzeile", Dekl(":ende"), struktur, {12, 5}, nullptr},
        {"Doppelpunktzeile mit Kommentar", V + ":ende ' x\r\n", struktur, {12, 6}, nullptr},
        {"101. Variable", p101v, "Es können maximal nur 100 Variablen deklariert werden.", {Pos(p101v, "v101"), 4},
         [](const Programmtabellen& t) {
             EXPECT_EQ(t.VariableAnzahl, 101);
             EXPECT_EQ(t.VariableName[100], "V100");
         }},
        {"Referenzziel fehlt", Dekl("r>y"), "Die angegebene Variable wurde nicht gefunden.", {14, 1},
         [](const Programmtabellen& t) {
             EXPECT_EQ(t.ReferenzAnzahl, 1);
             EXPECT_EQ(t.ReferenzVariable[1], 0);
         }},
        {"Referenz auf Referenz", V + "x\r\nr>x\r\ns>r\r\n", "Die angegebene Variable wurde nicht gefunden.",
         {22, 1}, nullptr},
        {"Referenzziel ohne Zeilenumbruch am Textende", V + "x\r\nr>y", "Die angegebene Variable wurde nicht gefunden.",
         {17, 1}, nullptr},
        {"1001. Hauptteilzeile", p1001h, "Es können maximal nur 1000 Zeilen Code in Haupteil stehen.", {5020, 3},
         [](const Programmtabellen& t) { EXPECT_EQ(t.HauptteilZeilenAnzahl, 1001); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.gezeigt.clear();
        text.auswahlen.clear();
        EXPECT_FALSE(Uebersetze(f.programm));
        ASSERT_EQ(meldungen.gezeigt.size(), 1u);
        EXPECT_EQ(meldungen.gezeigt[0], (Meldung{f.meldung, "Fehler"}));
        ASSERT_EQ(text.auswahlen.size(), 1u);
        EXPECT_EQ(text.auswahlen[0], f.auswahl);
        if (f.pruefe) f.pruefe(t());
    }
}

TEST_F(ParserTest, GrenzenGehenGeradeNoch) {
    EXPECT_TRUE(Uebersetze(V + ":START\r\n" + Wiederholt("vor\r\n", 1000) + "\r\n' Kommentar\r\n"));
    EXPECT_EQ(t().HauptteilZeilenAnzahl, 1000);
    EXPECT_TRUE(Uebersetze(V + Wiederholt("v#\r\n", 100) + ":START\r\n"));
    EXPECT_EQ(t().VariableAnzahl, 100);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(ParserTest, ZuruecksetzenMachtAltesUnerreichbar) {
    ASSERT_TRUE(Uebersetze(Dekl("x") + "vor\r\n"));
    ASSERT_TRUE(Uebersetze(""));
    EXPECT_EQ(t().VariableAnzahl, 0);
    EXPECT_EQ(t().HauptteilZeilenAnzahl, 0);
    EXPECT_TRUE(t().CheckName("X", 0));
}

TEST_F(ParserTest, FehlerNachArrayLaesstDateiStehen) {
    EXPECT_FALSE(Uebersetze(Dekl("a(1)\r\n1x")));
    EXPECT_EQ(t().ArrayAnzahl, 1);
    EXPECT_EQ(LeseAlles(ordner.datei("Array1.tmp")).size(), 24u);
}

TEST(MarkiereText, Bereiche) {
    Sprachumgebung u;
    struct Fall {
        int32_t s, e, start, laenge;
    } faelle[] = {
        {1, 1, 0, 0},    // the caret at the start
        {105, 111, 104, 6},
        {0, 12, 11, 0},  // nothing collected: caret before the faulty character
        {0, 0, 0, 0},    // never before the text
        {5, 3, 4, 0},    // never a negative length
    };
    for (const auto& f : faelle) {
        u.ip.MarkiereText(f.s, f.e);
        EXPECT_EQ(u.text.start, f.start) << f.s << "," << f.e;
        EXPECT_EQ(u.text.laenge, f.laenge) << f.s << "," << f.e;
    }
}

} // namespace
} // namespace rudo::test
