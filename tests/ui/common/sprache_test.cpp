// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's German texts come with the first input, not at the start, and are
// there before the widget that gets the input can open a menu or a dialog.
#include <QLineEdit>
#include <QtTest>

#include "ui/common/Sprache.h"

using namespace rudo;

class SpracheTest : public QObject {
    Q_OBJECT

    static QString Ja() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

private slots:
    void ErstMitDerErstenEingabe() {
        DeutschBeiBedarf(*QCoreApplication::instance());
        QCOMPARE(QLocale().language(), QLocale::German);
        QLineEdit feld;
        feld.show();
        QVERIFY(QTest::qWaitForWindowExposed(&feld));
        QCoreApplication::processEvents();
        QCOMPARE(Ja(), QString("&Yes"));  // nothing loaded yet

        // The widget sees the key with the translation already in place.
        struct Beobachter : QObject {
            QString gesehen;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::KeyPress) gesehen = Ja();
                return false;
            }
        } beobachter;
        feld.installEventFilter(&beobachter);
        QTest::keyClick(&feld, Qt::Key_A);
        QCOMPARE(beobachter.gesehen, QString("&Ja"));
        QCOMPARE(feld.text(), QString("a"));
        QVERIFY(DeutschEinrichten(*QCoreApplication::instance()));  // loaded once, stays
        QCOMPARE(Ja(), QString("&Ja"));
    }
};

QTEST_MAIN(SpracheTest)
#include "sprache_test.moc"
