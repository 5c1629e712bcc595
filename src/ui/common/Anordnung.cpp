// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Anordnung.h"

#include <algorithm>

namespace rudo {

namespace {

constexpr int Abstand = 8;                       // between two windows
constexpr int MindestBreite = 240, MindestHoehe = 160;  // a program window still worth typing in

QPoint Mitte(const QRect& frei, QSize gruppe) {
    return frei.topLeft() +
           QPoint((frei.width() - gruppe.width()) / 2, (frei.height() - gruppe.height()) / 2);
}

bool Brauchbar(QSize programm) {
    return programm.width() >= MindestBreite && programm.height() >= MindestHoehe;
}

} // namespace

Anordnung ErsteAnordnung(const QRect& frei, QSize h, QSize p, QSize b) {
    const int links = h.width() + Abstand;  // the program window's offset
    const int rechts = frei.width() - links;  // the width beside the main window
    // The program window's size with the panel below it, or right of it.
    const QSize unten(std::min(p.width(), rechts),
                      std::min(p.height(), frei.height() - Abstand - b.height()));
    const QSize daneben(std::min(p.width(), rechts - Abstand - b.width()),
                        std::min(p.height(), frei.height()));
    const bool hauptPasst = h.height() <= frei.height();
    const bool untenGeht = hauptPasst && Brauchbar(unten) && b.width() <= rechts;
    const bool danebenGeht = hauptPasst && Brauchbar(daneben) && b.height() <= frei.height();
    // Below, unless only beside it the program window keeps its full size
    // (a wide, low screen).
    if (untenGeht && !(danebenGeht && daneben == p && unten != p)) {
        const QSize gruppe(links + std::max(unten.width(), b.width()),
                           std::max(h.height(), unten.height() + Abstand + b.height()));
        const QPoint o = Mitte(frei, gruppe);
        return {QRect(o, h), QRect(o + QPoint(links, 0), unten),
                QRect(o + QPoint(links, unten.height() + Abstand), b)};
    }
    if (danebenGeht) {
        const QSize gruppe(links + daneben.width() + Abstand + b.width(),
                           std::max({h.height(), daneben.height(), b.height()}));
        const QPoint o = Mitte(frei, gruppe);
        return {QRect(o, h), QRect(o + QPoint(links, 0), daneben),
                QRect(o + QPoint(links + daneben.width() + Abstand, 0), b)};
    }
    // Too small for all three: the room in the top-left corner, the panel
    // beside it, below it or else in the bottom-right corner; the program
    // window right of the room, within the area, where the panel may cover it.
    Anordnung a;
    a.hauptform = QRect(frei.topLeft(), h);
    const int rechtsBuendig = frei.x() + frei.width() - b.width();
    if (frei.width() >= h.width() + b.width())
        a.bedienung = QRect(QPoint(rechtsBuendig, frei.y()), b);
    else if (frei.height() >= h.height() + b.height())
        a.bedienung = QRect(QPoint(frei.x(), frei.y() + h.height()), b);
    else
        a.bedienung = QRect(QPoint(rechtsBuendig, frei.y() + frei.height() - b.height()), b);
    const QSize programm(std::min(p.width(), std::max(MindestBreite, frei.width() - h.width())),
                         std::min(p.height(), frei.height()));
    a.programm = QRect(QPoint(std::min(frei.x() + h.width(),
                                       frei.x() + frei.width() - programm.width()),
                              frei.y()),
                       programm);
    return a;
}

} // namespace rudo
