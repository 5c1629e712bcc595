// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// rudo-pruefen: runs robot programs against a room without any window.
#include <iostream>
#include <string>
#include <vector>

#include "Befehlszeile.h"
#include "Signale.h"

int main(int argc, char** argv) {
    rudo::pruefen::SignaleAbfangen();
    std::vector<std::string> argumente(argv + 1, argv + argc);
    return rudo::pruefen::Hauptprogramm(argumente, std::cout, std::cerr);
}
