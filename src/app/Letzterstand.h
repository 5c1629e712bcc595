// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last-state files in Pfad: Form.Dat (window geometry), Last.Dat (the
// current room path, program path and speed), LastRaum.Dat and
// LastProgramm.Dat. They are read and written without any message; every
// write goes through a temporary file, so a failed write keeps the old file,
// and a file that is there but cannot be read is left as it is.
#include <cstdint>
#include <optional>
#include <string>

#include "app/Modul.h"

namespace rudo {

class Raum;

extern const std::string DateiForm;          // "Form.Dat"
extern const std::string DateiLast;          // "Last.Dat"
extern const std::string DateiLastRaum;      // "LastRaum.Dat"
extern const std::string DateiLastProgramm;  // "LastProgramm.Dat"

// Reads Form.Dat in `pfad` into `positionen`. False when the file is missing
// or cannot be read; then nothing changes. Otherwise all eleven members are
// set: a missing line, or a number that does not fit the member's width,
// gives 0, and so does a window state other than 0, 1 or 2.
bool LoadFormPositionen(const std::string& pfad, FensterPositionen& positionen);
// Eleven lines " 1665" / "-120", each ended by CR LF.
bool SaveFormPositionen(const std::string& pfad, const FensterPositionen& positionen);

// Three lines ended by CR LF: room path, program path, speed text. A value
// holding a CR would break the file's lines apart (and move a room path into
// the program line), so it is written as an empty line instead.
bool SaveLastDat(const std::string& pfad, const std::string& raumPfad,
                 const std::string& programmPfad, const std::string& speedText);

struct LastStand {
    std::string RaumPfad;      // "" when new or when its line is missing
    std::string ProgrammPfad;  // "" when new or when its line is missing
    // The speed to set; empty when the speed must stay as it is: its line is
    // missing, or its number lies outside 0..100 (which the speed bar
    // refuses). A missing Last.Dat gives 0.
    std::optional<int16_t> Geschwindigkeit;
};
LastStand LoadLastDat(const std::string& pfad);
// The start's reading of Last.Dat in modul.Pfad: the current room and
// program paths become modul's; the speed to set is returned (empty: keep).
std::optional<int16_t> LastDatUebernehmen(Modul& modul);

// What the last state is taken from: the windows, or the set-aside speed
// while edit mode has closed the control panel.
class Sitzungsquelle {
public:
    virtual ~Sitzungsquelle() = default;
    // The program text as Windows-1252 bytes, line breaks CR LF.
    virtual std::string ProgrammText() = 0;
    virtual Raum& AktuellerRaum() = 0;
    // The speed label's text, or the one set aside in edit mode.
    virtual std::string GeschwindigkeitText() = 0;
    virtual std::string RaumDatei() = 0;      // Tag of CDRaum
    virtual std::string ProgrammDatei() = 0;  // Tag of CDProgramm
};

// LastProgramm.Dat, LastRaum.Dat, then Last.Dat; nothing is reported. True
// when the room was written (run control keeps the room itself otherwise).
bool SaveSitzung(const std::string& pfad, Sitzungsquelle& quelle);

} // namespace rudo
