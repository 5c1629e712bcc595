// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pace of the pictures during a timed run. The widgets a step changes
// (the run view over the program text, the text box's scroll bars, the
// room) hand their repaint in here instead of calling update() at once.
// While a timed run is on, the repaints of the steps within one frame of
// the screen go out together, with what the latest step left: a 10 ms
// tick is faster than a screen shows, and a machine that falls behind its
// ticks catches up without drawing each of them. Outside a timed run, and
// when a message shows or the run stops, every repaint goes out at once.
#include <QElapsedTimer>
#include <QPointer>
#include <vector>

class QTimer;

namespace rudo {

// A widget whose repaint can wait for the next frame.
class Nachmaler {
public:
    // Asks for the repaint of what changed since it last did (update()).
    virtual void Nachmalen() = 0;

protected:
    Nachmaler() = default;
    Nachmaler(const Nachmaler&) = delete;
    Nachmaler& operator=(const Nachmaler&) = delete;
    virtual ~Nachmaler();  // leaves the queue of the waiting ones
    bool Wartet() const { return wartet_; }

private:
    friend class Bildtakt;
    bool wartet_ = false;
};

class Bildtakt {
public:
    // One per program: the windows of a run share the screen's frames.
    static Bildtakt& Instanz();

    // A frame of a 60 Hz screen, in milliseconds.
    static constexpr int Bildabstand = 16;
    // The frame in use (a test sets a long one, so that no frame passes).
    void SetzeBildabstand(int ms) { bildabstand_ = ms; }

    // On while a timed run ticks every `taktMs`; off shows what waits.
    void SetzeGedrosselt(bool an, int taktMs = 0);
    bool Gedrosselt() const { return gedrosselt_; }

    // A tick's step begins and ends: what its step changes goes out at its
    // end when a frame has passed since the last repaint, else at the next
    // frame (or with the first step after it).
    void SchrittBeginnt();
    void SchrittEndet();

    // `maler` has something to show: outside a timed run at once, within
    // one with the next frame.
    void Melden(Nachmaler& maler);
    // Everything that waits goes out now.
    void Jetzt();

private:
    Bildtakt() = default;
    friend class Nachmaler;
    void Vergessen(Nachmaler& maler);
    void Wecken();  // the clock set for the next frame

    bool gedrosselt_ = false;
    bool imSchritt_ = false;
    bool frei_ = true;       // this step's repaints go out at its end
    int bildabstand_ = Bildabstand;
    int taktMs_ = 0;
    QElapsedTimer letztes_;  // since the last repaint
    std::vector<Nachmaler*> warten_;
    QPointer<QTimer> wecker_;
};

} // namespace rudo
