// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the program text as the learner types: section marks,
// statements, IF/ELSE/END IF, comments and numbers. One rule for every view
// of the text (the desktop's program window, the page's editor); a view only
// paints the ranges and keeps each line's section for the next line.
#include <cstddef>
#include <string_view>
#include <vector>

namespace rudo {

enum class Textfarbe { Abschnitt, Befehl, Verzweigung, Kommentar, Zahl };

// The part of the program a line stands in, carried from line to line as
// the parser goes. A view keeps it as a number; any other number (-1 for
// "no line before") counts as Vorspann.
enum Textabschnitt : int { Vorspann = 0, Funktion = 1, Deklarationen = 2, Hauptteil = 3 };

// The bytes from `von` up to (not including) `bis` of a line.
struct Farbstelle {
    std::size_t von = 0, bis = 0;
    Textfarbe farbe = Textfarbe::Abschnitt;
    bool operator==(const Farbstelle& o) const { return von == o.von && bis == o.bis && farbe == o.farbe; }
};

struct Zeilenfarben {
    int abschnitt = Vorspann;           // the section after the line
    std::vector<Farbstelle> stellen;  // by position, none empty, none overlapping
};

// One line's bytes (Windows-1252, without its line break), standing in the
// section `vorher` that the line before left.
Zeilenfarben Textfarben(std::string_view zeile, int vorher);
// Only the section after the line, for the lines no one sees.
int AbschnittNach(std::string_view zeile, int vorher);

} // namespace rudo
