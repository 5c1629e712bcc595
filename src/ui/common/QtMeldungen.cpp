// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/QtMeldungen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "ui/common/Fenster.h"
#include "ui/common/Meldungsort.h"

#include "ui/common/Sprache.h"
#include "ui/common/Text.h"

namespace rudo {

void QtMeldungen::Zeige(const std::string& text, const std::string& titel) {
    // A message can come before any input has loaded Qt's German texts.
    DeutschEinrichten(*QCoreApplication::instance());
    QMessageBox box(titel == "Fehler" ? QMessageBox::Critical : QMessageBox::Information,
                    QtText(titel), QtText(text), QMessageBox::Ok, eltern_);
    QRect fenster, rudo;
    if (LaufOrt && LaufOrt(fenster, rudo)) {
        box.adjustSize();
        // The box's frame is not known before it shows: the main window's
        // stands in for it (the same window manager frames both).
        const QMargins rahmen = eltern_ ? Rahmenraender(*eltern_) : QMargins();
        const QSize aussen = box.size().grownBy(rahmen);
        QScreen* schirm = QGuiApplication::screenAt(fenster.center());
        if (!schirm) schirm = QGuiApplication::primaryScreen();
        if (schirm) box.move(MeldungsOrt(schirm->availableGeometry(), fenster, rudo, aussen));
    }
    box.exec();
}

bool QtMeldungen::FrageJaNein(const std::string& text, const std::string& titel) {
    DeutschEinrichten(*QCoreApplication::instance());
    QMessageBox box(QMessageBox::Question, QtText(titel), QtText(text),
                    QMessageBox::Yes | QMessageBox::No, eltern_);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace rudo
