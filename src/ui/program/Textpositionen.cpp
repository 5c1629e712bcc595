// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Textpositionen.h"

namespace rudo {

std::string ProgrammBytes(const QString& rohtext, char ersatz) {
    return ProgrammBytes(rohtext.toStdU16String(), ersatz);
}

QString QtProgrammText(const std::string& bytes) { return QString::fromStdU16String(ProgrammAusBytes(bytes)); }

Positionsindex QtPositionsindex(const QString& rohtext) { return Positionsindex(rohtext.toStdU16String()); }

} // namespace rudo
