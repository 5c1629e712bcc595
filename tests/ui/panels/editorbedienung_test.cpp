// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The edit palette on real widgets: the tiles' pixels, the mark moved by
// clicks, the label, the close refusal and the recorded position.
#include <QLabel>
#include <QtTest>

#include "hilfen/Fakes.h"
#include "ui/panels/EditorBedienung.h"

using namespace rudo;
using rudo::test::FakeMeldungen;

namespace {

// Four sprites that differ in every tile: sprite k sets pixel (x, y) when
// (x + 2y + k) % 3 == 0; the robot has its top row set besides.
std::array<Bild, 4> Muster() {
    std::array<Bild, 4> b{};
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t x = 0; x < 10; ++x)
            for (std::size_t y = 0; y < 10; ++y) b[k][x][y] = (x + 2 * y + k) % 3 == 0;
    for (std::size_t x = 0; x < 10; ++x) b[0][x][0] = true;
    return b;
}

const QColor Schwarz(Qt::black);

} // namespace

class EditorBedienungTest : public QObject {
    Q_OBJECT

    FakeMeldungen meldungen;
    FensterPositionen positionen;
    std::array<Bild, 4> bilder = Muster();

    void Oeffne(EditorBedienung& p) { p.Oeffne(bilder[0], bilder[1], bilder[2], bilder[3]); }

    // Tiles whose one-pixel ring just outside them is black all round.
    static std::vector<int> Umrandet(EditorBedienung& p) {
        const QImage img = p.grab().toImage();
        std::vector<int> r;
        for (int i = 0; i < 4; ++i) {
            const QRect g = p.Feld(i)->geometry().adjusted(-1, -1, 1, 1);
            bool ring = true;
            for (int u = g.left(); u <= g.right(); ++u)
                ring = ring && img.pixelColor(u, g.top()) == Schwarz &&
                       img.pixelColor(u, g.bottom()) == Schwarz;
            for (int v = g.top(); v <= g.bottom(); ++v)
                ring = ring && img.pixelColor(g.left(), v) == Schwarz &&
                       img.pixelColor(g.right(), v) == Schwarz;
            if (ring) r.push_back(i);
        }
        return r;
    }

private slots:
    void init() {
        meldungen = FakeMeldungen{};
        positionen = FensterPositionen{};
    }

    void fensterUndKacheln() {
        EditorBedienung p(meldungen, positionen);
        Oeffne(p);
        QCOMPARE(p.windowTitle(), QStringLiteral("Bedienungsschaltfäche"));
        QCOMPARE(p.minimumSize(), p.maximumSize());
        QVERIFY(!(p.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(p.windowFlags() & Qt::WindowMaximizeButtonHint));
        for (int i = 0; i < 4; ++i) {
            QWidget* k = p.findChild<QWidget*>(QStringLiteral("Feld%1").arg(i));
            QVERIFY(k);
            QCOMPARE(k->size(), QSize(30, 30));
            if (i > 0) QVERIFY(k->x() > p.Feld(i - 1)->geometry().right() + 1);
            QCOMPARE(k->y(), p.Feld(0)->y());
            QVERIFY(p.rect().contains(k->geometry().adjusted(-1, -1, 1, 1)));
        }
        QLabel* l = p.findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(l);
        QVERIFY(l->text().isEmpty());
        QVERIFY(l->alignment() & Qt::AlignHCenter);
        QVERIFY(l->y() > p.Feld(0)->geometry().bottom() + 1);
        QVERIFY(p.rect().contains(l->geometry()));
    }

    // Every sprite pixel fills a 3 x 3 block of its tile.
    void kachelPixel() {
        EditorBedienung p(meldungen, positionen);
        Oeffne(p);
        for (int i = 0; i < 4; ++i) {
            const QImage img = p.Feld(i)->grab().toImage();
            QCOMPARE(img.size(), QSize(30, 30));
            int falsch = 0;
            for (int u = 0; u < 30; ++u)
                for (int v = 0; v < 30; ++v) {
                    const bool gesetzt = bilder[static_cast<std::size_t>(i)]
                                               [static_cast<std::size_t>(u / 3)]
                                               [static_cast<std::size_t>(v / 3)];
                    if (img.pixelColor(u, v) != (gesetzt ? Schwarz : QColor(Qt::white))) ++falsch;
                }
            QCOMPARE(falsch, 0);
        }
    }

    void klickVersetztDieMarke() {
        EditorBedienung p(meldungen, positionen);
        Oeffne(p);
        QCOMPARE(p.Makiert(), 0);
        QCOMPARE(Umrandet(p), std::vector<int>{0});
        for (int i : {2, 3, 1, 1, 0}) {
            QTest::mouseClick(p.Feld(i), Qt::LeftButton);
            QCOMPARE(p.Makiert(), i);
            QCOMPARE(Umrandet(p), std::vector<int>{i});
        }
        QTest::mouseClick(p.Feld(3), Qt::RightButton);  // a click is the left button
        QCOMPARE(p.Makiert(), 0);
    }

    void oeffnenSetztMarkeUndLabelZurueck() {
        EditorBedienung p(meldungen, positionen);
        Oeffne(p);
        QTest::mouseClick(p.Feld(2), Qt::LeftButton);
        p.SetzeLabel1("X=3 Y=4");
        QCOMPARE(p.Label1()->text(), QStringLiteral("X=3 Y=4"));
        p.Tag = "1";
        QVERIFY(p.close());
        Oeffne(p);
        QCOMPARE(p.Makiert(), 0);
        QVERIFY(p.Label1()->text().isEmpty());
        QVERIFY(p.Tag.empty());
    }

    void schliessenVerweigertUndMerktDenOrt() {
        positionen.EditorBedienungLeft = 1500;  // twips: 100 x 200 pixels
        positionen.EditorBedienungTop = 3000;
        EditorBedienung p(meldungen, positionen);
        Oeffne(p);
        QCOMPARE(p.pos(), QPoint(100, 200));
        p.move(40, 70);
        QVERIFY(!p.close());
        QVERIFY(p.isVisible());
        QCOMPARE(meldungen.gezeigt.size(), std::size_t{1});
        QCOMPARE(meldungen.gezeigt[0].text,
                 std::string("Sie können diese Form nicht schließen. Wenn sie das Programm "
                             "beenden wollen, dann schließen sie die Hauptform."));
        QCOMPARE(meldungen.gezeigt[0].titel, std::string("Fehler"));
        QCOMPARE(positionen.EditorBedienungLeft, 600);
        QCOMPARE(positionen.EditorBedienungTop, 1050);

        p.move(10, 20);
        p.Tag = "1";
        QVERIFY(p.close());
        QVERIFY(!p.isVisible());
        QCOMPARE(meldungen.gezeigt.size(), std::size_t{1});
        QCOMPARE(positionen.EditorBedienungLeft, 150);
        QCOMPARE(positionen.EditorBedienungTop, 300);
    }

    // Nothing recorded yet: the top-left corner.
    void ohneGemerktenOrtObenLinks() {
        EditorBedienung p(meldungen, positionen);
        Oeffne(p);
        QCOMPARE(p.pos(), QPoint(0, 0));
    }
};

QTEST_MAIN(EditorBedienungTest)
#include "editorbedienung_test.moc"
