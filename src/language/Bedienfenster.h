// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the control panel window shows and does for run control. The Qt
// panel implements it; the tests replace it with a recording fake.
#include <cstdint>
#include <string>

namespace rudo {

enum class Bedienmodus { Leerlauf, Lauf, Einzelschritt, Handsteuerung };

// Enabled state of the panel's controls, of the main window and of the
// program text box in one mode.
struct Bedienfreigabe {
    bool Pfeile = false;    // nachoben, nachunten, nachlinks, nachrechts
    bool Command1 = false;  // "Programmstart"
    bool Command2 = false;  // "Programmstopp"
    bool Command3 = false;  // "Einzelschritt"
    bool Command4 = false;  // "nächster Befehl"
    bool Command5 = false;  // "Handsteuerung"
    bool Command6 = false;  // "Abbruch"
    bool Command7 = false;  // "nimm_auf"
    bool Command8 = false;  // "gib_ab"
    bool Hauptform = false;     // the main window accepts input
    bool TextGesperrt = false;  // the program text box is locked
    bool operator==(const Bedienfreigabe& o) const;
};

Bedienfreigabe FreigabeFuer(Bedienmodus modus);

class Bedienfenster {
public:
    virtual ~Bedienfenster() = default;
    // Enable/disable the controls, the main window and the text box lock.
    virtual void ZeigeModus(const Bedienfreigabe& freigabe) = 0;
    // Keep `text` as the program text box's copy (its Tag) from which
    // changes are undone while it is locked.
    virtual void SichereProgrammtext(const std::string& text) = 0;
    // Save the last state (program, room, paths and speed); true when the
    // room reached LastRaum.Dat, from which the stop puts it back.
    virtual bool SaveSitzung() = 0;
    // The speed bar HScroll1, 0..100.
    virtual int32_t Geschwindigkeit() = 0;
    // The speed label Label1.
    virtual void SetzeLabel1(const std::string& text) = 0;
    // (Re)start the execution timer with this interval; also used to change
    // the interval of a running timer.
    virtual void StarteTimer(int32_t millisekunden) = 0;
    virtual void StoppeTimer() = 0;
};

// A panel that shows nothing, keeps no timer and takes every session save
// as written; for translating without a window.
class StillesBedienfenster : public Bedienfenster {
public:
    void ZeigeModus(const Bedienfreigabe&) override {}
    void SichereProgrammtext(const std::string&) override {}
    bool SaveSitzung() override { return true; }
    int32_t Geschwindigkeit() override { return 0; }
    void SetzeLabel1(const std::string&) override {}
    void StarteTimer(int32_t) override {}
    void StoppeTimer() override {}
};

} // namespace rudo
