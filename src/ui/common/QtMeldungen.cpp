// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/QtMeldungen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "ui/common/Bildtakt.h"
#include "ui/common/Fenster.h"
#include "ui/common/Meldungsort.h"

#include "ui/common/Sprache.h"
#include "ui/common/Text.h"

namespace rudo {

QtMeldungen::~QtMeldungen() {
    if (box_ && !box_->parent()) delete box_.data();
}

void QtMeldungen::Vorbereiten() {
    if (box_ && box_->parentWidget() == eltern_.data()) return;
    if (offen_) return;
    if (box_ && !box_->parent()) delete box_.data();
    box_ = new QMessageBox(eltern_);
    box_->setStandardButtons(QMessageBox::Ok);
    // Each icon drawn once: the style's pictures are then in Qt's cache.
    box_->setIcon(QMessageBox::Critical);
    box_->setIcon(QMessageBox::Information);
}

void QtMeldungen::Platziere(QMessageBox& box) {
    QRect fenster, rudo;
    if (!waechter_ || !laufort_->LaufOrt(fenster, rudo)) {
        // Outside a run the kept box goes where a new one would, over its window.
        box.setAttribute(Qt::WA_Moved, false);
        return;
    }
    box.adjustSize();
    // The box's frame is not known before it shows: the main window's
    // stands in for it (the same window manager frames both).
    const QMargins rahmen = eltern_ ? Rahmenraender(*eltern_) : QMargins();
    const QSize aussen = box.size().grownBy(rahmen);
    QScreen* schirm = QGuiApplication::screenAt(fenster.center());
    if (!schirm) schirm = QGuiApplication::primaryScreen();
    if (schirm) box.move(MeldungsOrt(schirm->availableGeometry(), fenster, rudo, aussen));
}

void QtMeldungen::Zeige(const std::string& text, const std::string& titel) {
    // The box shows over what the run has done up to now, all of it.
    Bildtakt::Instanz().Jetzt();
    // A message can come before any input has loaded Qt's German texts.
    DeutschEinrichten(*QCoreApplication::instance());
    const bool fehler = titel == "Fehler";
    if (offen_) {
        // A message while another is open (a nested event loop): a box of its own.
        QMessageBox box(fehler ? QMessageBox::Critical : QMessageBox::Information, QtText(titel), QtText(text),
                        QMessageBox::Ok, eltern_);
        Platziere(box);
        box.exec();
        return;
    }
    Vorbereiten();
    box_->setIcon(fehler ? QMessageBox::Critical : QMessageBox::Information);
    box_->setWindowTitle(QtText(titel));
    box_->setText(QtText(text));
    Platziere(*box_);
    // The kept box is disabled with its window (the main window during a
    // run); a box is a window of its own and takes its OK.
    box_->setEnabled(true);
    offen_ = true;
    box_->exec();
    offen_ = false;
}

bool QtMeldungen::FrageJaNein(const std::string& text, const std::string& titel) {
    Bildtakt::Instanz().Jetzt();
    DeutschEinrichten(*QCoreApplication::instance());
    QMessageBox box(QMessageBox::Question, QtText(titel), QtText(text),
                    QMessageBox::Yes | QMessageBox::No, eltern_);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace rudo
