// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parser's worked examples as the program window's tests type them: one
// text line an entry, each ended by a line break.

namespace rudo::test {

// Worked example 1: 14 lines.
inline const char* const Beispiel1[] = {
    "FUNCTION Links(a, b)", "  linksdrehen", "END FUNCTION", ":VARIABLEN", "zaehler",
    "Z>zaehler", "feld(3,2)", ":START", "  vor   ' ein Schritt", "IF  zaehler", "  :marke",
    "ELSE", "linksdrehen", "ENDIF",
};

// Worked example 2: a variable declared twice.
inline const char* const Beispiel2[] = {":VARIABLEN", "x", "x", ":START"};

} // namespace rudo::test
