// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results as one JSON document (--json).
#include <string>

#include "Ergebnis.h"

namespace rudo::pruefen {

// The whole document, UTF-8, ended by a line break.
std::string JsonDokument(const Klassenergebnis& klasse);

} // namespace rudo::pruefen
