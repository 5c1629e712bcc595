// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text lines of rudo-pruefen: a message as it is shown, a program's
// result line, the summary of the class. Each is one line of output.
#include <iosfwd>
#include <string>

#include "Pruefung.h"

namespace rudo::pruefen {

// "Titel: Text", and for a parser error the place it marks on a line of
// its own.
void SchreibeMeldung(std::ostream& aus, const Meldung& m);

// "DATEI: Ziel erreicht", "DATEI: Ziel nicht erreicht", or for a file that
// could not be read (`grund` not empty) "DATEI: nicht lesbar (GRUND)".
void SchreibeErgebnis(std::ostream& aus, const std::string& name, const std::string& grund, bool erreicht);

// "N Programme, R erreicht, F nicht erreicht" and " (davon U nicht lesbar)".
void SchreibeZusammenfassung(std::ostream& aus, int anzahl, int erreicht, int nichtLesbar);

} // namespace rudo::pruefen
