// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The narrow interfaces through which the core reaches the windows.
// src/ui implements them with Qt; the tests replace them with fakes.
// Texts handed to these interfaces are UTF-8 (converted from Windows-1252
// at the edge where they came from a file); paths are Windows-1252 bytes.
#include <cstdint>
#include <string>

namespace rudo {

// Modal message boxes.
class Meldungen {
public:
    virtual ~Meldungen() = default;
    // A box with the single button OK; returns when the user closed it.
    virtual void Zeige(const std::string& text, const std::string& titel) = 0;
    // A box with the buttons Ja and Nein; true for Ja.
    virtual bool FrageJaNein(const std::string& text, const std::string& titel) = 0;
};

enum class Balken { LinksRechts, ObenUnten };

// The room on screen. The view reads the room model itself; the core only
// says what changed.
class RaumAnsicht {
public:
    virtual ~RaumAnsicht() = default;
    // Paint cell `index` (0..399) from the model ("Paint of Feld").
    virtual void FeldZeichnen(int index) = 0;
    // Bar `index` (0..379) of the given array now shows its wall flag.
    virtual void BalkenZeichnen(Balken art, int index) = 0;
    // The way of the last run changed (begun, ended or dropped); a view
    // that does not show it ignores this.
    virtual void WegZeichnen() {}
};

// The control panel's points label `Label3`.
class Punkteanzeige {
public:
    virtual ~Punkteanzeige() = default;
    virtual void SetzeLabel3(const std::string& text) = 0;
};

// The platform's open/save dialog. On success `pfad` holds the chosen full
// path (Windows-1252 bytes) and the result is true; a cancel or any failure
// gives false and leaves `pfad` alone.
class Dateidialog {
public:
    virtual ~Dateidialog() = default;
    virtual bool ShowOpen(std::string& pfad) = 0;
    virtual bool ShowSave(std::string& pfad) = 0;
};

// The program window's text box as the parser and the run see it.
// The text is Windows-1252 bytes, one byte per character, every line break
// the two bytes CR LF; offsets count those bytes.
class Programmtext {
public:
    virtual ~Programmtext() = default;
    virtual std::string Text() = 0;
    // Select `laenge` characters from the 0-based offset `start`
    // (laenge 0: only the caret at `start`).
    virtual void Auswahl(int32_t start, int32_t laenge) = 0;
};

// The room's windows where there is no display (the checker, benchmarks,
// fuzzing): messages go nowhere, questions are answered Nein, nothing is drawn.
class StilleRaumfenster : public Meldungen, public RaumAnsicht, public Punkteanzeige {
public:
    void Zeige(const std::string&, const std::string&) override {}
    bool FrageJaNein(const std::string&, const std::string&) override { return false; }
    void FeldZeichnen(int) override {}
    void BalkenZeichnen(Balken, int) override {}
    void SetzeLabel3(const std::string&) override {}
};

} // namespace rudo
