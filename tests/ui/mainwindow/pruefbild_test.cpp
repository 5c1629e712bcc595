// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's picture is the main window's room, pixel for pixel: the
// room surface of the desktop program, drawn with the checker's sprites,
// against the PNG that rudo-pruefen writes for the same room.
#include <QImage>
#include <QtTest>

#include "PngDatei.h"
#include "Pruefung.h"
#include "hilfen/Raumbild.h"
#include "room/Raum.h"
#include "ui/mainwindow/Raumfeld.h"

using namespace rudo;

class PruefbildTest : public QObject {
    Q_OBJECT

private slots:
    // The shipped sprites, and lopsided ones that show any turn or mirror.
    void gleichePixel_data() {
        QTest::addColumn<int>("richtung");
        QTest::addColumn<bool>("schief");
        for (int r = 1; r <= 4; ++r)
            for (bool schief : {false, true})
                QTest::newRow(QByteArray::number(r).append(schief ? " schief" : "").constData()) << r << schief;
    }
    void gleichePixel() {
        QFETCH(int, richtung);
        QFETCH(bool, schief);
        // Walls both ways, a point, both doors, a start marker off the robot
        // and an unknown tag; the robot away from its start marker.
        Raummodell m;
        test::Zeichne(m, {"P|1 2 . S", "- _   -  ", ". . ^|. .", "        -", ". P . 1|."});
        m.Tag[5] = "irgendwas";
        m.RoboterRichtung = static_cast<int16_t>(richtung);

        pruefen::Bilder sprites = pruefen::StandardBilder();
        if (schief) {
            int n = 0;
            for (Bild* b : {&sprites.Roboter, &sprites.Punkt, &sprites.Tuer1, &sprites.Tuer2})
                for (auto& spalte : *b)
                    for (auto& pixel : spalte) pixel = (++n * 7) % 11 < 4;
        }
        Raumfeld feld(m, Bilder{&sprites.Roboter, &sprites.Punkt, &sprites.Tuer1, &sprites.Tuer2});
        for (int n = 0; n < FeldAnzahl; ++n) feld.FeldZeichnen(n);
        for (int k = 0; k < BalkenAnzahl; ++k) {
            feld.BalkenZeichnen(Balken::LinksRechts, k);
            feld.BalkenZeichnen(Balken::ObenUnten, k);
        }
        const QImage fenster = feld.grab().toImage().convertToFormat(QImage::Format_RGB32);

        const std::string png = pruefen::PngBytes(pruefen::ZeichneRaum(m, sprites));
        QImage bild;
        QVERIFY(bild.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
        bild = bild.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bild.size(), QSize(476, 476));
        QCOMPARE(fenster.size(), bild.size());
        int verschieden = 0;
        QPoint erstes;
        for (int y = 0; y < 476; ++y)
            for (int x = 0; x < 476; ++x)
                if (fenster.pixel(x, y) != bild.pixel(x, y) && verschieden++ == 0) erstes = QPoint(x, y);
        QVERIFY2(verschieden == 0, qPrintable(QString("%1 Pixel verschieden, das erste bei (%2, %3)")
                                                   .arg(verschieden)
                                                   .arg(erstes.x())
                                                   .arg(erstes.y())));
    }
};

QTEST_MAIN(PruefbildTest)
#include "pruefbild_test.moc"
