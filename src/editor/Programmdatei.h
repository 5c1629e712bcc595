// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program files (".programm" and LastProgramm.Dat): the program text as
// Windows-1252 bytes followed by one CR LF.
#include <string>

namespace rudo {

// Writes `text` and CR LF; an empty program is the two bytes CR LF. A failed
// write keeps the old file. False on any failure.
bool SaveProgramm(const std::string& datei, const std::string& text);

// Replaces `text` with the file's lines joined by CR LF. A line ends at CR,
// CR LF or the end of the file; a lone LF stays in its line. No break is
// added while the text is still empty, so empty lines at the start are
// dropped. False when the file cannot be read; `text` is then unchanged.
bool LoadProgramm(const std::string& datei, std::string& text);

} // namespace rudo
