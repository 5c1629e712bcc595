// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite editor on real widgets: its layout, clicks and double clicks,
// and what Speichern, Abbruch and the close box leave in the sprite file.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/Modul.h"
#include "hilfen/Fakes.h"
#include "ui/dialogs/SpriteEditor.h"

using namespace rudo;

namespace {

// Runs `handlung` on the sprite editor once it shows modally.
void ImEditor(std::function<void(Editor&)> handlung) {
    QTimer::singleShot(0, [handlung] {
        auto* editor = qobject_cast<Editor*>(QApplication::activeModalWidget());
        if (!editor) qFatal("the sprite editor is not open");
        handlung(*editor);
    });
}

QWidget* Zelle(Editor& e, int n) {
    QWidget* z = e.findChild<QWidget*>(QStringLiteral("Feld%1").arg(n));
    if (!z) qFatal("cell %d missing", n);
    return z;
}

void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
void Knopf(Editor& e, const char* name) {
    Klick(e.findChild<QPushButton*>(QString::fromLatin1(name)));
}

// The colour a cell shows.
bool Schwarz(QWidget* zelle) { return zelle->grab().toImage().pixel(12, 12) == qRgb(0, 0, 0); }

} // namespace

class EditorTest : public QObject {
    Q_OBJECT

    test::TempOrdner* ordner = nullptr;
    Modul modul;
    test::FakeMeldungen meldungen;

    std::string roboterDatei() const { return modul.Datei(DateiRoboter); }

private slots:
    void init() {
        ordner = new test::TempOrdner;
        modul = Modul{};
        modul.Pfad = ordner->pfad();
        meldungen = test::FakeMeldungen{};
    }
    void cleanup() { delete ordner; }

    void aufbau() {
        Bild b{};
        b[3][1] = true;  // pixel (3, 1) is cell 13
        Editor e(b, QStringLiteral("Das soll RUDO sein"));
        QCOMPARE(e.windowTitle(), QStringLiteral("Das soll RUDO sein"));
        QCOMPARE(e.size(), QSize(250, 291));
        QVERIFY(!(e.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        for (int n = 0; n < 100; ++n) {
            QCOMPARE(Zelle(e, n)->geometry(), QRect(25 * (n % 10), 25 * (n / 10), 25, 25));
            QCOMPARE(Schwarz(Zelle(e, n)), n == 13);
        }
        auto* speichern = e.findChild<QPushButton*>("Command1");
        auto* abbruch = e.findChild<QPushButton*>("Command2");
        QCOMPARE(speichern->text(), QStringLiteral("Speichern"));
        QCOMPARE(abbruch->text(), QStringLiteral("Abbruch"));
        QCOMPARE(speichern->geometry(), QRect(0, 250, 125, 41));
        QCOMPARE(abbruch->geometry(), QRect(125, 250, 125, 41));
    }

    void klicksSchaltenUm() {
        Editor e(Bild{}, QStringLiteral("x"));
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QWidget* z = Zelle(e, 0);
        Klick(z);
        QVERIFY(Schwarz(z));
        Klick(z);
        Klick(z);
        QVERIFY(Schwarz(z));  // three clicks: the opposite of the start
        QVERIFY(e.Ergebnis()[0][0]);

        // A double click through the window system: the second press arrives
        // as the double click, which toggles once more.
        QWidget* z2 = Zelle(e, 55);
        QTest::mouseDClick(e.windowHandle(), Qt::LeftButton, {}, z2->geometry().center());
        QVERIFY(!Schwarz(z2));
        QVERIFY(!e.Ergebnis()[5][5]);
        // Only left clicks draw.
        QTest::mouseClick(z2, Qt::RightButton);
        QVERIFY(!Schwarz(z2));
    }

    // Abbruch and the close box are a cancel: file and sprite untouched.
    void abbrechenLaesstDateiUndBild_data() {
        QTest::addColumn<bool>("schliessfeld");
        QTest::newRow("Abbruch") << false;
        QTest::newRow("close box") << true;
    }
    void abbrechenLaesstDateiUndBild() {
        QFETCH(bool, schliessfeld);
        // A file as another program might have written it: not the system's 120 bytes.
        const std::string vorher = "1111\r\n0101010101xx\r\n";
        test::SchreibeAlles(roboterDatei(), vorher);
        modul.BildRoboter[4][4] = true;
        const Bild bild = modul.BildRoboter;
        ImEditor([schliessfeld](Editor& e) {
            Klick(Zelle(e, 0));
            if (schliessfeld) e.close();
            else Knopf(e, "Command2");
        });
        QVERIFY(!BildBearbeiten(BildTabelle()[0], modul, meldungen));
        QCOMPARE(test::LeseAlles(roboterDatei()), vorher);
        QVERIFY(modul.BildRoboter == bild);
        QVERIFY(!modul.EditorGespeichert);
        QVERIFY(meldungen.gezeigt.empty());
    }

    void speichernOhneAenderungSchreibtDieselbenBytes() {
        Bild b{};
        b[0][0] = b[9][9] = b[2][7] = true;
        test::SchreibeAlles(roboterDatei(), BildText(b));
        const std::string vorher = test::LeseAlles(roboterDatei());
        LeseBild(roboterDatei(), modul.BildRoboter);
        ImEditor([](Editor& e) { Knopf(e, "Command1"); });
        QVERIFY(BildBearbeiten(BildTabelle()[0], modul, meldungen));
        QCOMPARE(test::LeseAlles(roboterDatei()), vorher);
        QCOMPARE(vorher.size(), std::size_t(120));
    }

    // Top row, third from the left, is sprite pixel (2, 0): the third line
    // of the file begins with "1".
    void dritteZelleObenIstPixelZweiNull() {
        ImEditor([](Editor& e) {
            QCOMPARE(e.windowTitle(), QStringLiteral("Ein Punkt"));
            Klick(Zelle(e, 2));
            Knopf(e, "Command1");
        });
        QVERIFY(BildBearbeiten(BildTabelle()[1], modul, meldungen));
        const std::string text = test::LeseAlles(modul.Datei(DateiPunkt));
        std::string erwartet;
        for (int zeile = 0; zeile < 10; ++zeile)
            erwartet += std::string(zeile == 2 ? "1" : "0") + "000000000\r\n";
        QCOMPARE(text, erwartet);
        Bild b{};
        b[2][0] = true;
        QVERIFY(modul.BildPunkt == b);
        QVERIFY(modul.EditorGespeichert);
    }

    void titelDerTueren() {
        QStringList titel;
        for (std::size_t i : {std::size_t(2), std::size_t(3)}) {
            ImEditor([&titel](Editor& e) {
                titel << e.windowTitle();
                Knopf(e, "Command2");
            });
            BildBearbeiten(BildTabelle()[i], modul, meldungen);
        }
        QCOMPARE(titel, (QStringList{QStringLiteral("Tür 1 (mindestens ein Punkt um zu passieren)"),
                                     QStringLiteral("Tür 2 (KEIN Punkt um zu passieren)")}));
    }

    // A sprite file that cannot be written: a message, the old picture stays.
    void nichtSchreibbarMeldetUndBehaeltDasBild() {
        modul.Pfad = ordner->datei("fehlt/");
        ImEditor([](Editor& e) {
            Klick(Zelle(e, 0));
            Knopf(e, "Command1");
        });
        QVERIFY(!BildBearbeiten(BildTabelle()[3], modul, meldungen));
        QVERIFY(modul.BildTuer2 == Bild{});
        QCOMPARE(meldungen.gezeigt.size(), std::size_t(1));
        QCOMPARE(meldungen.gezeigt[0].titel, std::string("Fehler"));
    }
};

QTEST_MAIN(EditorTest)
#include "spriteeditor_test.moc"
