// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The deadlines of a timed run's ticks: the n-th tick falls due at the
// start plus n intervals, however late the ones before it came; what a run
// is behind by more than the limit is not caught up.
#include <QtTest>

#include "ui/panels/Taktraster.h"

using namespace rudo;

namespace {
constexpr int64_t ms = 1'000'000;
}

class TaktrasterTest : public QObject {
    Q_OBJECT

private slots:
    void Warten_data() {
        QTest::addColumn<int>("intervall");
        // When each tick's step ended (ms after the start), and the wait
        // that follows it.
        QTest::addColumn<QList<double>>("enden");
        QTest::addColumn<QList<int>>("warten");
        QTest::newRow("on time") << 10 << QList<double>{10.2, 20.3, 30.1} << QList<int>{10, 10, 10};
        // Each wait ends at the next deadline (rounded up to a millisecond).
        QTest::newRow("a little late") << 10 << QList<double>{13.5, 24.0, 30.5} << QList<int>{7, 6, 10};
        // 35 ms late: the ticks owed follow at once, one after another, and
        // the next one is back on the grid.
        QTest::newRow("late by more than an interval")
            << 10 << QList<double>{45.0, 45.3, 45.6, 45.9, 50.2} << QList<int>{0, 0, 0, 5, 10};
        QTest::newRow("a slow step") << 505 << QList<double>{505.0, 1200.0, 1515.0} << QList<int>{505, 315, 505};
        // Behind by more than the limit: the grid starts again from there.
        QTest::newRow("far behind, caught up") << 10 << QList<double>{10.0, 900.0, 900.5} << QList<int>{10, 0, 0};
        QTest::newRow("stalled") << 10 << QList<double>{10.0, 1400.0, 1405.0} << QList<int>{10, 10, 15};
    }

    void Warten() {
        QFETCH(int, intervall);
        QFETCH(QList<double>, enden);
        QFETCH(QList<int>, warten);
        Taktraster r;
        r.Starten(0, intervall);
        QCOMPARE(r.Intervall(), intervall);
        for (int i = 0; i < enden.size(); ++i)
            QCOMPARE(r.Weiter(static_cast<int64_t>(enden[i] * ms)), warten[i]);
    }

    void NeuAbVergisstWasFehlt() {
        Taktraster r;
        r.Starten(0, 10);
        QCOMPARE(r.Weiter(10 * ms), 10);
        r.NeuAb(100 * ms);  // a new speed, or a tick that could not step
        QCOMPARE(r.Weiter(110 * ms), 10);
    }
};

QTEST_MAIN(TaktrasterTest)
#include "taktraster_test.moc"
