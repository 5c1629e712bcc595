// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Programm.h"
#include "ui/common/Fenster.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "grund/Zahlen.h"
#include "editor/Programmdatei.h"
#include "ui/program/Programmfarben.h"
#include "ui/program/Programmtextfeld.h"
#include "ui/program/Textpositionen.h"

namespace rudo {

namespace {
constexpr int StartBreite = 480, StartHoehe = 520;

QFont Schrift() {
    QFont f(QFontDatabase::families().contains(QStringLiteral("Tahoma"))
                ? QStringLiteral("Tahoma")
                : QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    return f;
}
} // namespace

Programm::Programm(Meldungen& meldungen, Dateidialog& cdProgramm, std::string& programmDatei,
                   FensterPositionen& positionen, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      meldungen_(meldungen), positionen_(positionen), text1_(new Programmtextfeld(this)),
      befehle_(meldungen, cdProgramm, programmDatei,
               {[this] { return TextZumSpeichern(); },
                [this](const std::string& t) { SetzeText(t); },
                [this](const std::string& titel) {
                    setWindowTitle(QString::fromStdString(titel));
                }}) {
    setObjectName(QStringLiteral("Programm"));
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setWordWrapMode(QTextOption::NoWrap);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setFont(Schrift());
    text1_->EinstellungenLaden();  // line numbers and size, as the user left them
    // The run highlights the current line while the focus is elsewhere (on
    // the control panel): the selection must look the same without focus.
    QPalette farben = text1_->palette();
    for (auto rolle : {QPalette::Highlight, QPalette::HighlightedText})
        farben.setColor(QPalette::Inactive, rolle, farben.color(QPalette::Active, rolle));
    text1_->setPalette(farben);
    new Programmfarben(text1_->document());

    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    anordnung->addWidget(text1_);

    connect(text1_, &QPlainTextEdit::textChanged, this, [this] { TextGeaendert(); });

    // The load handler: centred on the screen.
    resize(StartBreite, StartHoehe);
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect s = schirm->geometry();
        move(s.x() + (s.width() - StartBreite) / 2, s.y() + (s.height() - StartHoehe) / 2);
    }
    ShowCaption();
}

Programm::~Programm() {
    // The text box goes with the window's children, after this part of the
    // window: nothing of it may call in here any more.
    disconnect(text1_, nullptr, this, nullptr);
}

QString Programm::Rohtext() const { return text1_->document()->toRawText(); }

std::string Programm::Text() { return ProgrammBytes(Rohtext()); }

std::string Programm::TextZumSpeichern() const { return ProgrammBytes(Rohtext(), '?'); }

void Programm::SetzeText(const std::string& bytes) {
    text1_->setPlainText(QtProgrammText(bytes));
}

void Programm::Auswahl(int32_t start, int32_t laenge) {
    if (!index_) index_.emplace(QtPositionsindex(Rohtext()));
    const Textauswahl a = index_->Auswahl(start, laenge);
    const int letzte = Programmtextfeld::LetzteStelle(text1_->document());
    letzterAnker_ = std::min(a.anker, letzte);
    letztePosition_ = std::min(a.position, letzte);
    // While the text is locked the run view shows it; otherwise the cursor
    // takes it. Either scrolls it into view.
    text1_->LaufAuswahl(letzterAnker_, letztePosition_);
}

QPlainTextEdit* Programm::Text1() const { return text1_; }

QTextCursor Programm::GezeigteAuswahl() const { return text1_->GezeigteAuswahl(); }

bool Programm::LoadProgramm(const std::string& datei) {
    std::string text;
    if (!rudo::LoadProgramm(datei, text)) return false;
    SetzeText(text);
    return true;
}

bool Programm::SaveProgramm(const std::string& datei) const {
    return rudo::SaveProgramm(datei, TextZumSpeichern());
}

void Programm::ShowCaption() { befehle_.ShowCaption(); }


void Programm::Sperren(bool gesperrt) {
    if (gesperrt && !gesperrt_) TextSichern();
    // The cursor takes what the run showed last.
    if (!gesperrt) text1_->Zurueckgeben();
    gesperrt_ = gesperrt;
    text1_->setReadOnly(gesperrt);
}

void Programm::TextSichern() { kopie_ = Rohtext(); }

void Programm::TextSichern(const std::string& bytes) {
    if (bytes == Text()) {
        TextSichern();
    } else {
        QTextDocument d;
        d.setPlainText(QtProgrammText(bytes));
        kopie_ = d.toRawText();
    }
}

void Programm::TextGeaendert() {
    index_.reset();
    if (!gesperrt_ || stelltZurueck_ || Rohtext() == kopie_) return;
    stelltZurueck_ = true;
    const bool ansicht = text1_->LaufansichtOffen();
    text1_->setPlainText(kopie_);
    // Keep showing the line the run had selected.
    if (ansicht) text1_->LaufAuswahl(letzterAnker_, letztePosition_);
    else text1_->setTextCursor(Programmtextfeld::Auswahlcursor(text1_->document(), letzterAnker_, letztePosition_));
    stelltZurueck_ = false;
}

int16_t Programm::Fensterstatus() const {
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized) return 1;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 2;
    return 0;
}

void Programm::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    if (tag_ == QLatin1String("1")) {
        tag_.clear();
        return;
    }
    GroesseMerken();
}

void Programm::GroesseMerken() {
    if (Fensterstatus() != 0) return;
    const QRect aussen = Aussenrahmen(*this);
    positionen_.ProgrammWidth = InTwips(aussen.width());
    positionen_.ProgrammHeight = InTwips(aussen.height());
}

void Programm::closeEvent(QCloseEvent* ereignis) {
    if (SchliessenErlaubt(!tag_.isEmpty(), meldungen_)) ereignis->accept();
    else ereignis->ignore();
    // Refused or not, the position goes to Form.Dat; the size too, since a
    // window manager's frame grows the outer size without a resize.
    GroesseMerken();
    const QRect aussen = Aussenrahmen(*this);
    positionen_.ProgrammLeft = InTwips(aussen.x());
    positionen_.ProgrammTop = InTwips(aussen.y());
    positionen_.ProgrammWindowState = Fensterstatus();
}

void Programm::Wiederherstellen(const FensterPositionen& p) {
    // A move is no resize: it records nothing and needs no mark. The mark
    // goes only before a resize that really happens, so that a size equal to
    // the current one cannot leave it set (and the window closable).
    VerschiebeSichtbar(*this, AusTwips(p.ProgrammLeft), AusTwips(p.ProgrammTop));
    const QMargins m = Rahmenraender(*this);
    const QSize rahmen(m.left() + m.right(), m.top() + m.bottom());
    const QSize neu(std::max(1, AusTwips(p.ProgrammWidth) - rahmen.width()),
                    std::max(1, AusTwips(p.ProgrammHeight) - rahmen.height()));
    if (neu != size()) {
        tag_ = QStringLiteral("1");
        resize(neu);
    }
    switch (p.ProgrammWindowState) {
    case 1: setWindowState(Qt::WindowMinimized); break;
    case 2: setWindowState(Qt::WindowMaximized); break;
    default: setWindowState(Qt::WindowNoState); break;
    }
}

} // namespace rudo
