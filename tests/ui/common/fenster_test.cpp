// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows put back from Form.Dat: a place that leaves a window out of sight
// on every screen is not taken; partly outside the screen is. The first
// start's layout of the three windows on screens of many sizes.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include "ui/common/Anordnung.h"
#include "ui/common/Fenster.h"

class FensterTest : public QObject {
    Q_OBJECT
private slots:
    void VerschiebeSichtbar_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("verschoben");
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        QTest::newRow("inside") << s.x() + 10 << s.y() + 20 << true;
        QTest::newRow("partly off to the left") << s.x() - 150 << s.y() + 20 << true;
        QTest::newRow("40 pixels left on the right") << s.right() - 39 << s.y() << true;
        QTest::newRow("20 pixels left on the right") << s.right() - 19 << s.y() << false;
        QTest::newRow("far away") << 2000000 << 2000000 << false;
        QTest::newRow("above the screen") << s.x() << s.y() - 10000 << false;
    }
    void VerschiebeSichtbar() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, verschoben);
        QWidget w;
        w.resize(200, 100);
        w.move(50, 60);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPoint vorher = w.pos();
        QCOMPARE(rudo::VerschiebeSichtbar(w, x, y), verschoben);
        QCOMPARE(w.pos(), verschoben ? QPoint(x, y) : vorher);
    }

    // The outer frames under openbox: main window, program window at its
    // own size, panel.
    void ErsteAnordnung_data() {
        QTest::addColumn<QRect>("frei");
        QTest::addColumn<bool>("nebeneinander");  // all three apart, program window right of the room
        QTest::addColumn<bool>("rechts");         // the panel right of the program window
        QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << true << false;
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << true << false;
        QTest::newRow("1366 x 768: only beside it the program window keeps its size")
            << QRect(0, 0, 1366, 768) << true << true;
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << true << false;
        QTest::newRow("a task bar above, a second screen's offset")
            << QRect(1920, 30, 1920, 1050) << true << false;
        QTest::newRow("too narrow for a program window beside the room")
            << QRect(0, 0, 720, 900) << false << false;
        QTest::newRow("too low for the room") << QRect(0, 0, 1024, 480) << false << false;
        QTest::newRow("too small for room and panel apart") << QRect(0, 0, 640, 480) << false << false;
    }
    void ErsteAnordnung() {
        QFETCH(QRect, frei);
        QFETCH(bool, nebeneinander);
        QFETCH(bool, rechts);
        const QSize haupt(478, 516), programm(482, 545), bedienung(250, 243);
        const rudo::Anordnung a = rudo::ErsteAnordnung(frei, haupt, programm, bedienung);
        QCOMPARE(a.hauptform.size(), haupt);
        QCOMPARE(a.bedienung.size(), bedienung);
        QVERIFY(a.programm.width() <= programm.width() && a.programm.height() <= programm.height());
        QVERIFY(a.programm.width() >= 240 && a.programm.height() >= 160);
        // The panel always whole on the area, the room as far as the area holds it.
        QVERIFY(frei.contains(a.bedienung));
        QCOMPARE(a.hauptform.intersected(frei).size(), haupt.boundedTo(frei.size()));
        QVERIFY(frei.contains(a.programm));
        if (frei.width() >= haupt.width() + bedienung.width() ||
            frei.height() >= haupt.height() + bedienung.height())
            QVERIFY(!a.hauptform.intersects(a.bedienung));
        if (!nebeneinander) return;
        QVERIFY(!a.hauptform.intersects(a.programm));
        QVERIFY(!a.programm.intersects(a.bedienung));
        QVERIFY(frei.contains(a.hauptform));
        QVERIFY(a.programm.left() > a.hauptform.right());
        QCOMPARE(a.programm.top(), a.hauptform.top());
        QCOMPARE(a.bedienung.left() > a.programm.right(), rechts);
        // Centred: the same room left and right, above and below, give or take a pixel.
        const QRect gruppe = a.hauptform.united(a.programm).united(a.bedienung);
        QVERIFY(std::abs((gruppe.left() - frei.left()) - (frei.right() - gruppe.right())) <= 1);
        QVERIFY(std::abs((gruppe.top() - frei.top()) - (frei.bottom() - gruppe.bottom())) <= 1);
    }
};

QTEST_MAIN(FensterTest)
#include "fenster_test.moc"
