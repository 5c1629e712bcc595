#pragma once
// What the system's windows share: twips for Form.Dat, the close mark of the
// three permanent windows, and the small dialog look of the panel and dialogs.
#include <QString>
#include <QWidget>
#include <cstdint>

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

// Moves a window to a position saved in Form.Dat (in pixels), unless the
// window would then show less than a title's worth of itself (32 x 16
// pixels) on every screen: a damaged or foreign Form.Dat must not hide a
// window for good (every exit would save the same place again). Partly
// outside the screen is fine. False when the window stayed where it was.
bool VerschiebeSichtbar(QWidget& fenster, int x, int y);

// The controls of the panel and the dialogs are laid out for 17-pixel rows:
// an 11-pixel font, and frames whose caption stands on the border line.
void KleineFensterart(QWidget& fenster, const QString& weitereRegeln = QString());

} // namespace rudo
