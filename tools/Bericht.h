// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class report (--bericht): one self-contained HTML page.
#include <string>

#include "Ergebnis.h"

namespace rudo::pruefen {

// The page: the summary, then one row per program with its name, result,
// messages, steps and the picture of the room as the run left it (the PNG
// bytes in `Programmergebnis::bild`, embedded as a data URI). No script, no
// file beside it; every text escaped.
std::string BerichtHtml(const Klassenergebnis& klasse);

// `text` with &, <, >, " and ' as character references.
std::string HtmlText(const std::string& text);

} // namespace rudo::pruefen
