// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The room with the operations that act on it: room files, robot actions and
// the goal test. Messages, redraws and the points label go through the
// interfaces given at construction.
#include <string>

#include "grund/Schnittstellen.h"
#include "room/Raummodell.h"
#include "room/Weg.h"

namespace rudo {

class Raum {
public:
    Raum(Meldungen& meldungen, RaumAnsicht& ansicht, Punkteanzeige& punkte)
        : meldungen_(meldungen), ansicht_(ansicht), punkte_(punkte) {}

    Raummodell m;
    // Mirrors the menu item `Editirmodus`: while on, loading a room does not
    // touch the (closed) control panel's points label.
    bool Editirmodus = false;
    // The folder of the room file the goal belongs to (Windows-1252, ending
    // in "/"; "" when there is none, as for a new room). A next room that
    // is not found as stored is looked for there.
    std::string Raumordner;

    // Room files (paths are Windows-1252 bytes).
    bool SaveRaum(const std::string& pfad);
    bool LoadRaum(const std::string& pfad);

    // Robot actions; refusals show their message and return false.
    bool RoboterVor();
    void RoboterDrehen(int16_t vierteldrehungen);
    bool RoboterNimmAuf();
    bool RoboterGibAb();

    // Goal test: true when the run must end (a message has been shown).
    bool CheckZiel();

    // Redraw all 400 cells in index order and every bar.
    void AllesZeichnen();

    // The way of the last run (see Weg): begun on the robot's cell when a
    // run starts, ended when it stops or leaves this room for a next one,
    // dropped when the room changes otherwise. The view hears of each change.
    const Weg& weg() const { return weg_; }
    void WegBeginnen();
    void WegBeenden();
    void WegVerwerfen();

    Meldungen& meldungen() { return meldungen_; }
    RaumAnsicht& ansicht() { return ansicht_; }
    Punkteanzeige& punkte() { return punkte_; }

private:
    Meldungen& meldungen_;
    RaumAnsicht& ansicht_;
    Punkteanzeige& punkte_;
    Weg weg_;
};

// The folder part of `pfad` with its "/", "./" for a bare name, "" for "".
std::string OrdnerDerDatei(const std::string& pfad);

// The file a next-room goal loads: the stored name `datei` (a relative one
// taken in `ordner`) when it exists, else the same bare name in `ordner`
// (after "/" or the original platform's "\"), else the stored name in
// `ordner`, which then fails to load. Without a folder, `datei` as it is.
std::string FindeFolgeraum(const std::string& datei, const std::string& ordner);

// The four checks of the goal dialog's OK, in order. Returns "" when all
// pass, else the message to show (title "Fehler"). The file is looked for as
// the goal's test looks for it (FindeFolgeraum in `ordner`), so a next room
// stored by a relative name beside its room passes.
std::string PruefeZielEingabe(bool ortAktiv, bool punkteAktiv, bool raumAktiv,
                              const std::string& datei, const std::string& ordner);

} // namespace rudo
