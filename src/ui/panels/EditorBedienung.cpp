// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/EditorBedienung.h"
#include "ui/common/Fenster.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "grund/Zahlen.h"

namespace rudo {

namespace {

constexpr int Rand = 10;        // margin around the tiles
constexpr int Abstand = 40;     // from one tile's left edge to the next
constexpr int LabelHoehe = 17;
constexpr int Breite = 2 * Rand + 3 * Abstand + EditorBedienung::KachelGroesse;
constexpr int Hoehe = Rand + EditorBedienung::KachelGroesse + 8 + LabelHoehe + 8;


} // namespace

Kachel::Kachel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(EditorBedienung::KachelGroesse, EditorBedienung::KachelGroesse);
}

void Kachel::Zeichne(const Bild& bild) {
    bild_ = bild;
    update();
}

void Kachel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            p.fillRect(3 * x, 3 * y, 3, 3,
                       bild_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]
                           ? Qt::black : Qt::white);
}

// A click is a left press and release on the same tile.
void Kachel::mousePressEvent(QMouseEvent* e) {
    gedrueckt_ = e->button() == Qt::LeftButton;
}

void Kachel::mouseReleaseEvent(QMouseEvent* e) {
    const bool klick = gedrueckt_ && e->button() == Qt::LeftButton &&
                       rect().contains(e->position().toPoint());
    gedrueckt_ = false;
    if (klick) emit geklickt();
}

EditorBedienung::EditorBedienung(Meldungen& meldungen, FensterPositionen& positionen,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      meldungen_(meldungen), positionen_(positionen) {
    setObjectName(QStringLiteral("EditorBedienung"));
    setWindowTitle(QStringLiteral("Bedienungsschaltfäche"));
    setFixedSize(Breite, Hoehe);
    // What a click with each tile puts on a cell.
    const QString tipps[4] = {
        QStringLiteral("RUDO: ein Klick setzt ihn auf das Feld, ein Klick auf RUDO dreht ihn nach rechts, "
                       "ein Rechtsklick auf RUDO nach links"),
        QStringLiteral("Punkt: ein Klick legt einen Punkt auf das Feld"),
        QStringLiteral("Tür 1: ein Klick setzt eine Tür, durch die RUDO nur mit Punkt kommt"),
        QStringLiteral("Tür 2: ein Klick setzt eine Tür, durch die RUDO nur ohne Punkt kommt")};
    for (int i = 0; i < 4; ++i) {
        auto* k = new Kachel(this);
        k->setObjectName(QStringLiteral("Feld%1").arg(i));
        k->setToolTip(tipps[i] + QStringLiteral(". Ein Rechtsklick auf ein anderes Feld leert es."));
        k->move(Rand + i * Abstand, Rand);
        connect(k, &Kachel::geklickt, this, [this, i] { Feld_Click(i); });
        feld_[static_cast<std::size_t>(i)] = k;
    }
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(Rand, Rand + KachelGroesse + 8, Breite - 2 * Rand, LabelHoehe);
    label1_->setAlignment(Qt::AlignCenter);
    rand_[0] = true;
}

void EditorBedienung::ZeichneFelder(const Bild& roboter, const Bild& punkt, const Bild& tuer1,
                                    const Bild& tuer2) {
    feld_[0]->Zeichne(roboter);
    feld_[1]->Zeichne(punkt);
    feld_[2]->Zeichne(tuer1);
    feld_[3]->Zeichne(tuer2);
}

void EditorBedienung::Oeffne(const Bild& roboter, const Bild& punkt, const Bild& tuer1,
                             const Bild& tuer2) {
    Tag.clear();
    label1_->clear();
    ZeichneFelder(roboter, punkt, tuer1, tuer2);
    rand_ = {true, false, false, false};
    update();
    if (QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect r = schirm->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    show();
    NachRahmen({this}, [this] {
        VerschiebeSichtbar(*this, AusTwips(positionen_.EditorBedienungLeft),
                           AusTwips(positionen_.EditorBedienungTop));
    });
}

int EditorBedienung::Makiert() const {
    for (std::size_t i = 0; i < rand_.size(); ++i)
        if (rand_[i]) return static_cast<int>(i);
    return 0;
}

void EditorBedienung::Feld_Click(int index) {
    if (index < 0 || index > 3) return;
    rand_[static_cast<std::size_t>(Makiert())] = false;
    rand_[static_cast<std::size_t>(index)] = true;
    update();
}

void EditorBedienung::SetzeLabel1(const std::string& text) {
    label1_->setText(QString::fromStdString(text));
}

// The mark: a single black line just outside the tile.
void EditorBedienung::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    for (std::size_t i = 0; i < rand_.size(); ++i)
        if (rand_[i]) p.drawRect(feld_[i]->geometry().adjusted(-1, -1, 0, 0));
}

void EditorBedienung::closeEvent(QCloseEvent* e) {
    // Recorded whether the close goes ahead or not, at the place it was meant to get.
    RahmenNichtAbwarten(*this);
    const QPoint ecke = Aussenrahmen(*this).topLeft();
    positionen_.EditorBedienungLeft = InTwips(ecke.x());
    positionen_.EditorBedienungTop = InTwips(ecke.y());
    if (SchliessenErlaubt(!Tag.empty(), meldungen_)) e->accept();
    else e->ignore();
}

} // namespace rudo
