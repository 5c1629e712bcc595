// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Programmbefehle.h"

#include "editor/Programmdatei.h"

namespace rudo {

void Programmbefehle::Neu() {
    // No question: the old text is dropped.
    anbindung_.textSetzen(std::string());
    datei_.clear();
    ShowCaption();
}

bool Programmbefehle::Lade(const std::string& pfad) {
    // The file is read whole or not at all: on failure the text stays as it was.
    std::string text;
    if (!LoadProgramm(pfad, text)) return false;
    anbindung_.textSetzen(text);
    return true;
}

bool Programmbefehle::Speichere(const std::string& pfad) {
    return SaveProgramm(pfad, anbindung_.textLesen());
}

std::string Programmbefehle::Titel(const std::string& datei) {
    return Dateibefehle::Titel("Editor", datei);
}

void Programmbefehle::ShowCaption() {
    if (anbindung_.titelSetzen) anbindung_.titelSetzen(Titel(datei_));
}

} // namespace rudo
