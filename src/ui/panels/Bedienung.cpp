// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/Bedienung.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include "ui/common/Bildtakt.h"
#include "ui/common/Fenster.h"
#include "ui/common/Rahmen.h"
#include "ui/common/Text.h"

namespace rudo {

namespace {

// A 32 x 32 arrow; `richtung` 1 up, 2 right, 3 down, 4 left.
QIcon Pfeilbild(int richtung) {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(16, 16);
    p.rotate(90.0 * (richtung - 1));
    // Drawn pointing up: a head of 20 pixels' width over a shaft of 8.
    QPainterPath pfeil;
    pfeil.moveTo(0, -13);
    pfeil.lineTo(11, 0);
    pfeil.lineTo(4, 0);
    pfeil.lineTo(4, 13);
    pfeil.lineTo(-4, 13);
    pfeil.lineTo(-4, 0);
    pfeil.lineTo(-11, 0);
    pfeil.closeSubpath();
    p.fillPath(pfeil, Qt::black);
    p.end();
    QIcon icon(bild);
    // Disabled arrows grey, as the buttons' captions are.
    QPixmap grau(32, 32);
    grau.fill(Qt::transparent);
    QPainter g(&grau);
    g.setOpacity(0.35);
    g.drawPixmap(0, 0, bild);
    g.end();
    icon.addPixmap(grau, QIcon::Disabled);
    return icon;
}

} // namespace

Bedienung::Bedienung(Meldungen& meldungen, FensterPositionen& positionen, std::string pfad,
                     QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      meldungen_(meldungen), positionen_(positionen), pfad_(std::move(pfad)) {
    setObjectName(QStringLiteral("Bedienung"));
    setWindowTitle(QStringLiteral("Bedienungsschaltfläche"));
    KleineFensterart(*this);
    setFixedSize(Breite, Hoehe);

    nachoben_ = Pfeilknopf("nachoben", 1, 48, 8);
    nachlinks_ = Pfeilknopf("nachlinks", 4, 8, 32);
    nachrechts_ = Pfeilknopf("nachrechts", 2, 88, 32);
    nachunten_ = Pfeilknopf("nachunten", 3, 48, 56);
    Klick(nachoben_, &Interpreter::Nachoben);
    Klick(nachlinks_, &Interpreter::Nachlinks);
    Klick(nachrechts_, &Interpreter::Nachrechts);
    Klick(nachunten_, &Interpreter::Nachunten);

    command_[6] = Knopf("Command7", QStringLiteral("nimm_auf"), 16, 96);
    command_[7] = Knopf("Command8", QStringLiteral("gib_ab"), 16, 120);
    label2_ = Control<QLabel>(this, "Label2", 8, 144, 57, 17);
    label2_->setText(QStringLiteral("Punkte:"));
    label3_ = Control<QLabel>(this, "Label3", 72, 144, 57, 17);
    label3_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label3_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label3_->setText(QStringLiteral("0"));
    command_[4] = Knopf("Command5", QStringLiteral("Handsteuerung"), 136, 8);
    command_[5] = Knopf("Command6", QStringLiteral("Abbruch"), 136, 32);
    command_[0] = Knopf("Command1", QStringLiteral("Programmstart"), 136, 64);
    command_[2] = Knopf("Command3", QStringLiteral("Einzelschritt"), 136, 96);
    command_[3] = Knopf("Command4", QStringLiteral("nächster Befehl"), 136, 120);
    command_[1] = Knopf("Command2", QStringLiteral("Programmstopp"), 136, 152);

    void (Interpreter::*const befehle[8])() = {
        &Interpreter::Command1, &Interpreter::Command2, &Interpreter::Command3,
        &Interpreter::Command4, &Interpreter::Command5, &Interpreter::Command6,
        &Interpreter::Command7, &Interpreter::Command8};
    for (int i = 0; i < 8; ++i) Klick(command_[i], befehle[i]);

    frame1_ = Control<Rahmen>(this, "Frame1", 8, 176, 233, 41);
    frame1_->setTitle(QStringLiteral("Geschwindigkeit"));
    hScroll1_ = Control<QScrollBar>(frame1_, "HScroll1", 8, 16, 169, 17);
    hScroll1_->setOrientation(Qt::Horizontal);
    hScroll1_->setRange(0, 100);
    hScroll1_->setSingleStep(1);
    hScroll1_->setPageStep(10);
    hScroll1_->setValue(0);
    label1_ = Control<QLabel>(frame1_, "Label1", 184, 16, 41, 17);
    label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label1_->setText(QStringLiteral("0"));
    // Every change, dragged or set, shows in Label1 and reaches a running timer.
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int wert) {
        if (interpreter_) interpreter_->HScroll1Geaendert(wert);
        else label1_->setText(QString::number(wert));
    });

    // Command2 is the window's cancel button: Esc presses it while it is
    // enabled, from any of the program's windows (a message box or dialog
    // keeps its own Esc). The run's other buttons have keys too, and in
    // manual control the arrow keys steer as the arrow buttons do. Each key
    // is live only while its button is, so it reaches the windows otherwise.
    const auto taste = [this](QKeySequence folge, QAbstractButton* knopf) {
        auto* s = new QShortcut(folge, this);
        s->setContext(Qt::ApplicationShortcut);
        s->setEnabled(false);
        connect(s, &QShortcut::activated, knopf, [this, knopf] {
            if (isVisible() && knopf->isEnabled()) knopf->click();
        });
        tasten_.push_back({s, knopf});
    };
    taste(QKeySequence(Qt::Key_Escape), command_[1]);
    taste(QKeySequence(Qt::Key_F5), command_[0]);
    taste(QKeySequence(Qt::Key_F6), command_[2]);
    taste(QKeySequence(Qt::Key_F7), command_[3]);
    taste(QKeySequence(Qt::Key_Up), nachoben_);
    taste(QKeySequence(Qt::Key_Down), nachunten_);
    taste(QKeySequence(Qt::Key_Left), nachlinks_);
    taste(QKeySequence(Qt::Key_Right), nachrechts_);
    command_[0]->setToolTip(QStringLiteral("Programmstart (F5)"));
    command_[1]->setToolTip(QStringLiteral("Programmstopp (Esc)"));
    command_[2]->setToolTip(QStringLiteral("Einzelschritt (F6)"));
    command_[3]->setToolTip(QStringLiteral("nächster Befehl (F7)"));
    for (QToolButton* pfeil : {nachoben_, nachlinks_, nachrechts_, nachunten_})
        pfeil->setToolTip(QStringLiteral("In der Handsteuerung auch mit den Pfeiltasten"));

    // A precise timer, so that 10 ms ticks keep pace; set anew for each
    // tick, so that a late one does not move the ones after it.
    ausfuehrung_ = new QTimer(this);
    ausfuehrung_->setObjectName(QStringLiteral("Ausführung"));
    ausfuehrung_->setTimerType(Qt::PreciseTimer);
    ausfuehrung_->setSingleShot(true);
    connect(ausfuehrung_, &QTimer::timeout, this, [this] { Takt(); });
    uhr_.start();
}

void Bedienung::Takt() {
    if (!interpreter_) return;
    if (imTakt_) {
        // A tick while a step still runs (one of its message boxes is open,
        // and a new speed has set the timer): no step, and none owed after.
        raster_.NeuAb(uhr_.nsecsElapsed());
        ausfuehrung_->start(raster_.Intervall());
        return;
    }
    Bildtakt& bilder = Bildtakt::Instanz();
    imTakt_ = true;
    bilder.SchrittBeginnt();
    interpreter_->TimerTick();
    bilder.SchrittEndet();
    imTakt_ = false;
    // The step stopped the run, or a new speed has set the timer already.
    if (!taktAn_ || ausfuehrung_->isActive()) return;
    ausfuehrung_->start(raster_.Weiter(uhr_.nsecsElapsed()));
}

Bedienung::~Bedienung() = default;

void Bedienung::Verbinde(Raum& raum, Programmtext& programmtext, Sitzungsquelle& sitzung) {
    sitzung_ = &sitzung;
    interpreter_ = std::make_unique<Interpreter>(raum, meldungen_, programmtext, *this, pfad_);
}

QPushButton* Bedienung::Knopf(const char* name, const QString& text, int x, int y) {
    QPushButton* k = Control<QPushButton>(this, name, x, y, 105, 17);
    k->setText(text);
    k->setAutoDefault(false);
    return k;
}

QToolButton* Bedienung::Pfeilknopf(const char* name, int richtung, int x, int y) {
    QToolButton* k = Control<QToolButton>(this, name, x, y, 33, 33);
    k->setIcon(Pfeilbild(richtung));
    k->setIconSize(QSize(32, 32));
    return k;
}

void Bedienung::Klick(QAbstractButton* knopf, void (Interpreter::*aktion)()) {
    connect(knopf, &QAbstractButton::clicked, this, [this, aktion] {
        if (interpreter_) ((*interpreter_).*aktion)();
    });
}

void Bedienung::Oeffne() {
    Tag.clear();
    if (QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect r = schirm->availableGeometry();
        const QSize aussen = frameGeometry().size();
        move(r.x() + (r.width() - aussen.width()) / 2, r.y() + (r.height() - aussen.height()) / 2);
    }
    show();
}

void Bedienung::ZeigeModus(const Bedienfreigabe& f) {
    for (QToolButton* pfeil : {nachoben_, nachlinks_, nachrechts_, nachunten_})
        pfeil->setEnabled(f.Pfeile);
    const bool knoepfe[8] = {f.Command1, f.Command2, f.Command3, f.Command4,
                             f.Command5, f.Command6, f.Command7, f.Command8};
    for (int i = 0; i < 8; ++i) command_[i]->setEnabled(knoepfe[i]);
    for (const auto& [kurz, knopf] : tasten_) kurz->setEnabled(knopf->isEnabled());
    emit HauptformFreigabe(f.Hauptform);
    emit TextSperre(f.TextGesperrt);
}

void Bedienung::SichereProgrammtext(const std::string& text) {
    emit TextGesichert(text);
}

bool Bedienung::SaveSitzung() { return sitzung_ && rudo::SaveSitzung(pfad_, *sitzung_); }

int32_t Bedienung::Geschwindigkeit() { return hScroll1_->value(); }

void Bedienung::SetzeLabel1(const std::string& text) { label1_->setText(QtText(text)); }

void Bedienung::StarteTimer(int32_t millisekunden) {
    taktAn_ = true;
    raster_.Starten(uhr_.nsecsElapsed(), millisekunden);
    ausfuehrung_->start(millisekunden);
    Bildtakt::Instanz().SetzeGedrosselt(true, millisekunden);
    emit TaktGestartet();
}

void Bedienung::StoppeTimer() {
    taktAn_ = false;
    ausfuehrung_->stop();
    Bildtakt::Instanz().SetzeGedrosselt(false);
}

void Bedienung::SetzeLabel3(const std::string& text) { label3_->setText(QtText(text)); }

void Bedienung::closeEvent(QCloseEvent* ereignis) {
    // Recorded whether the close goes ahead or not.
    const QPoint ecke = Aussenrahmen(*this).topLeft();
    positionen_.BedienungLeft = InTwips(ecke.x());
    positionen_.BedienungTop = InTwips(ecke.y());
    if (SchliessenErlaubt(!Tag.empty(), meldungen_)) ereignis->accept();
    else ereignis->ignore();
}

} // namespace rudo
