// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Meldungsort.h"

#include <algorithm>
#include <array>

namespace rudo {

namespace {

int Klemme(int wert, int von, int bis) { return std::max(von, std::min(wert, bis)); }

QPoint InDenSchirm(QPoint ort, const QRect& schirm, const QSize& box) {
    return {Klemme(ort.x(), schirm.left(), schirm.right() + 1 - box.width()),
            Klemme(ort.y(), schirm.top(), schirm.bottom() + 1 - box.height())};
}

long long Abstand2(QPoint a, QPoint b) {
    const long long dx = a.x() - b.x(), dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

} // namespace

QPoint MeldungsOrt(const QRect& schirm, const QRect& fenster, const QRect& rudo, const QSize& box) {
    // Beside the window, on the side with more room, level with RUDO.
    const int links = fenster.left() - schirm.left(), rechts = schirm.right() - fenster.right();
    if (std::max(links, rechts) >= box.width()) {
        const int x = rechts >= links ? fenster.right() + 1 : fenster.left() - box.width();
        return InDenSchirm({x, rudo.center().y() - box.height() / 2}, schirm, box);
    }
    // Above or below it, level with RUDO across.
    const int oben = fenster.top() - schirm.top(), unten = schirm.bottom() - fenster.bottom();
    if (std::max(oben, unten) >= box.height()) {
        const int y = unten >= oben ? fenster.bottom() + 1 : fenster.top() - box.height();
        return InDenSchirm({rudo.center().x() - box.width() / 2, y}, schirm, box);
    }
    // Over the room: the corner of the window farthest from RUDO, among
    // those that leave his cell free (any corner when none does).
    const std::array<QPoint, 4> ecken{fenster.topLeft(), QPoint(fenster.right() + 1 - box.width(), fenster.top()),
                                      QPoint(fenster.left(), fenster.bottom() + 1 - box.height()),
                                      QPoint(fenster.right() + 1 - box.width(), fenster.bottom() + 1 - box.height())};
    QPoint bester = InDenSchirm(ecken[0], schirm, box);
    bool besterFrei = false;
    long long besterAbstand = -1;
    for (const QPoint& ecke : ecken) {
        const QPoint ort = InDenSchirm(ecke, schirm, box);
        const QRect r(ort, box);
        const bool frei = !r.intersects(rudo);
        const long long abstand = Abstand2(r.center(), rudo.center());
        if ((frei && !besterFrei) || (frei == besterFrei && abstand > besterAbstand)) {
            bester = ort;
            besterFrei = frei;
            besterAbstand = abstand;
        }
    }
    return bester;
}

} // namespace rudo
