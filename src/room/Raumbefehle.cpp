#include "room/Raumbefehle.h"

namespace rudo {

void Raumbefehle::Neu() {
    // No question: unsaved changes are dropped.
    raum_.m.LeererRaum();
    raum_.AllesZeichnen();
    datei_.clear();
    ShowCaption();
}

std::string Raumbefehle::Titel(const std::string& datei) {
    return Dateibefehle::Titel("RUDO", datei);
}

void Raumbefehle::ShowCaption() {
    if (titelSetzen_) titelSetzen_(Titel(datei_));
}

} // namespace rudo
