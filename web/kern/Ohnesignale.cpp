// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The checker in a browser's worker: no signal can end it (the page ends a
// worker whole, its file system with it), so the folder is only recorded.
#include <string>

#include "Signale.h"

namespace rudo::pruefen {

namespace {
std::string& Ordner() {
    static std::string ordner;
    return ordner;
}
} // namespace

void SignaleAbfangen() {}
void OrdnerBeiSignal(const std::string& ordner) { Ordner() = ordner; }
std::string OrdnerBeiSignal() { return Ordner(); }

} // namespace rudo::pruefen
