// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll bar that repaints only where its slider was and is: after every
// change of the value the pixels on screen are those of a full paint.
#include <QScreen>
#include <QtTest>

#include "ui/program/Rollbalken.h"

using namespace rudo;

class RollbalkenTest : public QObject {
    Q_OBJECT

    // What the window shows now (the offscreen platform's grab reads the
    // window's back buffer, which holds what each paint left there).
    static QImage AufDemSchirm(QWidget& w) {
        return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage FrischGemalt(QWidget& w) {
        return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void Schrittweise_data() {
        QTest::addColumn<int>("richtung");
        QTest::addColumn<int>("schritt");
        QTest::newRow("down one line at a time") << int(Qt::Vertical) << 1;
        QTest::newRow("down in jumps") << int(Qt::Vertical) << 37;
        QTest::newRow("right one column at a time") << int(Qt::Horizontal) << 1;
    }
    void Schrittweise() {
        QFETCH(int, richtung);
        QFETCH(int, schritt);
        Rollbalken balken(static_cast<Qt::Orientation>(richtung));
        balken.resize(richtung == Qt::Vertical ? QSize(17, 300) : QSize(300, 17));
        balken.setRange(0, 400);
        balken.setPageStep(30);
        balken.move(200, 200);  // away from the mouse, which lights up a slider under it
        balken.show();
        QVERIFY(QTest::qWaitForWindowExposed(&balken));
        // Up to the end, back to the start, and a few odd values between.
        QList<int> werte;
        for (int v = 0; v <= 400; v += schritt) werte << v;
        werte << 400 << 399 << 0 << 1 << 200 << 0;
        for (int v : werte) {
            balken.setValue(v);
            QCoreApplication::processEvents();
            QCOMPARE(AufDemSchirm(balken), FrischGemalt(balken));
        }
    }
};

QTEST_MAIN(RollbalkenTest)
#include "rollbalken_test.moc"
