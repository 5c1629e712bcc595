// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the system's windows share: twips for Form.Dat, the close mark of the
// three permanent windows, and the small dialog look of the panel and dialogs.
#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "grund/Schnittstellen.h"

namespace rudo {

// Form.Dat keeps positions and sizes in twips: 15 per pixel at 96 dpi.
constexpr int TwipsJePixel = 15;
int32_t InTwips(int pixel);
int AusTwips(int32_t twips);  // rounded, halves to even

// The close handler of the program window, the control panel and the edit
// palette: without the mark "1" (set by the exit or the edit-mode switch)
// the user's close is refused with the message. True when it may close.
bool SchliessenErlaubt(bool markiert, Meldungen& meldungen);

// A control of a designed window: made on `eltern` with its name and its
// place (x, y, width, height in pixels).
template <class T>
T* Control(QWidget* eltern, const char* name, int x, int y, int b, int h) {
    T* c = new T(eltern);
    c->setObjectName(QString::fromUtf8(name));
    c->setGeometry(x, y, b, h);
    return c;
}

// Form.Dat's places and the program window's size are those of the outer
// frame, title bar included. A window manager frames a window only after it
// is shown; before that, and where none runs, the frame is the window itself.
QMargins Rahmenraender(const QWidget& fenster);
QRect Aussenrahmen(const QWidget& fenster);
// Puts the outer frame at `aussen`, its size included.
void SetzeAussenrahmen(QWidget& fenster, const QRect& aussen);

// True when a window manager runs on the windows' X display.
bool FensterverwalterLaeuft();

// Runs `tun` once the window manager has framed every window of `fenster`
// (or after a second without a frame); at once where no window manager runs.
// A place applied before the frame is known moves the wrong rectangle: the
// window would creep by its frame's size at every start.
void NachRahmen(const std::vector<QWidget*>& fenster, std::function<void()> tun);
// Runs now what waits for the frame of `fenster` (the first window of a
// NachRahmen call): before a window records its place, the place it was
// meant to get must be applied.
void RahmenNichtAbwarten(QWidget& fenster);

// Moves a window's outer frame to a position saved in Form.Dat (in pixels), unless the
// window would then show less than a title's worth of itself (32 x 16
// pixels) on every screen: a damaged or foreign Form.Dat must not hide a
// window for good (every exit would save the same place again). Partly
// outside the screen is fine. False when the window stayed where it was.
bool VerschiebeSichtbar(QWidget& fenster, int x, int y);

// The controls of the panel and the dialogs are laid out for 17-pixel rows:
// an 11-pixel font, set on the window before its controls are made; their
// frames are Rahmen, whose caption stands on the border line.
void KleineFensterart(QWidget& fenster);

} // namespace rudo
