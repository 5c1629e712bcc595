// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The frame pace of a timed run: outside a run a repaint goes at once;
// within a run the steps of one frame are shown together at its end, and a
// message box, the run's stop and a passing frame show what waits.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ui/common/Bildtakt.h"
#include "ui/common/QtMeldungen.h"
#include "hilfen/Bildtakthilfe.h"

using namespace rudo;

namespace {

struct Zaehler : Nachmaler {
    int gemalt = 0;
    void Nachmalen() override { ++gemalt; }
};

// One step of a run: begins, `melden` announce, ends.
void Schritt(std::initializer_list<Zaehler*> melden) {
    Bildtakt& t = Bildtakt::Instanz();
    t.SchrittBeginnt();
    for (Zaehler* z : melden) t.Melden(*z);
    t.SchrittEndet();
}

} // namespace

class BildtaktTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { test::BildtaktZurueck(); }

    void OhneLaufSofort() {
        Zaehler a;
        Bildtakt::Instanz().Melden(a);
        QCOMPARE(a.gemalt, 1);
        // A single step (no timed run) shows at once, too.
        Schritt({&a});
        QCOMPARE(a.gemalt, 2);
    }

    void ImLaufJeBildEinmal() {
        Bildtakt& t = test::LaufOhneBildwechsel();
        Zaehler a, b;
        t.Jetzt();  // a frame has just been shown
        Schritt({&a, &b});
        Schritt({&a});
        Schritt({&a, &b});
        QCOMPARE(a.gemalt, 0);
        QCOMPARE(b.gemalt, 0);
        // Between two steps (the user scrolls) it waits for the frame too.
        t.Melden(b);
        QCOMPARE(b.gemalt, 0);
        t.Jetzt();
        QCOMPARE(a.gemalt, 1);
        QCOMPARE(b.gemalt, 1);
        t.Jetzt();
        QCOMPARE(a.gemalt, 1);
        // The stop of the run shows what waits.
        Schritt({&a});
        t.SetzeGedrosselt(false);
        QCOMPARE(a.gemalt, 2);
    }

    void ErsterSchrittNachDemBild() {
        Bildtakt& t = Bildtakt::Instanz();
        t.SetzeBildabstand(0);  // every step comes after a frame
        t.SetzeGedrosselt(true, 10);
        Zaehler a;
        Schritt({&a});
        QCOMPARE(a.gemalt, 1);
    }

    void OhneWeiterenTaktKommtDasBild() {
        Bildtakt& t = Bildtakt::Instanz();
        t.SetzeBildabstand(30);
        t.SetzeGedrosselt(true, 10);
        Zaehler a;
        t.Jetzt();
        Schritt({&a});
        QCOMPARE(a.gemalt, 0);
        QTRY_COMPARE_WITH_TIMEOUT(a.gemalt, 1, 5000);
    }

    void VergessenWerWegIst() {
        Bildtakt& t = test::LaufOhneBildwechsel();
        Zaehler a;
        t.Jetzt();
        {
            auto weg = std::make_unique<Zaehler>();
            Schritt({weg.get(), &a});
        }
        t.Jetzt();  // would call the one that is gone
        QCOMPARE(a.gemalt, 1);
    }

    // A message box shows over all that the run has done.
    void MeldungZeigtAllesVorher() {
        Bildtakt& t = test::LaufOhneBildwechsel();
        Zaehler a;
        t.Jetzt();
        Schritt({&a});
        QCOMPARE(a.gemalt, 0);
        int beimZeigen = -1;
        QTimer::singleShot(0, [&] {
            beimZeigen = a.gemalt;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        });
        QtMeldungen m;
        m.Zeige("Rudo ist gegen eine Wand gelaufen.", "Fehler");
        QCOMPARE(beimZeigen, 1);
    }
};

QTEST_MAIN(BildtaktTest)
#include "bildtakt_test.moc"
