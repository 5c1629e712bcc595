// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on real widgets: the menu bar, the grid's geometry and
// mouse targets, the pixels of a cell, the Raum menu with scripted dialogs
// and the redraws after "Bilder bearbeiten".
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <memory>
#include <vector>

#include "grund/Dateien.h"
#include "app/Modul.h"
#include "hilfen/Aktion.h"
#include "hilfen/Fakes.h"
#include "hilfen/Raumbild.h"
#include "room/Raumdatei.h"
#include "ui/mainwindow/Hauptform.h"

using namespace rudo;

namespace {

const QRgb Schwarz = qRgb(0, 0, 0);
const QRgb Weiss = qRgb(255, 255, 255);
const QRgb Grau = qRgb(200, 200, 200);

// The colours of cell `index` as the window paints it, as a 20 x 20 mask of
// 'x' (black) and '.' (white); anything else shows as '?'.
std::vector<std::string> Zelle(Raumfeld& feld, int index) {
    const QImage bild = feld.grab().toImage();
    const QRect r = FeldRechteck(index);
    std::vector<std::string> maske;
    for (int v = 0; v < 20; ++v) {
        std::string zeile;
        for (int u = 0; u < 20; ++u) {
            const QRgb p = bild.pixel(r.x() + u, r.y() + v) & 0xFFFFFF;
            zeile += p == (Schwarz & 0xFFFFFF) ? 'x' : p == (Weiss & 0xFFFFFF) ? '.' : '?';
        }
        maske.push_back(zeile);
    }
    return maske;
}

// The mask with black exactly in the rectangles given.
std::vector<std::string> Maske(std::initializer_list<QRect> schwarz) {
    std::vector<std::string> m(20, std::string(20, '.'));
    for (const QRect& r : schwarz)
        for (int v = r.top(); v <= r.bottom(); ++v)
            for (int u = r.left(); u <= r.right(); ++u) m[std::size_t(v)][std::size_t(u)] = 'x';
    return m;
}

std::string Text(const std::vector<std::string>& m) {
    std::string t;
    for (const auto& z : m) t += z + "\n";
    return t;
}

} // namespace

class HauptformTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempOrdner> ordner;
    std::unique_ptr<Modul> modul;
    std::unique_ptr<test::FakeMeldungen> meldungen;
    test::FakePunkte punkte;
    std::unique_ptr<test::FakeDateidialog> cdRaum, cdProgramm;
    std::unique_ptr<Hauptform> form;

    Raumfeld& feld() { return form->feld(); }
    Raummodell& m() { return form->raum().m; }
    // Real mouse input through the window (a widget-level click at (0, 0)
    // would land on the widget's centre).
    void Klick(QPoint p, Qt::MouseButton knopf = Qt::LeftButton) {
        QTest::mouseClick(form->windowHandle(), knopf, {}, feld().mapTo(form.get(), p));
    }
    void Bewegung(QPoint p) { QTest::mouseMove(form->windowHandle(), feld().mapTo(form.get(), p)); }
    void Ausloesen(const char* name) {
        test::Aktion(*form, name)->trigger();
    }

private slots:
    void init() {
        ordner = std::make_unique<test::TempOrdner>();
        modul = std::make_unique<Modul>();
        modul->Pfad = ordner->pfad();
        meldungen = std::make_unique<test::FakeMeldungen>();
        cdRaum = std::make_unique<test::FakeDateidialog>();
        cdProgramm = std::make_unique<test::FakeDateidialog>();
        form = std::make_unique<Hauptform>(*modul, *meldungen, punkte, cdRaum.get(), cdProgramm.get());
        form->show();
        form->RasterAufbauen();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() {
        form.reset();
        ordner.reset();
    }

    // The system's menus and items in their order, with ours among them
    // (the view options, undo and redo, the tasks); every title and item
    // has a key of its own for Alt and the open menu.
    void menueleiste() {
        struct Eintrag {
            const char* name;
            const char* titel;
            bool ankreuzbar = false;
        };
        const std::vector<std::pair<Eintrag, std::vector<Eintrag>>> menues = {
            {{"M1", "Umgebung"},
             {{"Editirmodus", "Editirmodus", true}, {"UmgebungZiel", "Ziel definieren"}, {"S1a", ""},
              {"WegAnzeigen", "Weg anzeigen", true}, {"ZielAnzeigen", "Ziel anzeigen", true},
              {"Raumgroesse", "Raumgröße"}, {"S1b", ""}, {"Rueckgaengig", "Rückgängig"},
              {"Wiederholen", "Wiederholen"}, {"S1", ""}, {"Ende", "Ende"}}},
            {{"M2", "Raum"},
             {{"RaumNeu", "Neu"}, {"RaumLaden", "Laden"}, {"RaumSpeichern", "Speichern"},
              {"RaumSpeichernAls", "Speichern als"}}},
            {{"M3", "Programm"},
             {{"ProgrammNeu", "Neu"}, {"ProgrammLaden", "Laden"},
              {"ProgrammSpeichern", "Speichern"}, {"ProgrammSpeichernAls", "Speichern als"}}},
            {{"M4", "Bilder bearbeiten"},
             {{"BilderRUDO", "RUDO"}, {"BilderPunkt", "Punkt"}, {"BilderTür1", "Tür1"},
              {"BilderTür2", "Tür2"}}},
            {{"M5", "Hilfe"},
             {{"HilfeAllgemein", "Allgemein"}, {"HilfeIndex", "Index"}, {"HilfeAufgaben", "Aufgaben…"},
              {"S2", ""}, {"HilfeÜber", "Über..."}}},
        };
        // The caption without its key mark, and the key ('&' before it).
        const auto ohneMarke = [](QString s) { return s.remove(QLatin1Char('&')); };
        const auto taste = [](const QString& s) {
            const qsizetype i = s.indexOf(QLatin1Char('&'));
            return i >= 0 && i + 1 < s.size() ? s[i + 1].toLower() : QChar();
        };
        const QList<QAction*> oben = form->menuBar()->actions();
        QCOMPARE(oben.size(), qsizetype(menues.size()));
        QSet<QChar> obenTasten;
        for (std::size_t i = 0; i < menues.size(); ++i) {
            QMenu* menue = oben[qsizetype(i)]->menu();
            QVERIFY(menue);
            QCOMPARE(menue->objectName(), QString::fromUtf8(menues[i].first.name));
            QCOMPARE(ohneMarke(menue->title()), QString::fromUtf8(menues[i].first.titel));
            QVERIFY2(!taste(menue->title()).isNull() && !obenTasten.contains(taste(menue->title())),
                     qPrintable(menue->title()));
            obenTasten.insert(taste(menue->title()));
            const QList<QAction*> eintraege = menue->actions();
            QCOMPARE(eintraege.size(), qsizetype(menues[i].second.size()));
            QSet<QChar> tasten;
            for (std::size_t k = 0; k < menues[i].second.size(); ++k) {
                const Eintrag& e = menues[i].second[k];
                QAction* a = eintraege[qsizetype(k)];
                const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
                QCOMPARE(name, QString::fromUtf8(e.name));
                QCOMPARE(a->isSeparator(), *e.titel == 0);
                if (!*e.titel) continue;
                QCOMPARE(ohneMarke(a->text()), QString::fromUtf8(e.titel));
                QVERIFY2(!taste(a->text()).isNull() && !tasten.contains(taste(a->text())), qPrintable(a->text()));
                tasten.insert(taste(a->text()));
                QCOMPARE(a->isCheckable(), e.ankreuzbar);
            }
        }
        QVERIFY(!test::Aktion(*form, "Editirmodus")->isChecked());
        QCOMPARE(test::Aktion(*form, "HilfeAllgemein")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void fensterUndInnenflaeche() {
        QCOMPARE(form->windowTitle(), QStringLiteral("RUDO - \"Neu\""));
        QCOMPARE(form->centralWidget(), static_cast<QWidget*>(&feld()));
        QCOMPARE(feld().size(), QSize(476, 476));
        // The inner area below the menu bar is exactly the grid.
        QCOMPARE(feld().geometry(), QRect(0, form->menuBar()->height(), 476, 476));
        QCOMPARE(form->size(), QSize(476, 476 + form->menuBar()->height()));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    }

    void startzustand() {
        for (int n = 0; n < 400; ++n)
            QCOMPARE(m().Tag[std::size_t(n)], n == 380 ? TagRudo : std::string());
        QCOMPARE(m().RoboterX, 0);
        QCOMPARE(m().RoboterY, 19);
        QCOMPARE(m().RoboterRichtung, int16_t(1));
        // All bars and crossings grey.
        const QImage bild = feld().grab().toImage();
        for (int k = 0; k < 380; ++k)
            for (Balken art : {Balken::LinksRechts, Balken::ObenUnten})
                QCOMPARE(bild.pixel(BalkenRechteck(art, k).center()), Grau);
        QCOMPARE(bild.pixel(21, 21), Grau);
        // A second build changes nothing.
        m().Tag[0] = TagPunkt;
        form->RasterAufbauen();
        QCOMPARE(m().Tag[0], TagPunkt);
    }

    void positionen_data() {
        QTest::addColumn<int>("art");  // 0 cell, 1 LinksRechts, 2 ObenUnten
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("rechteck");
        QTest::newRow("Feld 0") << 0 << 0 << QRect(0, 0, 20, 20);
        QTest::newRow("Feld 19") << 0 << 19 << QRect(456, 0, 20, 20);
        QTest::newRow("Feld 380") << 0 << 380 << QRect(0, 456, 20, 20);
        QTest::newRow("Feld 399") << 0 << 399 << QRect(456, 456, 20, 20);
        QTest::newRow("LinksRechts 0") << 1 << 0 << QRect(0, 20, 20, 4);
        QTest::newRow("LinksRechts 19") << 1 << 19 << QRect(456, 20, 20, 4);
        QTest::newRow("LinksRechts 20") << 1 << 20 << QRect(0, 44, 20, 4);
        QTest::newRow("LinksRechts 379") << 1 << 379 << QRect(456, 452, 20, 4);
        QTest::newRow("ObenUnten 0") << 2 << 0 << QRect(20, 0, 4, 20);
        QTest::newRow("ObenUnten 18") << 2 << 18 << QRect(452, 0, 4, 20);
        QTest::newRow("ObenUnten 19") << 2 << 19 << QRect(20, 24, 4, 20);
        QTest::newRow("ObenUnten 379") << 2 << 379 << QRect(452, 456, 4, 20);
    }
    // Each rectangle is where it belongs, and a real click on each of its
    // corner pixels reaches that cell or bar and nothing else.
    void positionen() {
        QFETCH(int, art);
        QFETCH(int, index);
        QFETCH(QRect, rechteck);
        const QRect ist = art == 0 ? FeldRechteck(index)
                                   : BalkenRechteck(art == 1 ? Balken::LinksRechts : Balken::ObenUnten, index);
        QCOMPARE(ist, rechteck);

        std::vector<std::string> treffer;
        QObject kontext;  // the connections end with this test
        connect(&feld(), &Raumfeld::FeldMausDruck, &kontext, [&](int n, Qt::MouseButton b) {
            treffer.push_back("F" + std::to_string(n) + (b == Qt::RightButton ? "r" : ""));
        });
        connect(&feld(), &Raumfeld::BalkenMausDruck, &kontext, [&](Balken a, int k, Qt::MouseButton) {
            treffer.push_back((a == Balken::LinksRechts ? "L" : "O") + std::to_string(k));
        });
        const std::string erwartet = std::string(art == 0 ? "F" : art == 1 ? "L" : "O") + std::to_string(index);
        for (QPoint p : {rechteck.topLeft(), rechteck.topRight(), rechteck.bottomLeft(), rechteck.bottomRight()}) {
            treffer.clear();
            Klick(p);
            QCOMPARE(treffer, std::vector<std::string>{erwartet});
        }
    }

    void mausereignisse() {
        std::vector<std::string> treffer;
        QObject kontext;  // the connections end with this test
        connect(&feld(), &Raumfeld::FeldMausDruck, &kontext, [&](int n, Qt::MouseButton b) {
            treffer.push_back("F" + std::to_string(n) + (b == Qt::RightButton ? "r" : ""));
        });
        connect(&feld(), &Raumfeld::BalkenMausDruck, &kontext, [&](Balken, int k, Qt::MouseButton b) {
            treffer.push_back("B" + std::to_string(k) + (b == Qt::RightButton ? "r" : ""));
        });
        connect(&feld(), &Raumfeld::FeldMausBewegung, &kontext,
                [&](int n) { treffer.push_back("M" + std::to_string(n)); });
        // The 4 x 4 crossings belong to no bar. A click elsewhere first moves
        // the mouse there, over a cell.
        for (QPoint p : {QPoint(20, 20), QPoint(23, 23), QPoint(452, 452), QPoint(455, 455)})
            Klick(p);
        QVERIFY(treffer.empty());
        Klick(QPoint(5, 470), Qt::RightButton);
        Klick(QPoint(21, 470), Qt::RightButton);
        Bewegung(QPoint(470, 470));
        Bewegung(QPoint(3, 3));
        std::string alle;
        for (const auto& t : treffer) alle += t + " ";
        QCOMPARE(QString::fromStdString(alle), QStringLiteral("M380 F380r B361r M399 M0 "));
    }

    void roboterInVierRichtungen_data() {
        QTest::addColumn<int>("richtung");
        QTest::addColumn<QRect>("ecke");    // sprite with only pixel (0, 0)
        QTest::addColumn<QRect>("kante");   // sprite with the whole top row
        QTest::newRow("oben") << 1 << QRect(0, 0, 2, 2) << QRect(0, 0, 20, 2);
        QTest::newRow("rechts") << 2 << QRect(18, 0, 2, 2) << QRect(18, 0, 2, 20);
        QTest::newRow("unten") << 3 << QRect(18, 18, 2, 2) << QRect(0, 18, 20, 2);
        QTest::newRow("links") << 4 << QRect(0, 18, 2, 2) << QRect(0, 0, 2, 20);
    }
    void roboterInVierRichtungen() {
        QFETCH(int, richtung);
        QFETCH(QRect, ecke);
        QFETCH(QRect, kante);
        m().Tag[380] = TagPunkt;  // the robot hides the point under it
        m().RoboterRichtung = int16_t(richtung);
        modul->BildRoboter = Bild{};
        modul->BildRoboter[0][0] = true;
        modul->BildPunkt[5][5] = true;
        feld().FeldZeichnen(380);
        QCOMPARE(Text(Zelle(feld(), 380)), Text(Maske({ecke})));
        modul->BildRoboter = Bild{};
        for (std::size_t x = 0; x < 10; ++x) modul->BildRoboter[x][0] = true;
        feld().FeldZeichnen(380);
        QCOMPARE(Text(Zelle(feld(), 380)), Text(Maske({kante})));
    }

    void inhalteEinerZelle() {
        modul->BildPunkt[9][0] = true;
        modul->BildTuer1[0][9] = true;
        modul->BildTuer2[4][6] = true;
        modul->BildTuer2[5][6] = true;
        struct Fall {
            const std::string tag;
            std::vector<std::string> maske;
        };
        const std::vector<Fall> faelle = {
            {TagPunkt, Maske({QRect(18, 0, 2, 2)})},
            {TagTuer1, Maske({QRect(0, 18, 2, 2)})},
            {TagTuer2, Maske({QRect(8, 12, 4, 2)})},
            {"", Maske({})},
            {TagRudo, Maske({})},   // the start marker without the robot
            {"punkt", Maske({})},   // any other text
        };
        for (const Fall& f : faelle) {
            m().Tag[42] = f.tag;
            feld().ShowPunkt(42);  // whatever was there before
            feld().FeldZeichnen(42);
            QCOMPARE(Text(Zelle(feld(), 42)), Text(f.maske));
        }
        // A point under the robot shows again when the robot has left.
        modul->BildRoboter = Bild{};
        modul->BildRoboter[3][3] = true;
        m().Tag[42] = TagPunkt;
        m().RoboterX = 2;
        m().RoboterY = 2;
        feld().FeldZeichnen(42);
        QCOMPARE(Text(Zelle(feld(), 42)), Text(Maske({QRect(6, 6, 2, 2)})));
        m().RoboterX = 3;
        feld().FeldZeichnen(42);
        QCOMPARE(Text(Zelle(feld(), 42)), Text(Maske({QRect(18, 0, 2, 2)})));
        // A drawing operation shows until the cell is next painted; a robot
        // in no valid direction leaves the pixels alone.
        feld().ShowTuer1(42);
        QCOMPARE(Text(Zelle(feld(), 42)), Text(Maske({QRect(0, 18, 2, 2)})));
        feld().ShowRUDO(42, 5);
        QCOMPARE(Text(Zelle(feld(), 42)), Text(Maske({QRect(0, 18, 2, 2)})));
    }

    void waendeSchwarz() {
        m().LinksRechts[0] = true;
        m().ObenUnten[379] = true;
        feld().BalkenZeichnen(Balken::LinksRechts, 0);
        feld().BalkenZeichnen(Balken::ObenUnten, 379);
        const QImage bild = feld().grab().toImage();
        for (const QRect& r : {QRect(0, 20, 20, 4), QRect(452, 456, 4, 20)})
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) QCOMPARE(bild.pixel(x, y), Schwarz);
        QCOMPARE(bild.pixel(20, 20), Grau);  // crossing
        QCOMPARE(bild.pixel(BalkenRechteck(Balken::LinksRechts, 1).center()), Grau);
        QCOMPARE(bild.pixel(BalkenRechteck(Balken::ObenUnten, 378).center()), Grau);
    }

    // The Raum menu reaches the room commands with the window's dialog.
    void raumMenue() {
        const std::string datei = ordner->datei("a.raum");
        test::Zeichne(m(), {"P 1|2"});
        const std::string raumText = RaumText(m());
        cdRaum->pfade = {datei};
        Ausloesen("RaumSpeichernAls");
        QCOMPARE(test::LeseAlles(datei), raumText);
        QCOMPARE(form->windowTitle(), QString::fromStdString("RUDO - \"" + datei + "\""));
        QCOMPARE(modul->RaumDatei, datei);

        Ausloesen("RaumNeu");
        QCOMPARE(form->windowTitle(), QStringLiteral("RUDO - \"Neu\""));
        QCOMPARE(modul->RaumDatei, std::string());
        QCOMPARE(m().Tag[380], TagRudo);
        QCOMPARE(feld().grab().toImage().pixel(BalkenRechteck(Balken::ObenUnten, 360).center()), Grau);

        cdRaum->pfade = {datei};
        Ausloesen("RaumLaden");
        QCOMPARE(RaumText(m()), raumText);
        QCOMPARE(modul->RaumDatei, datei);
        // The loaded room shows: the wall right of cell 381 is black.
        QCOMPARE(feld().grab().toImage().pixel(BalkenRechteck(Balken::ObenUnten, 362).center()), Schwarz);

        m().Tag[0] = TagPunkt;
        Ausloesen("RaumSpeichern");
        QCOMPARE(test::LeseAlles(datei), RaumText(m()));
        QCOMPARE(cdRaum->aufrufe, (std::vector<std::string>{"save", "open"}));
        QVERIFY(meldungen->gezeigt.empty());
        QVERIFY(cdProgramm->aufrufe.empty());
    }

    // "Bilder bearbeiten": each item names its sprite; the redraw after
    // the point shows every point cell with the new picture, other cells are
    // untouched; the robot's redraw paints its cell.
    void bilderBearbeiten() {
        QSignalSpy gewaehlt(form.get(), &Hauptform::BildBearbeitenGewaehlt);
        const char* const namen[] = {"BilderRUDO", "BilderPunkt", "BilderTür1", "BilderTür2"};
        for (std::size_t n = 0; n < 4; ++n) {
            Ausloesen(namen[n]);
            QCOMPARE(gewaehlt.size(), int(n) + 1);
            QCOMPARE(gewaehlt.back().front().value<std::size_t>(), n);
        }

        m().Tag[0] = TagPunkt;
        m().Tag[1] = TagPunkt;
        m().Tag[2] = TagTuer1;
        feld().FeldZeichnen(0);
        feld().FeldZeichnen(1);
        feld().ShowPunkt(2);  // a stale picture: the point's redraw leaves a door alone
        modul->BildPunkt[0][0] = true;
        form->BildBearbeitet(1);
        for (int n : {0, 1}) QCOMPARE(Text(Zelle(feld(), n)), Text(Maske({QRect(0, 0, 2, 2)})));
        QCOMPARE(Text(Zelle(feld(), 2)), Text(Maske({})));

        m().RoboterRichtung = 2;
        modul->BildRoboter[0][0] = true;
        form->BildBearbeitet(0);
        QCOMPARE(Text(Zelle(feld(), 380)), Text(Maske({QRect(18, 0, 2, 2)})));
    }

    void endeSchliesstUeberDenSchliessHandler() {
        int aufrufe = 0;
        connect(form.get(), &Hauptform::Schliesst, this, [&] { ++aufrufe; });
        Ausloesen("Ende");
        QCOMPARE(aufrufe, 1);
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(HauptformTest)
#include "hauptform_test.moc"
