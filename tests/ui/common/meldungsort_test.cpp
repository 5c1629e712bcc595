// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The place of a run's message box: beside the main window on the side
// with more room, else above or below it, else over the room away from
// RUDO's cell; always inside the screen and never over RUDO's cell.
#include <QtTest>

#include "ui/common/Meldungsort.h"

using namespace rudo;

class MeldungsortTest : public QObject {
    Q_OBJECT

private slots:
    void Ort_data() {
        QTest::addColumn<QRect>("schirm");
        QTest::addColumn<QRect>("fenster");
        QTest::addColumn<QPoint>("rudo");  // top-left of his 20 x 20 cell
        QTest::addColumn<QString>("wo");   // rechts, links, oben, unten, ueber
        // The first start's layout at 1024 x 768: the room on the left.
        QTest::newRow("1024, Raum links") << QRect(0, 0, 1024, 768) << QRect(0, 0, 478, 520) << QPoint(1, 477)
                                          << "rechts";
        QTest::newRow("1280, Raum rechts") << QRect(0, 0, 1280, 1024) << QRect(780, 100, 478, 520)
                                           << QPoint(1200, 300) << "links";
        QTest::newRow("Raum in der Mitte, Platz darunter")
            << QRect(0, 0, 1024, 768) << QRect(273, 0, 478, 520) << QPoint(300, 40) << "unten";
        QTest::newRow("Raum unten, Platz darueber")
            << QRect(0, 0, 1024, 768) << QRect(273, 248, 478, 520) << QPoint(700, 700) << "oben";
        QTest::newRow("kleiner Schirm, Rudo unten links")
            << QRect(0, 0, 640, 480) << QRect(0, 0, 478, 480) << QPoint(1, 457) << "ueber";
        QTest::newRow("kleiner Schirm, Rudo oben rechts")
            << QRect(0, 0, 640, 480) << QRect(81, 0, 478, 480) << QPoint(530, 30) << "ueber";
        QTest::newRow("zweiter Schirm") << QRect(1024, 0, 1280, 1024) << QRect(1024, 0, 478, 520)
                                        << QPoint(1100, 200) << "rechts";
    }
    void Ort() {
        QFETCH(QRect, schirm);
        QFETCH(QRect, fenster);
        QFETCH(QPoint, rudo);
        QFETCH(QString, wo);
        const QSize box(330, 130);
        const QRect zelle(rudo, QSize(20, 20));
        const QRect r(MeldungsOrt(schirm, fenster, zelle, box), box);
        QVERIFY2(schirm.contains(r), qPrintable(QString("%1,%2").arg(r.x()).arg(r.y())));
        QVERIFY(!r.intersects(zelle));
        if (wo == "ueber") {
            QVERIFY(r.intersects(fenster));
            // The farthest corner of the room from RUDO.
            QVERIFY((r.center() - zelle.center()).manhattanLength() > fenster.width() / 2);
            return;
        }
        QVERIFY(!r.intersects(fenster));
        if (wo == "rechts") QCOMPARE(r.left(), fenster.right() + 1);
        if (wo == "links") QCOMPARE(r.right(), fenster.left() - 1);
        if (wo == "unten") QCOMPARE(r.top(), fenster.bottom() + 1);
        if (wo == "oben") QCOMPARE(r.bottom(), fenster.top() - 1);
        // Level with RUDO where the screen allows.
        if (wo == "rechts" || wo == "links")
            QVERIFY(qAbs(r.center().y() - zelle.center().y()) <= qMax(1, r.height() / 2) ||
                    r.bottom() == schirm.bottom() || r.top() == schirm.top());
    }
};

QTEST_MAIN(MeldungsortTest)
#include "meldungsort_test.moc"
