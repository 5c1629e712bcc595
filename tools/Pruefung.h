// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless checker: the desktop program's own room, interpreter and run
// control, with the windows replaced by text output. Standard C++ only; the
// PNG picture is written elsewhere (PngDatei.h).
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "room/Raummodell.h"
#include "room/Raumbild.h"
#include "sprites/Bild.h"

namespace rudo::pruefen {

// The four sprites the checker draws with: the default sprites shipped with
// the build, compiled into the checker (so it needs no file beside it).
using Bilder = Raumbilder;
const Bilder& StandardBilder();

// The room as the main window shows it (room/Raumbild.h).
using rudo::Rasterbild;
using rudo::ZeichneRaum;

// The selection of a parser error as a line of the program text.
// Characters are counted from 1 within the line; `bis` is the last selected
// character (equal to `von` when only the caret stands there).
// At most LaengsterAuszug bytes of the selection are kept: a pupil's error
// may mark megabytes, and every output quotes it.
constexpr std::size_t LaengsterAuszug = 200;
struct Textstelle {
    int32_t zeile = 1;
    int32_t von = 1;
    int32_t bis = 1;
    std::string text;       // the selected bytes, the first LaengsterAuszug of them
    bool gekuerzt = false;  // the selection was longer than `text`
};
Textstelle StelleDerAuswahl(const std::string& programm, int32_t start, int32_t laenge);

// `text` (UTF-8, or a file name's bytes) for one line of output: line
// breaks and tabs as \n, \r, \t, the other control characters and every byte
// that is not part of valid UTF-8 as \xNN, the controls U+0080..U+009F and
// the bidirectional controls U+202A..U+202E, U+2066..U+2069 as \uXXXX, a
// backslash as \\. A name or message can then never start a line of its
// own, reorder the line, or pass for another one.
std::string Einzeilig(const std::string& text);

// `bytes` unchanged when they are valid UTF-8, else read as Windows-1252:
// a file name of any bytes as text.
std::string AlsUtf8(const std::string& bytes);

// A message as the desktop program would show it (UTF-8); a parser error
// also has the place it marks in the program text.
struct Meldung {
    std::string titel;
    std::string text;
    bool mitStelle = false;
    Textstelle stelle;  // its text: Windows-1252 bytes
};

struct Laufergebnis {
    bool erreicht = false;     // the goal message was shown
    bool abgebrochen = false;  // the step limit ended the run
    int32_t schritte = 0;      // ticks of the execution timer
    Raummodell ende;           // the room as it stood when the run ended
    std::vector<Meldung> meldungen;  // in the order shown, the step limit's last
};

// Runs programs one after the other in a private temporary folder that
// serves as the application folder (LastRaum.Dat and the array files live
// there); the folder is removed again by the destructor.
class Pruefer {
public:
    // Messages and protocol lines go to `aus`, one per line.
    explicit Pruefer(std::ostream& aus, int32_t schrittGrenze = 100000);
    ~Pruefer();
    Pruefer(const Pruefer&) = delete;
    Pruefer& operator=(const Pruefer&) = delete;

    // False when no temporary folder could be made; nothing can run then.
    bool Bereit() const;
    // The folder in use, ending in "/" (Windows-1252 bytes, here plain ASCII).
    const std::string& Pfad() const;

    // The folder of the room file the start room came from (Windows-1252,
    // ending in "/"): a next room not found as stored is looked for there.
    void SetzeRaumordner(const std::string& ordner);

    // Translates and runs `programm` (Windows-1252 bytes, lines ended by
    // CR LF) in `start`, as "Programmstart" does at full speed.
    Laufergebnis Pruefe(const Raummodell& start, const std::string& programm, bool protokoll);

private:
    struct Innen;
    std::unique_ptr<Innen> innen_;
};

} // namespace rudo::pruefen
