// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/ZielDefination.h"
#include "ui/common/Fenster.h"
#include "ui/common/Rahmen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "ui/common/Text.h"

namespace rudo {

namespace {

// Shows the goal of a room in a fixed-size dialog and stores it on OK. The constructor fills the
// controls from eingabe_, which holds the working values while the dialog is open. Moving a scroll
// bar writes to eingabe_ at once and refreshes preview and labels from it, whereas the check boxes
// are read when OK is pressed. Only Command2_Click hands raum_ to Speichern, and an error text
// from there keeps the dialog open.
const char* const TitelFehler = "Fehler";

QScrollBar* Schieber(QWidget* eltern, const char* name, Qt::Orientation o, int max,
                     int x, int y, int b, int h) {
    auto* s = Control<QScrollBar>(eltern, name, x, y, b, h);
    s->setOrientation(o);
    s->setRange(0, max);
    s->setSingleStep(1);
    // The bars from 0 to 19 page by one cell; the points bar from 0 to 399 pages by 10.
    s->setPageStep(max >= 100 ? 10 : 1);
    return s;
}

} // namespace

Zielvorschau::Zielvorschau(QWidget* parent) : QWidget(parent) {
    // Qt then does not clear the background first, so paintEvent must cover the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Zielvorschau::Setze(int spalte, int zeile) {
    spalte_ = spalte;
    zeile_ = zeile;
    update();
}

void Zielvorschau::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Twenty cells of 4 pixels fill the 80 pixels: column 19 covers pixels 76 to 79.
    p.fillRect(0, 0, 80, 80, Qt::white);
    // the cell from (4 column, 4 row) to (4 column + 3, 4 row + 3), corners included
    p.fillRect(4 * spalte_, 4 * zeile_, 4, 4, Qt::black);
}

ZielDefination::ZielDefination(Raummodell& raum, Meldungen& meldungen,
                               Dateidialog& commonDialog1, QWidget* parent,
                               const std::string& raumordner)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      raum_(raum), meldungen_(meldungen), commonDialog1_(commonDialog1), eingabe_(raum, raumordner) {
    setObjectName(QStringLiteral("ZielDefination"));
    setWindowTitle(QStringLiteral("Ziel definieren"));
    setModal(true);
    KleineFensterart(*this);
    setFixedSize(Breite, Hoehe);

    frame1_ = Control<Rahmen>(this, "Frame1", 8, 8, 113, 169);
    frame1_->setTitle(QStringLiteral("Standort"));
    check1_ = Control<QCheckBox>(frame1_, "Check1", 8, 16, 97, 17);
    check1_->setText(QStringLiteral("aktiviert"));
    picture1_ = Control<Zielvorschau>(frame1_, "Picture1", 8, 40, 80, 80);
    // The values 0 to 19 are cell indices, the same ones that Zielvorschau multiplies by 4.
    vScroll1_ = Schieber(frame1_, "VScroll1", Qt::Vertical, 19, 88, 40, 17, 81);
    hScroll1_ = Schieber(frame1_, "HScroll1", Qt::Horizontal, 19, 8, 120, 81, 17);
    label1_ = Control<QLabel>(frame1_, "Label1", 8, 144, 97, 17);
    label1_->setAlignment(Qt::AlignCenter);

    frame2_ = Control<Rahmen>(this, "Frame2", 128, 16, 185, 65);
    frame2_->setTitle(QStringLiteral("Punkte"));
    check2_ = Control<QCheckBox>(frame2_, "Check2", 8, 16, 81, 17);
    check2_->setText(QStringLiteral("aktiviert"));
    label2_ = Control<QLabel>(frame2_, "Label2", 96, 24, 81, 17);
    // Its box reaches one row into HScroll2: the digits stand at its top,
    // clear of the bar.
    label2_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    hScroll2_ = Schieber(frame2_, "HScroll2", Qt::Horizontal, 399, 8, 40, 169, 17);
    hScroll2_->setValue(1);

    frame3_ = Control<Rahmen>(this, "Frame3", 128, 96, 185, 81);
    frame3_->setTitle(QStringLiteral("neuer Raum bei Ziel"));
    check3_ = Control<QCheckBox>(frame3_, "Check3", 8, 16, 169, 17);
    check3_->setText(QStringLiteral("aktiviert"));
    label3_ = Control<QLabel>(frame3_, "Label3", 8, 40, 41, 17);
    label3_->setText(QStringLiteral("Datei:"));
    command1_ = Control<QPushButton>(frame3_, "Command1", 80, 40, 97, 17);
    command1_->setText(QStringLiteral("Durchsuchen"));
    command1_->setAutoDefault(false);
    text1_ = Control<QLineEdit>(frame3_, "Text1", 8, 56, 169, 19);
    text1_->setReadOnly(true);

    command2_ = Control<QPushButton>(this, "Command2", 32, 184, 113, 33);
    command2_->setText(QStringLiteral("OK"));
    command2_->setDefault(true);
    command3_ = Control<QPushButton>(this, "Command3", 176, 184, 113, 33);
    command3_->setText(QStringLiteral("Abbrechen"));
    command3_->setAutoDefault(false);

    // Fill from the goal.
    check1_->setChecked(eingabe_.Check1);
    check2_->setChecked(eingabe_.Check2);
    check3_->setChecked(eingabe_.Check3);
    // The bars are filled before valueChanged is connected. A bar clamps a value outside its
    // range; with the connection in place, that clamped value would reach eingabe_ as if the user
    // had moved the bar, and the stored goal would be lost.
    hScroll1_->setValue(eingabe_.HScroll1());
    vScroll1_->setValue(eingabe_.VScroll1());
    hScroll2_->setValue(eingabe_.HScroll2());
    text1_->setText(QtAus1252(eingabe_.Text1()));
    ZeigeOrt();
    ZeigePunkte();

    // valueChanged also fires while the thumb is dragged.
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int v) { eingabe_.SetzeHScroll1(v); ZeigeOrt(); });
    connect(vScroll1_, &QScrollBar::valueChanged, this, [this](int v) { eingabe_.SetzeVScroll1(v); ZeigeOrt(); });
    // ZeigePunkte must follow the Setze call, because it reads the new value back from eingabe_.
    connect(hScroll2_, &QScrollBar::valueChanged, this,
            [this](int v) { eingabe_.SetzeHScroll2(v); ZeigePunkte(); });
    connect(command1_, &QPushButton::clicked, this, &ZielDefination::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &ZielDefination::Command2_Click);
    connect(command3_, &QPushButton::clicked, this, &ZielDefination::Command3_Click);

    // Centred on the screen.
    QScreen* schirm = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Without a screen the window system chooses the place.
    if (schirm) {
        const QRect r = schirm->availableGeometry();
        // On an available area of 1920 x 1040 at (0, 0) this gives x = (1920 - 314) / 2 = 803 and
        // y = (1040 - 220) / 2 = 410.
        move(r.x() + (r.width() - Breite) / 2, r.y() + (r.height() - Hoehe) / 2);
    }
}

void ZielDefination::ZeigeOrt() {
    // Preview and label both take their values from eingabe_ and not from the bars, so they agree
    // with each other.
    picture1_->Setze(eingabe_.HScroll1(), eingabe_.VScroll1());
    label1_->setText(QString::fromStdString(eingabe_.Label1()));
}

void ZielDefination::ZeigePunkte() {
    label2_->setText(QString::fromStdString(eingabe_.Label2()));
}

void ZielDefination::Command1_Click() {
    // The dialog starts from the current file; `pfad` then carries the user's choice back.
    std::string pfad = eingabe_.Text1();
    if (!commonDialog1_.ShowOpen(pfad)) return;  // cancelled: Text1 stays
    eingabe_.SetzeText1(pfad);
    // The field is filled from eingabe_ again, so it shows what was kept there and not the raw
    // choice.
    text1_->setText(QtAus1252(eingabe_.Text1()));
}

void ZielDefination::Command2_Click() {
    // The check boxes have no change handler, so their states must be copied before Speichern uses
    // them. Bars and file name are already in eingabe_.
    eingabe_.Check1 = check1_->isChecked();
    eingabe_.Check2 = check2_->isChecked();
    eingabe_.Check3 = check3_->isChecked();
    const std::string fehler = eingabe_.Speichern(raum_);
    if (!fehler.empty()) {
        // The dialog stays open with all entries, so the user can correct them and press OK again.
        meldungen_.Zeige(fehler, TitelFehler);
        return;
    }
    accept();
}

void ZielDefination::Command3_Click() {
    // The changed values stay behind in eingabe_, which goes away with the dialog.
    reject();
}

} // namespace rudo
