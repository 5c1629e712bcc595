// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a check of a class found, for the outputs that come after the runs
// (the JSON document, the class report).
#include <string>
#include <vector>

#include "Pruefung.h"

namespace rudo::pruefen {

struct Programmergebnis {
    std::string name;   // the file's name without its folder, as the file system has it
    std::string grund;  // why it could not be read; "" when it was read and run
    Laufergebnis lauf;  // the run, when it was read
    std::string bild;   // PNG bytes of the room at the end (for the report only)
};

struct Klassenergebnis {
    std::string raum;  // the room file's name without its folder
    std::vector<Programmergebnis> programme;
    int erreicht = 0;
    int nichtLesbar = 0;
    int anzahl() const { return static_cast<int>(programme.size()); }
    int nichtErreicht() const { return anzahl() - erreicht; }
};

} // namespace rudo::pruefen
