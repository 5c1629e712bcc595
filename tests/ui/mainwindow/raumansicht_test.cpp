// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// What the room shows beyond cells and bars: the way of the last run, the
// goal's mark and the scale. Against the checker's picture of the same
// room: with the options off every pixel is the same; the way only tints
// the white pixels of its cells; the goal's mark lies only on the open bars
// and crossings around the goal cell; a larger scale repeats every pixel.
// The options come back from the settings file and go into it. During a
// timed run what the steps change shows a frame at a time.
#include <QAction>
#include <QScreen>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "PngDatei.h"
#include "Pruefung.h"
#include "app/Modul.h"
#include "hilfen/Aktion.h"
#include "hilfen/Bildtakthilfe.h"
#include "hilfen/Fakes.h"
#include "hilfen/Raumbild.h"
#include "room/Raum.h"
#include "ui/common/Bildtakt.h"
#include "ui/common/Einstellungen.h"
#include "ui/mainwindow/Hauptform.h"
#include "ui/mainwindow/Raumfeld.h"

using namespace rudo;

namespace {

// Walls both ways, a point, both doors; the robot on (2, 18) facing up.
void Zeichne(Raummodell& m) {
    test::Zeichne(m, {"P|1 2 . .", "- _   -  ", ". . ^|. .", "        -", ". P . 1|."});
}

bool InZelle(int x, int y) { return x % Raster < ZellGroesse && y % Raster < ZellGroesse; }
int ZelleBei(int x, int y) { return 20 * (y / Raster) + x / Raster; }

// The room and its view, made together as the main window makes them.
struct Ansicht {
    test::FakeMeldungen meldungen;
    test::FakePunkte punkte;
    pruefen::Bilder sprites = pruefen::StandardBilder();
    Raumfeld* feld;
    Raum raum;
    Ansicht()
        : feld(new Raumfeld(raum.m, Bilder{&sprites.Roboter, &sprites.Punkt, &sprites.Tuer1, &sprites.Tuer2})),
          raum(meldungen, *feld, punkte) {
        feld->SetzeWeg(&raum.weg());
        Zeichne(raum.m);
        raum.AllesZeichnen();
    }
    ~Ansicht() { delete feld; }

    QImage Fenster() const { return feld->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The room as the checker draws it: the room without any option.
    QImage Vorlage() const {
        const std::string png = pruefen::PngBytes(pruefen::ZeichneRaum(raum.m, sprites));
        QImage bild;
        bild.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
        return bild.convertToFormat(QImage::Format_RGB32);
    }
    // A run from (2, 18): up onto door 2, right, right, down, ending on
    // (4, 18); then the stop puts the room back.
    void Lauf() {
        raum.WegBeginnen();
        for (int richtung : {1, 2, 2, 3}) {
            raum.m.RoboterRichtung = static_cast<int16_t>(richtung);
            raum.RoboterVor();
        }
        raum.WegBeenden();
        Zeichne(raum.m);
        raum.AllesZeichnen();
    }
};

QList<QPoint> Unterschiede(const QImage& a, const QImage& b) {
    QList<QPoint> anders;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) anders << QPoint(x, y);
    return anders;
}

} // namespace

class RaumansichtTest : public QObject {
    Q_OBJECT

private slots:
    // The steps of a timed run within a frame: the screen keeps the room
    // as the last frame showed it; the frame shows all that they changed.
    void ImLaufJeBild() {
        Ansicht a;
        a.feld->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.feld));
        const auto schirm = [&a] {
            return a.feld->screen()->grabWindow(a.feld->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage vorher = schirm();
        QCOMPARE(vorher, a.Vorlage());
        Bildtakt& takt = test::LaufOhneBildwechsel();
        takt.Jetzt();
        for (int richtung : {1, 2, 2}) {
            takt.SchrittBeginnt();
            a.raum.m.RoboterRichtung = static_cast<int16_t>(richtung);
            a.raum.RoboterVor();
            takt.SchrittEndet();
            QCoreApplication::processEvents();
            QCOMPARE(schirm(), vorher);
        }
        takt.Jetzt();
        QCoreApplication::processEvents();
        QCOMPARE(schirm(), a.Vorlage());
        // The stop puts the room back: more cells than a frame keeps apart.
        takt.SchrittBeginnt();
        Zeichne(a.raum.m);
        a.raum.AllesZeichnen();
        takt.SchrittEndet();
        takt.SetzeGedrosselt(false);
        QCoreApplication::processEvents();
        QCOMPARE(schirm(), vorher);
    }

    void cleanup() { test::BildtaktZurueck(); }

    // With a way to show and a goal, but both options off (never on, or on
    // and off again), the room is the checker's picture.
    void OhneOptionenJedesPixelWieImmer() {
        Ansicht a;
        a.Lauf();
        QVERIFY(a.raum.weg().Sichtbar());
        QCOMPARE(a.Fenster().size(), QSize(476, 476));
        QCOMPARE(Unterschiede(a.Fenster(), a.Vorlage()).size(), 0);
        a.feld->SetzeWegAnzeigen(true);
        a.feld->SetzeZielAnzeigen(true);
        a.feld->SetzeMassstab(2);
        QVERIFY(!Unterschiede(a.Fenster().scaled(476, 476), a.Vorlage()).isEmpty());
        a.feld->SetzeWegAnzeigen(false);
        a.feld->SetzeZielAnzeigen(false);
        a.feld->SetzeMassstab(1);
        QCOMPARE(Unterschiede(a.Fenster(), a.Vorlage()).size(), 0);
    }

    // The way: the white pixels of the cells entered take a tint, the cell
    // it ended on a stronger one; black pixels and everything else stay.
    void WegFaerbtNurWeissePixelSeinerFelder() {
        Ansicht a;
        a.feld->SetzeWegAnzeigen(true);
        a.Lauf();
        const QImage vorlage = a.Vorlage(), bild = a.Fenster();
        const QList<int> weg{20 * 18 + 2, 20 * 17 + 2, 20 * 17 + 3, 20 * 17 + 4, 20 * 18 + 4};
        QCOMPARE(QList<int>(a.raum.weg().Felder.begin(), a.raum.weg().Felder.end()), weg);
        QSet<QRgb> farben, endfarben;
        for (const QPoint& p : Unterschiede(bild, vorlage)) {
            QVERIFY2(InZelle(p.x(), p.y()) && weg.contains(ZelleBei(p.x(), p.y())), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
            QCOMPARE(vorlage.pixel(p), qRgb(255, 255, 255));
            (ZelleBei(p.x(), p.y()) == weg.last() ? endfarben : farben).insert(bild.pixel(p));
        }
        QCOMPARE(farben.size(), 1);
        QCOMPARE(endfarben.size(), 1);
        QVERIFY(farben != endfarben);
        // Every cell of the way shows it, the robot's start cell too.
        QSet<int> gefaerbt;
        for (const QPoint& p : Unterschiede(bild, vorlage)) gefaerbt.insert(ZelleBei(p.x(), p.y()));
        QCOMPARE(gefaerbt, QSet<int>(weg.begin(), weg.end()));
        // The next run hides it while it goes on; another room drops it.
        a.raum.WegBeginnen();
        QCOMPARE(Unterschiede(a.Fenster(), a.Vorlage()).size(), 0);
        a.raum.WegBeenden();
        a.raum.WegVerwerfen();
        QCOMPARE(Unterschiede(a.Fenster(), a.Vorlage()).size(), 0);
    }

    // The goal's mark: only on the gaps around the goal cell, and there on
    // every open bar and crossing but never on a wall; at the room's edge
    // only what lies inside it.
    void ZielmarkeNurAufOffenenBalken_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("zwischen Waenden") << 1 << 15;
        QTest::newRow("Ecke unten links") << 0 << 19;
        QTest::newRow("frei") << 10 << 10;
    }
    void ZielmarkeNurAufOffenenBalken() {
        QFETCH(int, x);
        QFETCH(int, y);
        Ansicht a;
        a.raum.m.ZielX = x;
        a.raum.m.ZielY = y;
        a.feld->SetzeZielAnzeigen(true);
        const QImage vorlage = a.Vorlage(), bild = a.Fenster();
        const QRect zelle = FeldRechteck(20 * y + x);
        const QRect ring = zelle.adjusted(-Abstand, -Abstand, Abstand, Abstand) & QRect(0, 0, 476, 476);
        int markiert = 0;
        for (int py = 0; py < 476; ++py)
            for (int px = 0; px < 476; ++px) {
                const QPoint p(px, py);
                const bool imRing = ring.contains(p) && !zelle.contains(p);
                if (!imRing || vorlage.pixel(p) == qRgb(0, 0, 0)) {
                    QVERIFY2(bild.pixel(p) == vorlage.pixel(p), qPrintable(QString("%1,%2").arg(px).arg(py)));
                } else {
                    QVERIFY(bild.pixel(p) != vorlage.pixel(p));
                    ++markiert;
                }
            }
        QVERIFY(markiert >= 2 * Abstand * ZellGroesse);  // at least two sides, even in a corner
    }

    // At 2 and 3 every pixel of the room is a square of that many; a click
    // lands in the cell drawn under it.
    void MassstabWiederholtJedesPixel() {
        for (int z : {2, 3}) {
            Ansicht a;
            a.feld->SetzeMassstab(z);
            QCOMPARE(a.feld->size(), QSize(476 * z, 476 * z));
            const QImage gross = a.Fenster(), vorlage = a.Vorlage();
            QCOMPARE(gross.size(), QSize(476 * z, 476 * z));
            QCOMPARE(Unterschiede(gross, vorlage.scaled(476 * z, 476 * z, Qt::IgnoreAspectRatio, Qt::FastTransformation)).size(), 0);
            int getroffen = -1;
            QObject::connect(a.feld, &Raumfeld::FeldMausDruck, [&](int index, Qt::MouseButton) { getroffen = index; });
            QTest::mouseClick(a.feld, Qt::LeftButton, {}, a.feld->Skaliert(FeldRechteck(20 * 18 + 7)).center());
            QCOMPARE(getroffen, 20 * 18 + 7);
        }
    }

    // The main window takes the options from the settings file and writes
    // what the user checks into it; the goal's line names the goal.
    void OptionenAusDerEinstellungsdatei() {
        QTemporaryDir dir;
        Einstellungen::SetzeDatei(dir.filePath(QStringLiteral("rudo.conf")));
        test::TempOrdner ordner;
        Modul modul;
        modul.Pfad = ordner.pfad();
        test::FakeMeldungen meldungen;
        test::FakePunkte punkte;
        test::FakeDateidialog cdRaum, cdProgramm;
        {
            Hauptform form(modul, meldungen, punkte, &cdRaum, &cdProgramm);
            QVERIFY(!test::Aktion(form, "WegAnzeigen")->isChecked());
            QVERIFY(!form.feld().WegAnzeigen() && !form.feld().ZielAnzeigen());
            QCOMPARE(form.feld().Massstab(), 1);
            test::Aktion(form, "WegAnzeigen")->trigger();
            test::Aktion(form, "ZielAnzeigen")->trigger();
            QVERIFY(form.feld().WegAnzeigen() && form.feld().ZielAnzeigen());
        }
        Hauptform form(modul, meldungen, punkte, &cdRaum, &cdProgramm);
        form.show();
        form.RasterAufbauen();
        QVERIFY(test::Aktion(form, "WegAnzeigen")->isChecked());
        QVERIFY(form.feld().WegAnzeigen() && form.feld().ZielAnzeigen());
        QLabel* zeile = form.findChild<QLabel*>(QStringLiteral("Zielzeile"));
        QVERIFY(zeile);
        QTRY_COMPARE(zeile->text(), QStringLiteral("Ziel: Feld X=0 Y=19, genau 1 Punkt"));
        form.raum().m.ZielPunkteAktiv = false;
        form.raum().m.ZielX = 7;
        form.ZielzeileAktualisieren();
        QTRY_COMPARE(zeile->text(), QStringLiteral("Ziel: Feld X=7 Y=19"));
        // Off again: the window is exactly the grid below the menu bar.
        test::Aktion(form, "ZielAnzeigen")->trigger();
        QTRY_VERIFY(!form.findChild<QLabel*>(QStringLiteral("Zielzeile")));
        QCOMPARE(form.size(), QSize(476, 476 + form.menuBar()->height()));
        // The offscreen screen (800 x 600) holds the room at 1 x only: a
        // larger scale is refused and not kept.
        QCOMPARE(form.GroessterMassstab(), 1);
        QVERIFY(!form.SetzeMassstab(2));
        QCOMPARE(form.feld().Massstab(), 1);
        QCOMPARE(form.size(), QSize(476, 476 + form.menuBar()->height()));
        QCOMPARE(Einstellungen::Zahl(QStringLiteral("Raum/Massstab"), 1), 1);
        QCOMPARE(Einstellungen::Wahr(QStringLiteral("Raum/ZielAnzeigen")), false);
        QCOMPARE(Einstellungen::Wahr(QStringLiteral("Raum/WegAnzeigen")), true);
        // A scale kept from a larger screen comes back only as far as this
        // screen holds it.
        Einstellungen::SetzeZahl(QStringLiteral("Raum/Massstab"), 3);
        Hauptform klein(modul, meldungen, punkte, &cdRaum, &cdProgramm);
        klein.show();
        klein.RasterAufbauen();
        QCOMPARE(klein.feld().Massstab(), 1);
        QCOMPARE(klein.size(), QSize(476, 476 + klein.menuBar()->height()));
        Einstellungen::SetzeDatei(QString());
    }
};

QTEST_MAIN(RaumansichtTest)
#include "raumansicht_test.moc"
