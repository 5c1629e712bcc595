// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interpreter of the robot language as the control panel hosts it:
// the program tables, the parser, the array files, value lookup, statement
// execution, the execution step and the panel's run control.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "grund/Schnittstellen.h"
#include "language/Bedienfenster.h"
#include "language/Programmtabellen.h"
#include "room/Raum.h"

namespace rudo {

class Interpreter {
public:
    // `pfad` is the application folder (Windows-1252 bytes, ending in "/"),
    // where the array files and LastRaum.Dat live.
    Interpreter(Raum& raum, Meldungen& meldungen, Programmtext& programmtext,
                Bedienfenster& fenster, std::string pfad);

    Programmtabellen& Tabellen() { return *tab_; }
    const Programmtabellen& Tabellen() const { return *tab_; }

    // --- Parser -----------------------------------------------------------
    // Translates the whole program text into the tables and creates the
    // array files. False after an error, which has been selected and shown.
    bool Auslesen();
    // Selects the characters startZeichen .. endZeichen - 1 (1-based) of the
    // program text.
    void MarkiereText(int32_t startZeichen, int32_t endZeichen);

    // --- Array files -------------------------------------------------------
    bool NewArray(const std::string& arrayName, int16_t dimensionen, int16_t dimension1,
                  int16_t dimension2, int16_t dimension3);
    void KillTempFiles();
    // Pfad + "Array" + n + ".tmp".
    std::string ArrayDatei(int32_t n) const;

    // --- Values and statements --------------------------------------------
    int32_t GetWert(std::string text, bool& fehler);
    int32_t GetOneWert(const std::string& text, bool& fehler);
    // Executes one stored line; false when the run must stop (a message
    // has been shown).
    bool ExecuteCommand(const std::string& text);

    // --- Execution step ------------------------------------------------------
    // The number of the next main-part line (the execution timer's Tag).
    int32_t TimerTag = 1;
    // What the last step did: -1 stopped, 0 a line, 1 an IF passed over in
    // skip mode, 2 ELSE, 3 ENDIF.
    int16_t SchrittArt = 0;
    // The next step only passes over its line.
    bool Ueberspringen = false;

    // One step, as the skip loops run it.
    void Ausfuehrungsschritt();
    // A tick of the execution timer: one step, unless a step (or one of its
    // message boxes) is still running or no timed run is active.
    void TimerTick();

    // --- Panel modes and buttons ---------------------------------------------
    Bedienmodus Modus() const { return modus_; }

    void Programmstart();
    void Einzelschritt();
    void Handsteuerung();
    void Programmstopp();
    void TextSichern();
    // The room as it stands now is what the next stop puts back (leaving
    // edit mode stops the panel: the room drawn there must not be lost).
    void RaumBehalten();
    void SetAusfuehrungTimer();
    // 1000 - 9.9 x speed milliseconds, halves to the even neighbour.
    static int32_t TimerIntervall(int32_t geschwindigkeit);

    void Command1();  // "Programmstart"
    void Command2();  // "Programmstopp": stop and delete the array files
    void Command3();  // "Einzelschritt"
    void Command4();  // "nächster Befehl"
    void Command5();  // "Handsteuerung"
    void Command6();  // "Abbruch": stop, array files kept
    void Command7();  // "nimm_auf"
    void Command8();  // "gib_ab"
    void Nachoben() { Pfeil(1); }
    void Nachrechts() { Pfeil(2); }
    void Nachunten() { Pfeil(3); }
    void Nachlinks() { Pfeil(4); }
    void HScroll1Geaendert(int32_t wert);

private:
    void Pfeil(int16_t richtung);
    void ZielTestNachHandlung();
    void SetzeModus(Bedienmodus modus);
    void SitzungSichern();
    bool Ueberspringe(bool bisElse);
    bool Fehler(const std::string& meldung, int32_t startZeichen, int32_t endZeichen);

    Raum& raum_;
    Meldungen& meldungen_;
    Programmtext& programmtext_;
    Bedienfenster& fenster_;
    std::string pfad_;
    std::unique_ptr<Programmtabellen> tab_;

    Bedienmodus modus_ = Bedienmodus::Leerlauf;
    bool timerAktiv_ = false;
    bool imSchritt_ = false;
    // Counts every Programmstopp, so a loop sees whether the run was stopped
    // during a step it ran.
    uint32_t stopps_ = 0;
    // The room at the last start whose session save could not write
    // LastRaum.Dat: the stop puts this back instead of an older file.
    std::optional<Raummodell> startRaum_;
    // The room's folder at the start of a run: a next room loaded during the
    // run moves it, the stop puts it back with the room.
    std::optional<std::string> startOrdner_;
};

} // namespace rudo
