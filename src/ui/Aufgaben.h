#pragma once
// The folder of the tasks shipped with the program (examples/aufgaben/ in
// the source tree).
#include <QString>

namespace rudo {

// `aufgaben` beside the executable (the build tree, a copied folder), else
// <prefix>/share/rudo/aufgaben for an executable installed in <prefix>/bin;
// "" when neither exists. `programmOrdner` is the executable's folder.
QString AufgabenOrdner(const QString& programmOrdner);

} // namespace rudo
