// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of the one RUDO on the page that entry points beside the
// start's (edit mode, the goal dialog, the sprite editor) work on.
#include <cstdint>
#include <functional>

#include "app/Modul.h"
#include "grund/Schnittstellen.h"
#include "language/Interpreter.h"
#include "room/Raumbild.h"
#include "room/Raum.h"
#include "room/Zellmaler.h"

namespace rudo::seite {

struct Seitenteile {
    Modul& modul;
    Raum& raum;
    Interpreter& interpreter;
    Meldungen& meldungen;
    Zellmaler& maler;       // the canvas
    Raumbilder& bilder;     // the sprites the canvas draws with
    Dateidialog& commonDialog1;  // the goal dialog's open dialog for a room file
    std::function<std::string()> geschwindigkeitText;  // the panel's Label1
    std::function<void(int32_t)> geschwindigkeit;      // the speed bar set
};

// nullptr until the page has started.
Seitenteile* Teile();

} // namespace rudo::seite
