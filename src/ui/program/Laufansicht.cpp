// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Laufansicht.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "ui/program/Programmtextfeld.h"

namespace rudo {

Laufansicht::Laufansicht(Programmtextfeld& feld) : QWidget(&feld), feld_(feld) {
    setObjectName(QStringLiteral("Laufansicht"));
    // The viewport's own background; a view that paints every pixel of
    // itself, so the viewport under it is not painted.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Laufansicht::Oeffnen(int anker, int position) {
    anker_ = anker;
    position_ = position;
    setGeometry(feld_.viewport()->geometry());
    Merken();
    show();
    raise();
    update();
}

void Laufansicht::Markieren(int anker, int position) {
    const QRect alt = Streifen(position_);
    anker_ = anker;
    position_ = position;
    const QRect neu = Streifen(position_);
    // Two neighbouring lines are one rectangle.
    if (!alt.isEmpty() && !neu.isEmpty() && alt.bottom() + 1 >= neu.top() && neu.bottom() + 1 >= alt.top()) {
        update(alt.united(neu));
    } else {
        if (!alt.isEmpty()) update(alt);
        if (!neu.isEmpty()) update(neu);
    }
}

void Laufansicht::Merken() {
    oben_ = feld_.firstVisibleBlock();
    obenY_ = feld_.contentOffset().y();
    waagrecht_ = feld_.horizontalScrollBar()->value();
}

void Laufansicht::Verschoben() {
    if (isHidden()) return;
    // Where the old top line lies now, against where it lay.
    int dy = height();
    if (oben_.isValid()) {
        const QRectF r = feld_.blockBoundingGeometry(oben_).translated(feld_.contentOffset());
        const qreal weg = r.top() - obenY_;
        if (std::abs(weg) < height()) dy = static_cast<int>(std::lround(weg));
    }
    const int dx = waagrecht_ - feld_.horizontalScrollBar()->value();
    Merken();
    if (std::abs(dy) >= height() || std::abs(dx) >= width()) update();
    else if (dx != 0 || dy != 0) scroll(dx, dy);
}

void Laufansicht::Neu() {
    if (isHidden()) return;
    setGeometry(feld_.viewport()->geometry());
    Merken();
    update();
}

QRect Laufansicht::Streifen(int position) const {
    const QTextBlock block = feld_.document()->findBlock(position);
    if (!block.isValid() || !block.isVisible()) return {};
    const QTextBlock oben = feld_.firstVisibleBlock();
    if (block.blockNumber() < oben.blockNumber()) return {};
    const QRectF r = feld_.blockBoundingGeometry(block).translated(feld_.contentOffset());
    if (r.top() >= height() || r.bottom() < 0) return {};
    const int y = static_cast<int>(std::floor(r.top()));
    return QRect(0, y, width(), static_cast<int>(std::ceil(r.bottom())) - y);
}

void Laufansicht::paintEvent(QPaintEvent* ereignis) {
    // As QPlainTextEdit::paintEvent paints a read-only box, with this view's
    // selection in the place of the cursor's.
    QPainter painter(this);
    QPointF versatz(feld_.contentOffset());
    QRect er = ereignis->rect();
    const QRect sicht = rect();
    QTextDocument* dokument = feld_.document();
    const qreal breiteste = dokument->documentLayout()->documentSize().width();
    painter.setBrushOrigin(versatz);
    const int rechts = static_cast<int>(versatz.x() + std::max<qreal>(sicht.width(), breiteste) -
                                        dokument->documentMargin() + feld_.cursorWidth());
    er.setRight(std::min(er.right(), rechts));
    painter.setClipRect(er);

    // The selection in the format the box gives its cursor's
    // (QWidgetTextControl::getPaintContext), after the extra selections.
    const QPalette farben = feld_.palette();
    const QPalette::ColorGroup gruppe = feld_.hasFocus() ? QPalette::Active : QPalette::Inactive;
    QList<QTextEdit::ExtraSelection> auswahlen = feld_.extraSelections();
    QTextEdit::ExtraSelection marke;
    marke.cursor = Programmtextfeld::Auswahlcursor(dokument, anker_, position_);
    marke.format.setBackground(farben.brush(gruppe, QPalette::Highlight));
    marke.format.setForeground(farben.brush(gruppe, QPalette::HighlightedText));
    QStyleOption option;
    option.initFrom(&feld_);
    if (feld_.style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, &feld_))
        marke.format.setProperty(QTextFormat::FullWidthSelection, true);
    if (marke.cursor.hasSelection()) auswahlen.append(marke);
    painter.setPen(farben.text().color());

    for (QTextBlock block = feld_.firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF r = feld_.blockBoundingRect(block).translated(versatz);
        if (!block.isVisible()) {
            versatz.ry() += r.height();
            continue;
        }
        if (r.bottom() >= er.top() && r.top() <= er.bottom()) {
            const QBrush hintergrund = block.blockFormat().background();
            if (hintergrund != Qt::NoBrush) {
                QRectF flaeche = r;
                flaeche.setWidth(std::max(r.width(), breiteste));
                painter.fillRect(flaeche, hintergrund);
            }
            QList<QTextLayout::FormatRange> bereiche;
            const int anfang = block.position(), laenge = block.length();
            for (const QTextEdit::ExtraSelection& a : auswahlen) {
                const int von = a.cursor.selectionStart() - anfang, bis = a.cursor.selectionEnd() - anfang;
                if (von < laenge && bis > 0 && bis > von) {
                    bereiche.append({von, bis - von, a.format});
                } else if (!a.cursor.hasSelection() && a.format.hasProperty(QTextFormat::FullWidthSelection) &&
                           block.contains(a.cursor.position())) {
                    const QTextLine l = block.layout()->lineForTextPosition(a.cursor.position() - anfang);
                    QTextLayout::FormatRange o{l.textStart(), l.textLength(), a.format};
                    if (o.start + o.length == laenge - 1) ++o.length;  // the line break too
                    bereiche.append(o);
                }
            }
            block.layout()->draw(&painter, versatz, bereiche, er);
        }
        versatz.ry() += r.height();
        if (versatz.y() > sicht.height()) break;
    }
}

} // namespace rudo
