// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Programmtextfeld.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>

#include "ui/common/Einstellungen.h"
#include "ui/program/Laufansicht.h"
#include "ui/program/Rollbalken.h"

namespace rudo {

namespace {
const QString SchluesselNummern = QStringLiteral("Programm/Zeilennummern");
const QString SchluesselStufe = QStringLiteral("Programm/Schriftstufe");
constexpr int KleinsteStufe = -4, GroessteStufe = 24;
} // namespace

// The strip left of the text that shows the line numbers.
class Zeilennummernleiste : public QWidget {
public:
    explicit Zeilennummernleiste(Programmtextfeld& feld) : QWidget(&feld), feld_(feld) {
        setObjectName(QStringLiteral("Zeilennummern"));
    }
    QSize sizeHint() const override { return {feld_.NummernBreite(), 0}; }

protected:
    void paintEvent(QPaintEvent* ereignis) override { feld_.NummernMalen(ereignis); }

private:
    Programmtextfeld& feld_;
};

Programmtextfeld::Programmtextfeld(QWidget* eltern)
    : QPlainTextEdit(eltern), ansicht_(new Laufansicht(*this)), nummern_(new Zeilennummernleiste(*this)) {
    nummern_->hide();
    // As Qt's code editor example keeps its line number area in step.
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { NummernAnpassen(); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& r, int dy) {
        // While the run view is open, the numbers go with what it shows.
        if (!nummernAn_ || !ansicht_->isHidden()) return;
        if (dy) nummern_->scroll(0, dy);
        else nummern_->update(0, r.y(), nummern_->width(), r.height());
    });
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
    if (!isReadOnly()) {
        Zurueckgeben();
        setTextCursor(Auswahlcursor(document(), anker, position));
        return;
    }
    const int letzte = LetzteStelle(document());
    anker = std::clamp(anker, 0, letzte);
    position = std::clamp(position, 0, letzte);
    // Scrolling follows the cursor's position; a cursor placed once there
    // costs one measuring of its line instead of two.
    QTextCursor cursor(document());
    cursor.setPosition(position);
    Folgen(cursor);
    if (ansicht_->isHidden()) ansicht_->Oeffnen(anker, position);
    else ansicht_->Markieren(anker, position);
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
    ansicht_->Schliessen();
    if (nummernAn_) nummern_->update();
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
    const QRect innen = contentsRect();
    nummern_->setGeometry(innen.left(), innen.top(), NummernBreite(), innen.height());
    ansicht_->Neu();
}

void Programmtextfeld::changeEvent(QEvent* ereignis) {
    QPlainTextEdit::changeEvent(ereignis);
    // Font, colours or style draw every line anew.
    if (ereignis->type() == QEvent::FontChange) NummernAnpassen();
    ansicht_->Neu();
}

int Programmtextfeld::NummernBreite() const {
    if (!nummernAn_) return 0;
    int stellen = 1;
    for (int n = std::max(1, blockCount()); n >= 10; n /= 10) ++stellen;
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(3, stellen);
}

void Programmtextfeld::NummernAnpassen() {
    setViewportMargins(NummernBreite(), 0, 0, 0);
    const QRect innen = contentsRect();
    nummern_->setGeometry(innen.left(), innen.top(), NummernBreite(), innen.height());
    nummern_->setVisible(nummernAn_);
    nummern_->update();
}

void Programmtextfeld::NummernMalen(QPaintEvent* ereignis) {
    QPainter p(nummern_);
    p.fillRect(ereignis->rect(), palette().color(QPalette::Window));
    p.setPen(QColor(0x60, 0x60, 0x60));  // 6:1 on the strip's grey
    p.setFont(font());
    // While the run view is open, as far down as it shows the text.
    const bool lauf = !ansicht_->isHidden();
    QTextBlock block = lauf ? ansicht_->GezeigtOben() : firstVisibleBlock();
    int nummer = block.blockNumber();
    qreal oben = lauf ? ansicht_->GezeigterVersatz().y()
                      : blockBoundingGeometry(block).translated(contentOffset()).top();
    const int hoehe = fontMetrics().height();
    while (block.isValid() && oben <= ereignis->rect().bottom()) {
        const qreal unten = oben + blockBoundingRect(block).height();
        if (block.isVisible() && unten >= ereignis->rect().top())
            p.drawText(0, qRound(oben), nummern_->width() - 4, hoehe, Qt::AlignRight, QString::number(nummer + 1));
        block = block.next();
        oben = unten;
        ++nummer;
    }
}

void Programmtextfeld::SetzeZeilennummern(bool an) {
    if (an == nummernAn_) return;
    nummernAn_ = an;
    NummernAnpassen();
    Einstellungen::SetzeWahr(SchluesselNummern, an);
}

void Programmtextfeld::SetzeSchriftstufe(int stufe) {
    stufe = std::clamp(stufe, KleinsteStufe, GroessteStufe);
    if (grundgroesse_ < 0) grundgroesse_ = font().pointSizeF();
    if (grundgroesse_ <= 0 || stufe == stufe_) return;
    stufe_ = stufe;
    QFont schrift = font();
    schrift.setPointSizeF(grundgroesse_ + stufe);
    setFont(schrift);
    Einstellungen::SetzeZahl(SchluesselStufe, stufe);
}

void Programmtextfeld::EinstellungenLaden() {
    grundgroesse_ = font().pointSizeF();
    const bool an = Einstellungen::Wahr(SchluesselNummern);
    const int stufe = Einstellungen::Zahl(SchluesselStufe, 0);
    if (an) SetzeZeilennummern(true);
    if (stufe != 0) SetzeSchriftstufe(stufe);
}

bool Programmtextfeld::Zoomtaste(QKeyEvent* ereignis) {
    const bool strg = ereignis->modifiers() & Qt::ControlModifier;
    if (ereignis->matches(QKeySequence::ZoomIn) || (strg && (ereignis->key() == Qt::Key_Plus || ereignis->key() == Qt::Key_Equal)))
        SetzeSchriftstufe(stufe_ + 1);
    else if (ereignis->matches(QKeySequence::ZoomOut) || (strg && ereignis->key() == Qt::Key_Minus))
        SetzeSchriftstufe(stufe_ - 1);
    else if (strg && ereignis->key() == Qt::Key_0)
        SetzeSchriftstufe(0);
    else
        return false;
    return true;
}

void Programmtextfeld::wheelEvent(QWheelEvent* ereignis) {
    // Ctrl and the wheel zoom in steps the settings keep.
    if (ereignis->modifiers() & Qt::ControlModifier) {
        const int schritte = ereignis->angleDelta().y() / 120;
        if (schritte) SetzeSchriftstufe(stufe_ + schritte);
        ereignis->accept();
        return;
    }
    QPlainTextEdit::wheelEvent(ereignis);
}

void Programmtextfeld::contextMenuEvent(QContextMenuEvent* ereignis) {
    QMenu* menue = createStandardContextMenu(ereignis->pos());
    menue->addSeparator();
    QAction* nummern = menue->addAction(QStringLiteral("&Zeilennummern"));
    nummern->setObjectName(QStringLiteral("ZeilennummernAnzeigen"));
    nummern->setCheckable(true);
    nummern->setChecked(nummernAn_);
    connect(nummern, &QAction::toggled, this, &Programmtextfeld::SetzeZeilennummern);
    menue->addAction(QStringLiteral("Schrift &größer\tStrg++"), this, [this] { SetzeSchriftstufe(stufe_ + 1); });
    menue->addAction(QStringLiteral("Schrift &kleiner\tStrg+-"), this, [this] { SetzeSchriftstufe(stufe_ - 1); });
    menue->addAction(QStringLiteral("Schrift &normal\tStrg+0"), this, [this] { SetzeSchriftstufe(0); });
    menue->exec(ereignis->globalPos());
    delete menue;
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
    if (Zoomtaste(ereignis)) return;  // a run's line stays shown as it is
    // Ctrl, Shift, Alt alone (as on the way to Ctrl+Plus) do nothing to the text.
    switch (ereignis->key()) {
    case Qt::Key_Control: case Qt::Key_Shift: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
        QPlainTextEdit::keyPressEvent(ereignis);
        return;
    default: break;
    }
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
