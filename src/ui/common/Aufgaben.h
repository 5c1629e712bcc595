// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder of the tasks shipped with the program (examples/aufgaben/ in
// the source tree).
#include <QString>

namespace rudo {

// `aufgaben` beside the executable (the build tree, a copied folder), else
// for an executable installed in <prefix>/bin <prefix>/share/rudo/aufgaben
// or, where the package puts the examples, <prefix>/share/rudo/examples/aufgaben;
// "" when none exists. `programmOrdner` is the executable's folder.
QString AufgabenOrdner(const QString& programmOrdner);

} // namespace rudo
