// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application state that belongs to no single window: the application
// directory, the saved window geometry, the sprites and the exchange with the
// sprite editor, and the current file paths. The application owns one
// instance; tests make their own.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "grund/Schnittstellen.h"
#include "sprites/Bild.h"

namespace rudo {

// Pfad as the system keeps it: the directory with a trailing "/", a root
// ("/") unchanged.
std::string PfadAusVerzeichnis(const std::string& verzeichnis);

// Window geometry in twips, in the order of the lines of Form.Dat.
struct FensterPositionen {
    int32_t HauptformLeft = 0;
    int32_t HauptformTop = 0;
    int32_t ProgrammLeft = 0;
    int32_t ProgrammTop = 0;
    int32_t ProgrammWidth = 0;
    int32_t ProgrammHeight = 0;
    int16_t ProgrammWindowState = 0;  // 0 normal, 1 minimised, 2 maximised
    int32_t BedienungLeft = 0;
    int32_t BedienungTop = 0;
    int32_t EditorBedienungLeft = 0;
    int32_t EditorBedienungTop = 0;
};

struct Modul {
    std::string Pfad;  // ends in "/"
    FensterPositionen Positionen;

    Bild BildRoboter{};
    Bild BildPunkt{};
    Bild BildTuer1{};
    Bild BildTuer2{};
    Bild BildEditor{};  // the sprite editor's working copy
    bool EditorGespeichert = false;
    std::string EditorTitel;

    // Full paths of the current room and program file ("" while new): the
    // Tag of the file dialogs CDRaum and CDProgramm.
    std::string RaumDatei;
    std::string ProgrammDatei;

    std::string Datei(const std::string& name) const { return Pfad + name; }
};

// True when a file can be written in `pfad`, read back unchanged and
// deleted again. A file that reads back differently is left in place.
bool CheckSchreibzugriff(const std::string& pfad);

// One sprite as the start-up loads it and the sprite editor edits it.
struct BildEintrag {
    Bild Modul::*bild;
    const std::string& datei;    // bare file name in Pfad
    const char* fehltMeldung;    // shown (title "Fehler") when the file is missing
    const char* editorTitel;     // the sprite editor's title
};

// Robot, point, door 1, door 2: the order of the start-up.
const std::array<BildEintrag, 4>& BildTabelle();

// The end of a sprite's edit operation, once the editor has closed and
// filled BildEditor and EditorGespeichert: when saved, the sprite file in
// Pfad is written from BildEditor and the sprite takes the picture. A file
// that cannot be written keeps the old picture, in memory and on disk, and
// shows a message. True when saved and written.
bool BildSpeichern(const BildEintrag& eintrag, Modul& modul, Meldungen& meldungen);

// The start-up's sprite step: each file that exists is read into its sprite;
// for a missing one its message is shown and `bearbeite` is called (the
// sprite editor, which writes the file and the sprite when the user saves).
// False as soon as `bearbeite` returns false: the program must end.
bool LadeBilder(Modul& modul, Meldungen& meldungen,
                const std::function<bool(const BildEintrag&)>& bearbeite);

} // namespace rudo
