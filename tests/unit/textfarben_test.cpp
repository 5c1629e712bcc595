// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the program text, line by line: which bytes get which
// colour and which section the next line stands in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/Textfarben.h"

namespace rudo {

std::ostream& operator<<(std::ostream& os, const Farbstelle& s) {
    return os << '[' << s.von << ',' << s.bis << ")#" << static_cast<int>(s.farbe);
}

namespace {

constexpr auto A = Textfarbe::Abschnitt, B = Textfarbe::Befehl, V = Textfarbe::Verzweigung,
               K = Textfarbe::Kommentar, Z = Textfarbe::Zahl;

struct Fall {
    const char* zeile;
    int vorher;
    int nachher;
    std::vector<Farbstelle> stellen;
};

const Fall Faelle[] = {
    // Section marks, each only where it takes effect.
    {"", -1, Vorspann, {}},
    {":VARIABLEN", -1, Deklarationen, {{0, 10, A}}},
    {"  :variablen \t", Vorspann, Deklarationen, {{2, 12, A}}},
    {": VAR\tIABLEN", Vorspann, Deklarationen, {{0, 12, A}}},
    {":VARIABLEN x", Vorspann, Vorspann, {}},
    {":VARIABLE", Vorspann, Vorspann, {}},
    {":START", Vorspann, Vorspann, {}},
    {":VARIABLEN", Deklarationen, Deklarationen, {}},
    {":START", Deklarationen, Hauptteil, {{0, 6, A}}},
    {" : start ", Deklarationen, Hauptteil, {{1, 8, A}}},
    {":START", Hauptteil, Hauptteil, {}},
    {"FUNCTION Weg", Vorspann, Funktion, {{0, 8, A}}},
    {"  function x()", Vorspann, Funktion, {{2, 10, A}}},
    {"FUNCTION", Vorspann, Vorspann, {}},
    {"FUNCTION\tx", Vorspann, Vorspann, {}},
    {"FUNCTIONx y", Vorspann, Vorspann, {}},
    {"FUNCTION Weg", Hauptteil, Hauptteil, {}},
    {"END FUNCTION", Funktion, Vorspann, {{0, 12, A}}},
    {" end \t function  ", Funktion, Vorspann, {{1, 15, A}}},
    {"ENDFUNCTION", Funktion, Vorspann, {{0, 11, A}}},
    {"END FUNCTION x", Funktion, Funktion, {}},
    {"END FUNCTION", Hauptteil, Hauptteil, {}},
    // A section the text cannot have counts as no line before.
    {":VARIABLEN", 7, Deklarationen, {{0, 10, A}}},

    // Statements alone on their line, in the main part and in functions,
    // but not as names in the declarations.
    {"VOR", Hauptteil, Hauptteil, {{0, 3, B}}},
    {"  vor \t", Hauptteil, Hauptteil, {{2, 5, B}}},
    {"LinksDrehen", Funktion, Funktion, {{0, 11, B}}},
    {"RECHTSDREHEN", Hauptteil, Hauptteil, {{0, 12, B}}},
    {"UMDREHEN", Hauptteil, Hauptteil, {{0, 8, B}}},
    {"nimm_auf", Hauptteil, Hauptteil, {{0, 8, B}}},
    {"GIB_AB", Hauptteil, Hauptteil, {{0, 6, B}}},
    {"EXIT", Hauptteil, Hauptteil, {{0, 4, B}}},
    {"VOR", Deklarationen, Deklarationen, {}},
    {"VOR", Vorspann, Vorspann, {}},
    {"VORX", Hauptteil, Hauptteil, {}},
    {"VOR 2", Hauptteil, Hauptteil, {{4, 5, Z}}},
    {"x VOR", Hauptteil, Hauptteil, {}},
    {"VOR\xA0", Hauptteil, Hauptteil, {}},  // a no-break space is no blank

    // Branches: IF with something after spaces, ELSE and END IF alone.
    {"IF IstWand", Hauptteil, Hauptteil, {{0, 2, V}}},
    {"  if   a = 1", Funktion, Funktion, {{2, 4, V}, {11, 12, Z}}},
    {"IF", Hauptteil, Hauptteil, {}},
    {"IF   ", Hauptteil, Hauptteil, {}},
    {"IF\tx", Hauptteil, Hauptteil, {}},
    {"IFX y", Hauptteil, Hauptteil, {}},
    {"ELSE", Hauptteil, Hauptteil, {{0, 4, V}}},
    {" else ", Hauptteil, Hauptteil, {{1, 5, V}}},
    {"ELSE x", Hauptteil, Hauptteil, {}},
    {"END IF", Hauptteil, Hauptteil, {{0, 6, V}}},
    {"ENDIF", Funktion, Funktion, {{0, 5, V}}},
    {"end \t if ", Hauptteil, Hauptteil, {{0, 8, V}}},
    {"END IFX", Hauptteil, Hauptteil, {}},
    {"IF a", Deklarationen, Deklarationen, {}},

    // Comments run from ' or ` to the end of the line and hide what is in them.
    {"VOR ' geht 2", Hauptteil, Hauptteil, {{0, 3, B}, {4, 12, K}}},
    {"VOR'", Hauptteil, Hauptteil, {{0, 3, B}, {3, 4, K}}},
    {"`x ' y", Hauptteil, Hauptteil, {{0, 6, K}}},
    {"' :VARIABLEN", Vorspann, Vorspann, {{0, 12, K}}},
    {":VARIABLEN ' Kopf", Vorspann, Deklarationen, {{0, 10, A}, {11, 17, K}}},
    {":START'", Deklarationen, Hauptteil, {{0, 6, A}, {6, 7, K}}},
    {"END FUNCTION ` fertig", Funktion, Vorspann, {{0, 12, A}, {13, 21, K}}},
    {"IF ' x", Hauptteil, Hauptteil, {{3, 6, K}}},  // a comment is no condition

    // Numbers in every section: digits, perhaps a point and digits, no word
    // character right before or after.
    {"a[10]", Deklarationen, Deklarationen, {{2, 4, Z}}},
    {"x = 12", Vorspann, Vorspann, {{4, 6, Z}}},
    {"2.5 3. .4 1.2.3", Hauptteil, Hauptteil, {{0, 3, Z}, {4, 5, Z}, {8, 9, Z}, {10, 13, Z}, {14, 15, Z}}},
    {"a1 7_ 8x 9.5x 4.y _5", Hauptteil, Hauptteil, {{9, 10, Z}, {14, 15, Z}}},
    {"\xDF" "12 \xE9" "3", Hauptteil, Hauptteil, {{1, 3, Z}, {5, 6, Z}}},  // bytes above 127 are no letters
};

TEST(Textfarben, ZeilenUndAbschnitte) {
    for (const Fall& f : Faelle) {
        const Zeilenfarben farben = Textfarben(f.zeile, f.vorher);
        EXPECT_EQ(farben.abschnitt, f.nachher) << '"' << f.zeile << '"';
        EXPECT_EQ(farben.stellen, f.stellen) << '"' << f.zeile << '"';
        EXPECT_EQ(AbschnittNach(f.zeile, f.vorher), f.nachher) << '"' << f.zeile << '"';
    }
}

// A whole program, each line standing in the section the line before left.
TEST(Textfarben, ProgrammZeileFuerZeile) {
    const struct {
        const char* zeile;
        int abschnitt;
        std::vector<Farbstelle> stellen;
    } programm[] = {
        {"' Ein Weg", Vorspann, {{0, 9, K}}},
        {"FUNCTION Zwei", Funktion, {{0, 8, A}}},
        {"  VOR", Funktion, {{2, 5, B}}},
        {"END FUNCTION", Vorspann, {{0, 12, A}}},
        {":START", Vorspann, {}},
        {":VARIABLEN", Deklarationen, {{0, 10, A}}},
        {"VOR", Deklarationen, {}},
        {":START", Hauptteil, {{0, 6, A}}},
        {"IF IstWand", Hauptteil, {{0, 2, V}}},
        {"  LINKSDREHEN", Hauptteil, {{2, 13, B}}},
        {"END IF", Hauptteil, {{0, 6, V}}},
        {"END FUNCTION", Hauptteil, {}},
    };
    int vorher = -1;
    for (const auto& z : programm) {
        const Zeilenfarben farben = Textfarben(z.zeile, vorher);
        EXPECT_EQ(farben.abschnitt, z.abschnitt) << z.zeile;
        EXPECT_EQ(farben.stellen, z.stellen) << z.zeile;
        vorher = farben.abschnitt;
    }
}

} // namespace
} // namespace rudo
