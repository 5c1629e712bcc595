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
    anker_ = gezeigtAnker_ = anker;
    position_ = gezeigtPosition_ = position;
    setGeometry(feld_.viewport()->geometry());
    Merken();
    format_ = Markenformat();
    Vorhalten(true);
    show();
    raise();
    update();
    // The viewport under the view neither scrolls nor paints while it is
    // covered; it is painted again when the view goes.
    feld_.viewport()->setUpdatesEnabled(false);
}

void Laufansicht::Schliessen() {
    feld_.viewport()->setUpdatesEnabled(true);
    hide();
    Vorhalten(false);
}

void Laufansicht::Vorhalten(bool an) {
    // While the view is open every line keeps its shaped glyphs: a line is
    // shaped when it is first laid out, not again each time it is measured
    // or drawn.
    for (QTextBlock b = feld_.document()->begin(); b.isValid(); b = b.next())
        if (QTextLayout* l = b.layout()) l->setCacheEnabled(an);
}

void Laufansicht::Markieren(int anker, int position) {
    anker_ = anker;
    position_ = position;
    Bildtakt::Instanz().Melden(*this);
}

void Laufansicht::Merken() {
    oben_ = feld_.firstVisibleBlock();
    versatz_ = feld_.contentOffset();
    waagrecht_ = feld_.horizontalScrollBar()->value();
    breiteste_ = feld_.document()->documentLayout()->documentSize().width();
}

void Laufansicht::Verschoben() {
    if (isHidden()) return;
    Bildtakt::Instanz().Melden(*this);
}

void Laufansicht::Nachmalen() {
    if (isHidden()) return;
    // Where the top line shown lies now, against where it lay.
    int dy = height();
    if (oben_.isValid()) {
        const QRectF r = feld_.blockBoundingGeometry(oben_).translated(feld_.contentOffset());
        const qreal weg = r.top() - versatz_.y();
        if (std::abs(weg) < height()) dy = static_cast<int>(std::lround(weg));
    }
    const int dx = waagrecht_ - feld_.horizontalScrollBar()->value();
    const qreal breiteste = breiteste_;
    Merken();
    // A text grown wider than the view's right edge shows more of its lines.
    const bool alles = std::abs(dy) >= height() || std::abs(dx) >= width() ||
                       (breiteste_ != breiteste && std::max(breiteste, breiteste_) > width());
    if (alles) update();
    else if (dx != 0 || dy != 0) scroll(dx, dy);
    // The line numbers beside follow what the view shows.
    if (feld_.nummernAn_ && dy != 0) {
        if (alles || std::abs(dy) >= feld_.nummern_->height()) feld_.nummern_->update();
        else feld_.nummern_->scroll(0, dy);
    }
    if (anker_ == gezeigtAnker_ && position_ == gezeigtPosition_) return;
    const QRect alt = Streifen(gezeigtPosition_);
    gezeigtAnker_ = anker_;
    gezeigtPosition_ = position_;
    if (alles) return;
    const QRect neu = Streifen(position_);
    // Two neighbouring lines are one rectangle.
    if (!alt.isEmpty() && !neu.isEmpty() && alt.bottom() + 1 >= neu.top() && neu.bottom() + 1 >= alt.top()) {
        update(alt.united(neu));
    } else {
        if (!alt.isEmpty()) update(alt);
        if (!neu.isEmpty()) update(neu);
    }
}

void Laufansicht::Neu() {
    if (isHidden()) return;
    Vorhalten(true);  // the lines may be new
    setGeometry(feld_.viewport()->geometry());
    Merken();
    gezeigtAnker_ = anker_;
    gezeigtPosition_ = position_;
    format_ = Markenformat();
    update();
    if (feld_.nummernAn_) feld_.nummern_->update();
}

QTextCharFormat Laufansicht::Markenformat() const {
    // As QWidgetTextControl::getPaintContext formats the cursor's selection.
    const QPalette farben = feld_.palette();
    const QPalette::ColorGroup gruppe = feld_.hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat f;
    f.setBackground(farben.brush(gruppe, QPalette::Highlight));
    f.setForeground(farben.brush(gruppe, QPalette::HighlightedText));
    QStyleOption option;
    option.initFrom(&feld_);
    if (feld_.style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, &feld_))
        f.setProperty(QTextFormat::FullWidthSelection, true);
    return f;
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
    QPointF versatz(versatz_);
    QRect er = ereignis->rect();
    const QRegion& bereich = ereignis->region();
    const QRect sicht = rect();
    QTextDocument* dokument = feld_.document();
    const qreal breiteste = breiteste_;
    painter.setBrushOrigin(versatz);
    const int rechts = static_cast<int>(versatz.x() + std::max<qreal>(sicht.width(), breiteste) -
                                        dokument->documentMargin() + feld_.cursorWidth());
    er.setRight(std::min(er.right(), rechts));
    painter.setClipRect(er);

    // The selection after the extra selections, as the box's paint context
    // has them (the run's as two positions, without measuring a cursor).
    struct Auswahl {
        int von, bis, stelle;
        QTextCharFormat format;
    };
    QList<Auswahl> auswahlen;
    for (const QTextEdit::ExtraSelection& a : feld_.extraSelections())
        auswahlen.append({a.cursor.selectionStart(), a.cursor.selectionEnd(), a.cursor.position(), a.format});
    if (gezeigtAnker_ != gezeigtPosition_)
        auswahlen.append({std::min(gezeigtAnker_, gezeigtPosition_), std::max(gezeigtAnker_, gezeigtPosition_),
                          gezeigtPosition_, format_});
    painter.setPen(feld_.palette().text().color());

    for (QTextBlock block = oben_; block.isValid(); block = block.next()) {
        const QRectF r = feld_.blockBoundingRect(block).translated(versatz);
        if (!block.isVisible()) {
            versatz.ry() += r.height();
            continue;
        }
        // Only the lines in the region: the mark that went and the lines that
        // scrolled in lie apart, with lines between them that kept their pixels.
        if (r.bottom() >= er.top() && r.top() <= er.bottom() && bereich.intersects(r.toAlignedRect())) {
            const QBrush hintergrund = block.blockFormat().background();
            if (hintergrund != Qt::NoBrush) {
                QRectF flaeche = r;
                flaeche.setWidth(std::max(r.width(), breiteste));
                painter.fillRect(flaeche, hintergrund);
            }
            QList<QTextLayout::FormatRange> bereiche;
            const int anfang = block.position(), laenge = block.length();
            for (const Auswahl& a : auswahlen) {
                const int von = a.von - anfang, bis = a.bis - anfang;
                if (von < laenge && bis > 0 && bis > von) {
                    bereiche.append({von, bis - von, a.format});
                } else if (a.von == a.bis && a.format.hasProperty(QTextFormat::FullWidthSelection) &&
                           block.contains(a.stelle)) {
                    const QTextLine l = block.layout()->lineForTextPosition(a.stelle - anfang);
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
