// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results as one JSON document (--json), written piece by piece: each
// program's object as soon as its run has ended, so that nothing of it
// needs to be kept.
#include <iosfwd>
#include <string>

#include "Ergebnis.h"

namespace rudo::pruefen {

class JsonAusgabe {
public:
    // Writes the document's head with the room file's name.
    JsonAusgabe(std::ostream& aus, const std::string& raum);
    void Programm(const Programmergebnis& p);
    // The summary and the document's end, ended by a line break.
    void Ende(const Zaehlung& z);

private:
    std::ostream& aus_;
    bool erstes_ = true;
};

// The whole document at once (UTF-8, ended by a line break).
std::string JsonDokument(const Klassenergebnis& klasse);

} // namespace rudo::pruefen
