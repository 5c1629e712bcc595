// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "room/Raumbefehle.h"

namespace rudo {

void Raumbefehle::Neu() {
    // No question: unsaved changes are dropped.
    raum_.WegVerwerfen();
    raum_.m.LeererRaum();
    raum_.AllesZeichnen();
    datei_.clear();
    ShowCaption();
}

std::string Raumbefehle::Titel(const std::string& datei) {
    return Dateibefehle::Titel("RUDO", datei);
}

// Every change of the current file ends here, so the room's folder (where
// a next room is looked for) follows it too.
void Raumbefehle::ShowCaption() {
    raum_.Raumordner = OrdnerDerDatei(datei_);
    if (titelSetzen_) titelSetzen_(Titel(datei_));
}

} // namespace rudo
