// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Sprache.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rudo {

namespace {

QLocale Deutsch() { return QLocale(QLocale::German, QLocale::Germany); }

// Loads the translation just before the first input reaches its widget,
// then leaves the events alone.
class Vorlader : public QObject {
public:
    explicit Vorlader(QCoreApplication& app) : QObject(&app), app_(app) {}
    bool eventFilter(QObject*, QEvent* ereignis) override {
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::ShortcutOverride:
            DeutschEinrichten(app_);
            app_.removeEventFilter(this);
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QCoreApplication& app_;
};

} // namespace

bool DeutschEinrichten(QCoreApplication& app) {
    static bool geladen = false;
    if (geladen) return true;
    QLocale::setDefault(Deutsch());
    auto* uebersetzung = new QTranslator(&app);
    if (!uebersetzung->load(Deutsch(), "qtbase", "_",
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return false;
    }
    geladen = QCoreApplication::installTranslator(uebersetzung);
    return geladen;
}

void DeutschBeiBedarf(QCoreApplication& app) {
    QLocale::setDefault(Deutsch());
    app.installEventFilter(new Vorlader(app));
}

} // namespace rudo
