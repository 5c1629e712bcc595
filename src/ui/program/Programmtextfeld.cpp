// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Programmtextfeld.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "ui/program/Laufansicht.h"
#include "ui/program/Rollbalken.h"

namespace rudo {

Programmtextfeld::Programmtextfeld(QWidget* eltern)
    : QPlainTextEdit(eltern), ansicht_(new Laufansicht(*this)) {
    setHorizontalScrollBar(new Rollbalken(Qt::Horizontal));
    setVerticalScrollBar(new Rollbalken(Qt::Vertical));
    // The run view moves with the box's view, whoever scrolls it.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, ansicht_, &Laufansicht::Verschoben);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, ansicht_, &Laufansicht::Verschoben);
    connect(document(), &QTextDocument::contentsChanged, ansicht_, &Laufansicht::Neu);
}

bool Programmtextfeld::LaufansichtOffen() const { return !ansicht_->isHidden(); }

QTextCursor Programmtextfeld::GezeigteAuswahl() const {
    if (ansicht_->isHidden()) return textCursor();
    return Auswahlcursor(document(), ansicht_->Anker(), ansicht_->Position());
}

void Programmtextfeld::LaufAuswahl(int anker, int position) {
    const QTextCursor cursor = Auswahlcursor(document(), anker, position);
    if (!isReadOnly()) {
        Zurueckgeben();
        setTextCursor(cursor);
        return;
    }
    Folgen(cursor);
    if (ansicht_->isHidden()) ansicht_->Oeffnen(cursor.anchor(), cursor.position());
    else ansicht_->Markieren(cursor.anchor(), cursor.position());
}

void Programmtextfeld::Zurueckgeben() {
    if (ansicht_->isHidden()) return;
    // The view stays where it is: the selection is in view already, as the
    // run view followed it as the cursor would.
    QScrollBar* senkrecht = verticalScrollBar();
    QScrollBar* waagrecht = horizontalScrollBar();
    const int oben = senkrecht->value(), links = waagrecht->value();
    setTextCursor(Auswahlcursor(document(), ansicht_->Anker(), ansicht_->Position()));
    senkrecht->setValue(oben);
    waagrecht->setValue(links);
    ansicht_->hide();
}

void Programmtextfeld::Folgen(const QTextCursor& cursor) {
    // As QPlainTextEdit::ensureCursorVisible scrolls to a new cursor: down
    // or up when its rectangle is not within the view, sideways so that it
    // stands in the middle when it is beyond an edge.
    const QRect sicht = viewport()->rect();
    const QRect cr = cursorRect(cursor);
    if (cr.top() < sicht.top() || cr.bottom() > sicht.bottom()) SenkrechtFolgen(cursor.position());
    if (cr.left() < sicht.left() || cr.right() > sicht.right()) {
        QScrollBar* waagrecht = horizontalScrollBar();
        const int x = cr.center().x() + waagrecht->value() - sicht.width() / 2;
        waagrecht->setValue(isRightToLeft() ? waagrecht->maximum() - x : x);
    }
}

void Programmtextfeld::SenkrechtFolgen(int position) {
    // As QPlainTextEdit scrolls a position into view (not centred): a line
    // below the view ends at the bottom of the new view, a line above it
    // becomes the top line. The scroll value counts lines from the top.
    const QRectF sichtbar = QRectF(viewport()->rect()).translated(-contentOffset());
    QTextBlock block = document()->findBlock(position);
    if (!block.isValid()) return;
    const QRectF br = blockBoundingGeometry(block);
    if (!br.isValid()) return;
    const QTextLine zeile = block.layout()->lineForTextPosition(position - block.position());
    if (!zeile.isValid()) return;
    const QRectF lr = zeile.naturalTextRect().translated(br.topLeft());
    QScrollBar* senkrecht = verticalScrollBar();
    if (lr.bottom() >= sichtbar.bottom()) {
        // Back from the line until the lines down to it fill the view.
        const qreal hoehe = sichtbar.height();
        qreal h = zeile.naturalTextRect().bottom();
        QTextBlock darunter = block;
        while (h < hoehe && block.previous().isValid()) {
            darunter = block;
            do {
                block = block.previous();
            } while (!block.isVisible() && block.previous().isValid());
            h += blockBoundingRect(block).height();
        }
        // The first line of the text lies below the document's top margin.
        const qreal oben = block.firstLineNumber() == 0 ? -document()->documentMargin() : 0;
        const QTextLayout* layout = block.layout();
        int l = 0;
        while (l < layout->lineCount()) {
            if (h - oben - layout->lineAt(l).naturalTextRect().top() <= hoehe) break;
            ++l;
        }
        if (l >= layout->lineCount()) {
            block = darunter;
            l = 0;
        }
        senkrecht->setValue(block.firstLineNumber() + l);
    } else if (lr.top() < sichtbar.top()) {
        senkrecht->setValue(block.firstLineNumber() + zeile.lineNumber());
    }
}

int Programmtextfeld::LetzteStelle(const QTextDocument* dokument) {
    return std::max(0, dokument->characterCount() - 1);
}

QTextCursor Programmtextfeld::Auswahlcursor(QTextDocument* dokument, int anker, int position) {
    QTextCursor cursor(dokument);
    const int letzte = LetzteStelle(dokument);
    cursor.setPosition(std::clamp(anker, 0, letzte));
    cursor.setPosition(std::clamp(position, 0, letzte), QTextCursor::KeepAnchor);
    return cursor;
}

void Programmtextfeld::resizeEvent(QResizeEvent* ereignis) {
    QPlainTextEdit::resizeEvent(ereignis);
    ansicht_->Neu();
}

void Programmtextfeld::changeEvent(QEvent* ereignis) {
    QPlainTextEdit::changeEvent(ereignis);
    // Font, colours or style draw every line anew.
    ansicht_->Neu();
}

// Anything the user does in the box works on its real cursor.
void Programmtextfeld::mousePressEvent(QMouseEvent* ereignis) {
    Zurueckgeben();
    QPlainTextEdit::mousePressEvent(ereignis);
}

void Programmtextfeld::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    Zurueckgeben();
    QPlainTextEdit::mouseDoubleClickEvent(ereignis);
}

void Programmtextfeld::keyPressEvent(QKeyEvent* ereignis) {
    Zurueckgeben();
    QPlainTextEdit::keyPressEvent(ereignis);
}

// The selection's colours follow the focus.
void Programmtextfeld::focusInEvent(QFocusEvent* ereignis) {
    QPlainTextEdit::focusInEvent(ereignis);
    ansicht_->Neu();
}

void Programmtextfeld::focusOutEvent(QFocusEvent* ereignis) {
    QPlainTextEdit::focusOutEvent(ereignis);
    ansicht_->Neu();
}

} // namespace rudo
