#pragma once
// The room with the operations that act on it: room files, robot actions and
// the goal test. Messages, redraws and the points label go through the
// interfaces given at construction.
#include <string>

#include "grund/Schnittstellen.h"
#include "room/Raum.h"

namespace rudo {

class Raum {
public:
    Raum(Meldungen& meldungen, RaumAnsicht& ansicht, Punkteanzeige& punkte)
        : meldungen_(meldungen), ansicht_(ansicht), punkte_(punkte) {}

    Raummodell m;
    // Mirrors the menu item `Editirmodus`: while on, loading a room does not
    // touch the (closed) control panel's points label.
    bool Editirmodus = false;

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

    Meldungen& meldungen() { return meldungen_; }
    RaumAnsicht& ansicht() { return ansicht_; }
    Punkteanzeige& punkte() { return punkte_; }

private:
    Meldungen& meldungen_;
    RaumAnsicht& ansicht_;
    Punkteanzeige& punkte_;
};

// The four checks of the goal dialog's OK, in order. Returns "" when all
// pass, else the message to show (title "Fehler").
std::string PruefeZielEingabe(bool ortAktiv, bool punkteAktiv, bool raumAktiv,
                              const std::string& datei);

} // namespace rudo
