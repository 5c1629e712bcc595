// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text box's side of the one mapping between its positions and the
// parser's (grund/Textpositionen): the document's raw text
// (QTextDocument::toRawText, line breaks U+2029 and U+2028 for Shift+Enter)
// handed over as UTF-16, as the page's editor hands over its own.
#include <QString>
#include <string>

#include "grund/Textpositionen.h"

namespace rudo {

// The box's raw text as bytes; see ProgrammBytes in grund/Textpositionen.
std::string ProgrammBytes(const QString& rohtext, char ersatz = ZeichenOhne1252);

// Bytes from a program file or the last state as text for the box.
QString QtProgrammText(const std::string& bytes);

// The index of positions for the box's raw text.
Positionsindex QtPositionsindex(const QString& rohtext);

} // namespace rudo
