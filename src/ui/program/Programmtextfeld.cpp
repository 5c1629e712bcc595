// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Programmtextfeld.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

#include "ui/program/Zeilenlayout.h"

namespace rudo {

namespace {
// Setting a cursor scrolls sideways when the cursor comes within a few
// pixels of an edge; near an edge the box leaves the scrolling to Qt.
constexpr int Randabstand = 8;
constexpr std::size_t Bilder = 8;  // about 30 KB each

// Glyphs of these characters stay inside their line: a line's picture holds
// all that is drawn of it.
bool NurLatin1(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
}

bool Ganz(qreal wert) { return wert == std::floor(wert); }
} // namespace

Programmtextfeld::Programmtextfeld(QWidget* eltern) : QPlainTextEdit(eltern) {
    auto* dokument = new QTextDocument(this);
    layout_ = new Zeilenlayout(dokument);
    dokument->setDocumentLayout(layout_);
    setDocument(dokument);
}

bool Programmtextfeld::LaufAuswahl(int anker, int position) {
    if (!isReadOnly() || (textInteractionFlags() & Qt::TextSelectableByKeyboard)) return false;
    QTextDocument* d = document();
    const QTextBlock zeile = d->findBlock(position);
    if (!zeile.isValid() || d->findBlock(anker) != zeile) return false;
    if (!aktiv_) {
        // The cursor, collapsed where the selection ends, scrolls the view as
        // the selection would: only the position counts for that.
        QTextCursor cursor(d);
        cursor.setPosition(position);
        setTextCursor(cursor);
        aktiv_ = true;
        lage_ = {};
        layout_->Merken(true);
        ganzeBreite_ = Marke(palette()).format.hasProperty(QTextFormat::FullWidthSelection);
    } else {
        const QTextBlock vorher = d->findBlock(position_);
        // Only the next line down or one in view; a jump is Qt's to follow.
        if (zeile.blockNumber() > vorher.blockNumber() + 1 || zeile.blockNumber() < firstVisibleBlock().blockNumber())
            return false;
        if (!Folgen(position)) return false;
        const QRect neu = Streifen(zeile);
        // The line above lies right above it; no second walk down the view.
        QRect alt = neu;
        if (vorher == zeile.previous()) {
            const int hoehe = static_cast<int>(std::ceil(Rechteck(vorher).height()));
            alt = QRect(neu.left(), neu.top() - hoehe, neu.width(), hoehe);
        } else if (vorher != zeile) {
            alt = Streifen(vorher);
        }
        const QRect war = Markierung(vorher, anker_, position_, alt);
        anker_ = anker;
        position_ = position;
        const QRect wird = Markierung(zeile, anker_, position_, neu);
        // The marks of two neighbouring lines as one rectangle, in one update
        // instead of two (Qt would join them into one anyway).
        if (vorher == zeile || vorher == zeile.previous()) {
            viewport()->update(war.united(wird));
        } else {
            viewport()->update(war);
            viewport()->update(wird);
        }
        return true;
    }
    anker_ = anker;
    position_ = position;
    viewport()->update(Streifen(zeile));
    return true;
}

void Programmtextfeld::Abgleichen() {
    if (!aktiv_) return;
    aktiv_ = false;
    lage_ = {};
    layout_->Merken(false);
    bilder_.clear();
    setTextCursor(Auswahlcursor(document(), anker_, position_));
    viewport()->update();
}

int Programmtextfeld::LetzteStelle(const QTextDocument* dokument) {
    return std::max(0, dokument->characterCount() - 1);
}

QTextCursor Programmtextfeld::Auswahlcursor(QTextDocument* dokument, int anker, int position) {
    QTextCursor cursor(dokument);
    const int letzte = LetzteStelle(dokument);
    cursor.setPosition(std::min(anker, letzte));
    cursor.setPosition(std::min(position, letzte), QTextCursor::KeepAnchor);
    return cursor;
}

QRectF Programmtextfeld::Rechteck(const QTextBlock& block) const {
    return layout_->blockBoundingRect(layout_->Vorbild(block));
}

const QTextLayout* Programmtextfeld::Gesetzt(const QTextBlock& block) const {
    return layout_->Vorbild(block).layout();
}

bool Programmtextfeld::Folgen(int position) {
    // What setting a cursor at `position` does to the view: sideways when
    // the cursor is beyond an edge, down so that its line ends at the
    // bottom when it is below the view.
    QTextBlock block = document()->findBlock(position);
    const QTextLine zeile = Gesetzt(block)->lineForTextPosition(position - block.position());
    if (!zeile.isValid()) return false;
    const QRectF br = Geometrie(block);
    if (!br.isValid()) return false;
    const int wert = verticalScrollBar()->value();
    lage_ = {block, br.top(), wert, layout_->Stand()};
    // The cursor's rectangle as the box computes it, from the same walk.
    const QPointF versatz = contentOffset();
    const QRect cr = QRectF(br.left() + zeile.cursorToX(position - block.position()), br.top() + zeile.y(),
                            cursorWidth(), zeile.height())
                         .toRect()
                         .translated(static_cast<int>(versatz.x()), static_cast<int>(versatz.y()));
    const QRect sicht = viewport()->rect();
    if (cr.left() < sicht.left() + Randabstand || cr.right() > sicht.right() - Randabstand) return false;
    if (cr.top() >= sicht.top() && cr.bottom() <= sicht.bottom()) return true;
    if (cr.top() < sicht.top()) return false;

    const QRectF sichtbar = QRectF(viewport()->rect()).translated(-versatz);
    const QRectF lr = zeile.naturalTextRect().translated(br.topLeft());
    if (lr.bottom() < sichtbar.bottom()) return lr.top() >= sichtbar.top();

    // Back from the line until the lines above it fill the view. What the
    // lines above it add up to is where it lies below the new top line.
    const QTextBlock cursorzeile = block;
    const qreal hoehe = sichtbar.height();
    const qreal unten = zeile.naturalTextRect().bottom();
    qreal h = unten;
    qreal darueber = 0, zuletzt = 0;
    bool versteckt = false;
    QTextBlock darunter = block;
    if (!ObenAbwaerts(cursorzeile, br.top() + unten, hoehe, block, h)) {
        while (h < hoehe && block.previous().isValid()) {
            darunter = block;
            do {
                block = block.previous();
                versteckt = versteckt || !block.isVisible();
            } while (!block.isVisible() && block.previous().isValid());
            zuletzt = Rechteck(block).height();
            h += zuletzt;
            darueber += zuletzt;
        }
    } else if (block != cursorzeile) {
        darunter = block.next();
        zuletzt = Rechteck(block).height();
        darueber = h - unten;
    }
    // The first line of the text lies below the top margin.
    int l = 0;
    const QTextLayout* obenLayout = Gesetzt(block);
    const int zeilen = obenLayout->lineCount();
    const qreal oben = block.blockNumber() == 0 ? -document()->documentMargin() : 0;
    while (l < zeilen) {
        if (h - oben - obenLayout->lineAt(l).naturalTextRect().top() <= hoehe) break;
        ++l;
    }
    if (l >= zeilen) {
        block = darunter;
        l = 0;
        darueber -= zuletzt;
    }
    const int neu = block.firstLineNumber() + l;
    // Scrolling measures the new top line, which entered the view as a line
    // drawn from its model.
    layout_->Vertreten(true);
    verticalScrollBar()->setValue(neu);
    layout_->Vertreten(false);
    // A top line within a line's wrapped lines, hidden lines or a value the
    // bar did not take: the next step measures from the top again.
    if (l == 0 && !versteckt && verticalScrollBar()->value() == neu && firstVisibleBlock() == block)
        lage_ = {cursorzeile, darueber, neu, layout_->Stand()};
    else
        lage_ = {};
    return true;
}

bool Programmtextfeld::ObenAbwaerts(const QTextBlock& cursorzeile, qreal hoch, qreal hoehe, QTextBlock& block,
                                    qreal& h) const {
    // The walk back from the line stops at the first line up from it at
    // which the lines down to it fill the view. When the line is one or two
    // below the view, that line lies at or just below the top line: down
    // from there, taking off each line's height from `hoch` (how far the
    // line's bottom lies below the top line), the same line is found with
    // a step or two instead of a view's worth. Lines of whole 64ths of a
    // pixel add up the same in either order.
    QTextBlock b = firstVisibleBlock();
    if (hoch < hoehe || !b.isVisible()) return false;
    while (b != cursorzeile) {
        const qreal weiter = hoch - Rechteck(b).height();
        if (weiter < hoehe) break;
        hoch = weiter;
        b = b.next();
        if (!b.isValid() || !b.isVisible()) return false;
    }
    if (b != cursorzeile && !b.next().isVisible()) return false;
    block = b;
    h = hoch;
    return true;
}

bool Programmtextfeld::LageGilt() const {
    return aktiv_ && lage_.zeile.isValid() && lage_.stand == layout_->Stand() &&
           lage_.wert == verticalScrollBar()->value();
}

QRectF Programmtextfeld::Geometrie(const QTextBlock& block) const {
    // The line last measured, or the one right below it, while the view and
    // the layout are as they were then: the same sums as the box's own walk
    // down from the top line, whose heights are whole 64ths of a pixel.
    if (LageGilt()) {
        qreal oben = lage_.oben;
        bool gefunden = block == lage_.zeile;
        if (!gefunden && block.isVisible() && block == lage_.zeile.next()) {
            oben += Rechteck(lage_.zeile).height();
            gefunden = true;
        }
        // The box walks on while it is less than two view heights down.
        if (gefunden && oben <= 2 * viewport()->height()) return Rechteck(block).translated(0, oben);
    }
    return blockBoundingGeometry(block);
}

QRect Programmtextfeld::Streifen(const QTextBlock& zeile) const {
    const QRectF r = Geometrie(zeile).translated(contentOffset());
    const int oben = static_cast<int>(std::floor(r.top()));
    return QRect(0, oben, viewport()->width(), static_cast<int>(std::ceil(r.bottom())) - oben);
}

QRect Programmtextfeld::Markierung(const QTextBlock& zeile, int von, int bis, const QRect& streifen) const {
    // Only the selected characters change their look (a selection across
    // the whole width changes all of it); a few pixels more for the edges.
    const QTextLayout* layout = Gesetzt(zeile);
    if (!layout || layout->lineCount() != 1 || ganzeBreite_) return streifen;
    const QTextLine l = layout->lineAt(0);
    const int anfang = zeile.position();
    const qreal x1 = l.cursorToX(std::min(von, bis) - anfang), x2 = l.cursorToX(std::max(von, bis) - anfang);
    const int links = static_cast<int>(std::floor(contentOffset().x() + std::min(x1, x2))) - 3;
    const int breite = static_cast<int>(std::ceil(std::abs(x2 - x1))) + 7;
    return QRect(links, streifen.top(), breite, streifen.height());
}

Programmtextfeld::Laufmarke Programmtextfeld::Marke(const QPalette& farben) const {
    // The run's selection, kept within the text as a cursor would keep it,
    // in the format the box gives its own selection.
    Laufmarke m;
    const int letzte = LetzteStelle(document());
    const int anker = std::min(anker_, letzte);
    m.position = std::min(position_, letzte);
    m.start = std::min(anker, m.position);
    m.ende = std::max(anker, m.position);
    const QPalette::ColorGroup gruppe = hasFocus() ? QPalette::Active : QPalette::Inactive;
    m.format.setBackground(farben.brush(gruppe, QPalette::Highlight));
    m.format.setForeground(farben.brush(gruppe, QPalette::HighlightedText));
    QStyleOption option;
    option.initFrom(viewport());
    if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, viewport()))
        m.format.setProperty(QTextFormat::FullWidthSelection, true);
    return m;
}

void Programmtextfeld::paintEvent(QPaintEvent* ereignis) {
    if (!aktiv_) {
        QPlainTextEdit::paintEvent(ereignis);
        return;
    }
    // The box's own painting of a read-only text, with the run's selection
    // in place of the cursor's.
    QPainter painter(viewport());
    const QPointF versatz(contentOffset());
    const QRect sicht = viewport()->rect();
    const qreal breiteste = document()->documentLayout()->documentSize().width();
    painter.setBrushOrigin(versatz);
    const int rechts = static_cast<int>(versatz.x() + std::max<qreal>(sicht.width(), breiteste) -
                                        document()->documentMargin() + cursorWidth());
    QAbstractTextDocumentLayout::PaintContext kontext = getPaintContext();
    const Laufmarke marke = Marke(kontext.palette);
    painter.setPen(kontext.palette.text().color());
    // Each rectangle of the region on its own: within a single rectangle
    // the painter copies a line's picture row by row, within several it
    // blends it pixel by pixel. The pixels are the same either way.
    std::vector<QRect> rechtecke;
    for (QRect er : ereignis->region()) {
        er.setRight(std::min(er.right(), rechts));
        if (!er.isEmpty()) rechtecke.push_back(er);
    }
    Zeilen(painter, rechtecke, kontext, marke, breiteste, rechts);
}

void Programmtextfeld::Zeilen(QPainter& painter, const std::vector<QRect>& rechtecke,
                              const QAbstractTextDocumentLayout::PaintContext& kontext, const Laufmarke& marke,
                              qreal breiteste, int rechts) {
    if (rechtecke.empty()) return;
    int oben = rechtecke.front().top(), unten = rechtecke.front().bottom();
    for (const QRect& er : rechtecke) {
        oben = std::min(oben, er.top());
        unten = std::max(unten, er.bottom());
    }
    QPointF versatz(contentOffset());
    const QRect sicht = viewport()->rect();
    const QRect* geklippt = nullptr;  // the rectangle the painter is clipped to
    QTextBlock block = firstVisibleBlock();
    // A step repaints by the line it followed, whose place below the top
    // line is known: the walk starts a line or two above it, above the
    // region, at the same sum of heights.
    if (LageGilt()) {
        QTextBlock b = lage_.zeile;
        qreal y = versatz.y() + lage_.oben;
        for (int schritte = 0; schritte < 4 && b.isValid() && b != block && y >= oben; ++schritte) {
            b = b.previous();
            if (!b.isValid() || !b.isVisible()) break;
            y -= Rechteck(b).height();
        }
        if (b.isValid() && b.isVisible() && y < oben && y >= versatz.y()) {
            block = b;
            versatz.setY(y);
        }
    }
    while (block.isValid()) {
        const QRectF r = Rechteck(block).translated(versatz);
        const QTextLayout* layout = Gesetzt(block);
        if (!block.isVisible()) {
            versatz.ry() += r.height();
            block = block.next();
            continue;
        }
        const auto trifft = [&r](const QRect& er) { return r.bottom() >= er.top() && r.top() <= er.bottom(); };
        if (std::any_of(rechtecke.begin(), rechtecke.end(), trifft)) {
            const QBrush hintergrund = block.blockFormat().background();
            QList<QTextLayout::FormatRange> bereiche;
            const int anfang = block.position(), laenge = block.length();
            // What a selection from `start` to `ende` with the cursor at
            // `position` marks of this line.
            const auto markiere = [&](int start, int ende, int position, const QTextCharFormat& format) {
                const int von = start - anfang, bis = ende - anfang;
                if (von < laenge && bis > 0 && bis > von) {
                    bereiche.append({von, bis - von, format});
                } else if (start == ende && format.hasProperty(QTextFormat::FullWidthSelection) &&
                           block.contains(position)) {
                    const QTextLine l = layout->lineForTextPosition(position - anfang);
                    QTextLayout::FormatRange o{l.textStart(), l.textLength(), format};
                    if (o.start + o.length == laenge - 1) ++o.length;  // the line break too
                    bereiche.append(o);
                }
            };
            for (const auto& s : kontext.selections)
                markiere(s.cursor.selectionStart(), s.cursor.selectionEnd(), s.cursor.position(), s.format);
            markiere(marke.start, marke.ende, marke.position, marke.format);
            for (const QRect& er : rechtecke) {
                if (!trifft(er)) continue;
                if (&er != geklippt) painter.setClipRect(er);
                geklippt = &er;
                if (hintergrund != Qt::NoBrush) {
                    QRectF flaeche = r;
                    flaeche.setWidth(std::max(r.width(), breiteste));
                    painter.fillRect(flaeche, hintergrund);
                }
                if (!kontext.selections.isEmpty() || !AusBild(painter, block, r, versatz.x(), bereiche, rechts))
                    layout->draw(&painter, versatz, bereiche, er);
            }
        }
        versatz.ry() += r.height();
        // Below every rectangle nothing more is drawn.
        if (versatz.y() > sicht.height() || versatz.y() > unten) break;
        block = block.next();
    }
    if (backgroundVisible() && !block.isValid() &&
        (centerOnScroll() || verticalScrollBar()->maximum() == verticalScrollBar()->minimum())) {
        for (const QRect& er : rechtecke) {
            if (versatz.y() > er.bottom()) continue;
            if (&er != geklippt) painter.setClipRect(er);
            geklippt = &er;
            painter.fillRect(QRect(QPoint(er.left(), static_cast<int>(versatz.y())), er.bottomRight()),
                             palette().window());
        }
    }
}

bool Programmtextfeld::AusBild(QPainter& painter, const QTextBlock& block, const QRectF& r, qreal x,
                               const QList<QTextLayout::FormatRange>& bereiche, int rechts) {
    // The picture must be of the painter's own pixel format to come out the same.
    const QPaintDevice* geraet = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!geraet || geraet->devType() != QInternal::Image || !Ganz(r.top()) || !Ganz(r.height()) || !Ganz(x))
        return false;
    const QImage& ziel = *static_cast<const QImage*>(geraet);
    const QString text = block.text();
    if (!NurLatin1(text)) return false;
    const QList<QTextLayout::FormatRange> formate = block.layout()->formats();
    const QSize groesse(viewport()->width(), static_cast<int>(r.height()));
    auto bild = std::find_if(bilder_.begin(), bilder_.end(), [&](const Zeilenbild& b) {
        return b.groesse == groesse && b.x == x && b.rechts == rechts && b.text == text && b.bereiche == bereiche &&
               b.formate == formate && b.bild.format() == ziel.format() &&
               b.bild.devicePixelRatio() == ziel.devicePixelRatio();
    });
    if (bild == bilder_.end()) {
        Zeilenbild neu{text, formate, bereiche, groesse, x, rechts,
                       QImage(groesse * ziel.devicePixelRatio(), ziel.format())};
        neu.bild.setDevicePixelRatio(ziel.devicePixelRatio());
        // What the box's background leaves under a line, then the line as the
        // box draws it, at the same place across and whole lines down.
        neu.bild.fill(viewport()->palette().brush(viewport()->backgroundRole()).color());
        {
            QPainter p(&neu.bild);
            p.setPen(painter.pen());
            p.setBrushOrigin(QPointF(painter.brushOrigin().x(), painter.brushOrigin().y() - r.top()));
            const QRect flaeche(0, 0, std::min(groesse.width(), rechts + 1), groesse.height());
            p.setClipRect(flaeche);
            Gesetzt(block)->draw(&p, QPointF(x, 0), bereiche, flaeche);
        }
        if (bilder_.size() >= Bilder) bilder_.erase(bilder_.begin());
        bilder_.push_back(std::move(neu));
        bild = bilder_.end() - 1;
    } else if (bild != bilder_.end() - 1) {
        std::rotate(bild, bild + 1, bilder_.end());
        bild = bilder_.end() - 1;
    }
    painter.drawImage(QPointF(0, r.top()), bild->bild);
    return true;
}

void Programmtextfeld::changeEvent(QEvent* ereignis) {
    // Font, colours or style draw and measure every line anew.
    bilder_.clear();
    layout_->Vergessen();
    QPlainTextEdit::changeEvent(ereignis);
}

void Programmtextfeld::resizeEvent(QResizeEvent* ereignis) {
    layout_->Vergessen();  // a new width may wrap the lines anew
    QPlainTextEdit::resizeEvent(ereignis);
}

// Anything the user does in the box works on its real cursor.
void Programmtextfeld::mousePressEvent(QMouseEvent* ereignis) {
    Abgleichen();
    QPlainTextEdit::mousePressEvent(ereignis);
}

void Programmtextfeld::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    Abgleichen();
    QPlainTextEdit::mouseDoubleClickEvent(ereignis);
}

void Programmtextfeld::keyPressEvent(QKeyEvent* ereignis) {
    Abgleichen();
    QPlainTextEdit::keyPressEvent(ereignis);
}

// The selection's colours follow the focus.
void Programmtextfeld::focusInEvent(QFocusEvent* ereignis) {
    QPlainTextEdit::focusInEvent(ereignis);
    if (aktiv_) viewport()->update();
}

void Programmtextfeld::focusOutEvent(QFocusEvent* ereignis) {
    QPlainTextEdit::focusOutEvent(ereignis);
    if (aktiv_) viewport()->update();
}

} // namespace rudo
