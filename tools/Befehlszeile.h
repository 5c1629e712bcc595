// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of rudo-pruefen.
#include <iosfwd>
#include <string>
#include <vector>

namespace rudo::pruefen {

// The whole command line (without the program's name): writes messages and
// results to `aus`, usage errors and unreadable files to `fehler`; returns
// the exit status (0 all reached, 1 any not reached, 2 usage or file error,
// 3 the picture or the report could not be written after all the runs).
int Hauptprogramm(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

} // namespace rudo::pruefen
