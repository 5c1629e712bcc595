// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/Hilfe.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <utility>

#include "grund/Version.h"

namespace rudo {

namespace {
constexpr int Breite = 560, Hoehe = 640;
constexpr int Abstand = 8;

const QString Textseite = QStringLiteral("qrc:/hilfe/hilfe.html");
const QString Indexseite = QStringLiteral("qrc:/hilfe/index.html");

qint64 Flaeche(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

// The rectangle moved (and if need be made smaller) to lie inside `schirm`.
QRect Hinein(QRect r, const QRect& schirm) {
    r.setWidth(std::min(r.width(), schirm.width()));
    r.setHeight(std::min(r.height(), schirm.height()));
    r.moveLeft(std::clamp(r.left(), schirm.left(), schirm.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), schirm.top(), schirm.bottom() - r.height() + 1));
    return r;
}
} // namespace

QRect HilfePlatz(QSize groesse, const QRect& neben, const QList<QRect>& belegt, const QRect& schirm,
                 QSize mindestens) {
    // Squeezed into a gap of ten lines (at 1024 x 768) the help could not be
    // read: below the least size it rather covers the program window.
    const int MinBreite = mindestens.width(), MinHoehe = mindestens.height();
    QList<QRect> fenster = belegt;
    if (!fenster.contains(neben)) fenster.prepend(neben);
    // Where every place covers something: first as little of the main
    // window (the room) as can be, then as little of the others.
    QRect bester;
    std::pair<qint64, qint64> besteKosten{std::numeric_limits<qint64>::max(), 0};
    for (const QSize g : {groesse, groesse * 3 / 4}) {
        // Beside each window: as wide (or high) as the space up to the
        // screen's edge allows, down to a width the text can still be read in.
        QList<QRect> kandidaten;
        for (const QRect& f : fenster) {
            const int rechts = std::min(g.width(), schirm.right() - f.right() - Abstand);
            const int links = std::min(g.width(), f.left() - Abstand - schirm.left());
            const int unten = std::min(g.height(), schirm.bottom() - f.bottom() - Abstand);
            const int oben = std::min(g.height(), f.top() - Abstand - schirm.top());
            if (rechts >= MinBreite) kandidaten << QRect(f.right() + 1 + Abstand, f.top(), rechts, g.height());
            if (links >= MinBreite) kandidaten << QRect(f.left() - Abstand - links, f.top(), links, g.height());
            if (unten >= MinHoehe) kandidaten << QRect(f.left(), f.bottom() + 1 + Abstand, g.width(), unten);
            if (oben >= MinHoehe) kandidaten << QRect(f.left(), f.top() - Abstand - oben, g.width(), oben);
        }
        kandidaten << QRect(schirm.topRight() - QPoint(g.width() - 1, 0), g)
                   << QRect(schirm.bottomRight() - QPoint(g.width() - 1, g.height() - 1), g)
                   << QRect(schirm.topLeft(), g)
                   << QRect(schirm.bottomLeft() - QPoint(0, g.height() - 1), g);
        for (const QRect& k : kandidaten) {
            const QRect platz = Hinein(k, schirm);
            std::pair<qint64, qint64> kosten{Flaeche(platz.intersected(neben)), 0};
            for (const QRect& f : fenster)
                if (f != neben) kosten.second += Flaeche(platz.intersected(f));
            if (kosten == std::pair<qint64, qint64>{0, 0}) return platz;
            if (kosten < besteKosten) {
                besteKosten = kosten;
                bester = platz;
            }
        }
    }
    return bester;
}

Hilfe::Hilfe(QWidget* neben) : QWidget(nullptr, Qt::Window), neben_(neben), text_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral("RUDO - Hilfe"));
    setAttribute(Qt::WA_QuitOnClose, false);
    text_->setObjectName(QStringLiteral("Hilfetext"));
    text_->setOpenExternalLinks(false);

    auto* knoepfe = new QHBoxLayout;
    auto knopf = [&](const char* name, const QString& titel) {
        auto* k = new QPushButton(titel, this);
        k->setObjectName(QString::fromLatin1(name));
        k->setAutoDefault(false);
        knoepfe->addWidget(k);
        return k;
    };
    QPushButton* zurueck = knopf("Zurueck", QStringLiteral("Zurück"));
    connect(zurueck, &QPushButton::clicked, text_, &QTextBrowser::backward);
    connect(text_, &QTextBrowser::backwardAvailable, zurueck, &QWidget::setEnabled);
    zurueck->setEnabled(false);
    connect(knopf("Inhalt", QStringLiteral("Inhalt")), &QPushButton::clicked, this,
            [this] { text_->setSource(QUrl(Textseite)); });
    connect(knopf("Index", QStringLiteral("Index")), &QPushButton::clicked, this,
            [this] { text_->setSource(QUrl(Indexseite)); });
    knoepfe->addStretch();

    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(4, 4, 4, 4);
    anordnung->addLayout(knoepfe);
    anordnung->addWidget(text_);
    resize(Breite, Hoehe);
}

void Hilfe::ZeigeAllgemein() { Zeige(Textseite); }
void Hilfe::ZeigeIndex() { Zeige(Indexseite); }

void Hilfe::Zeige(const QString& seite) {
    text_->setSource(QUrl(seite));
    if (!isVisible() && neben_) {
        // The frames of the program's windows, and the frame this window will
        // get, estimated from the main window's.
        QList<QRect> belegt;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible() && !w->isMinimized()) belegt << w->frameGeometry();
        const QRect aussen = neben_->frameGeometry(), innen = neben_->geometry();
        const QMargins rahmen(innen.left() - aussen.left(), innen.top() - aussen.top(),
                              aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
        const QScreen* schirm = neben_->screen();
        const QRect platz = HilfePlatz(QSize(Breite, Hoehe).grownBy(rahmen), aussen, belegt,
                                       schirm ? schirm->availableGeometry() : aussen);
        setGeometry(platz.marginsRemoved(rahmen));
    }
    show();
    raise();
    activateWindow();
}

void UeberRudo(QWidget* eltern) {
    QMessageBox::about(
        eltern, QStringLiteral("Über RUDO"),
        QStringLiteral("<h3>RUDO %1</h3>"
                       "<p>Eine Lernumgebung zum Programmieren: Du schreibst ein Programm, und der "
                       "Roboter RUDO führt es in seinem Raum Zeile für Zeile aus.</p>"
                       "<p>%3</p>"
                       "<p>Lizenz: %2</p>"
                       "<p>RUDO ist freie Software. Sie können es unter den Bedingungen der GNU General "
                       "Public License, wie von der Free Software Foundation veröffentlicht, weitergeben "
                       "und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) "
                       "jeder neueren Version.</p>"
                       "<p>RUDO wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE "
                       "IRGENDEINE GARANTIE, sogar ohne die implizite Garantie der MARKTREIFE oder der "
                       "VERWENDBARKEIT FÜR EINEN BESTIMMTEN ZWECK. Einzelheiten stehen in der GNU "
                       "General Public License, die RUDO beiliegt (COPYING); sonst siehe "
                       "https://www.gnu.org/licenses/.</p>")
            .arg(QString::fromLatin1(RudoVersion), QString::fromUtf8(RudoLizenz),
                 QString::fromUtf8(RudoCopyright)));
}

} // namespace rudo
