// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows wired together: the start-up's restore from the last-state
// files, the session save before a run, the exit and its files, the edit-mode
// switch with the panel's speed, place and points, real clicks on the room in
// edit mode, the program menu, and the lock during a run.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/Letzterstand.h"
#include "hilfen/Aktion.h"
#include "hilfen/Fakes.h"
#include "hilfen/Raumbild.h"
#include "room/Raumdatei.h"
#include "ui/shell/Anwendung.h"
#include "ui/dialogs/SpriteEditor.h"
#include "ui/dialogs/ZielDefination.h"
#include "ui/mainwindow/Hilfe.h"

using namespace rudo;
using test::LeseAlles;
using test::SchreibeAlles;

namespace {

std::vector<std::string> Zeilen(const std::string& bytes) {
    std::vector<std::string> z;
    std::size_t a = 0;
    for (std::size_t e; (e = bytes.find("\r\n", a)) != std::string::npos; a = e + 2)
        z.push_back(bytes.substr(a, e - a));
    if (a < bytes.size()) z.push_back(bytes.substr(a));
    return z;
}

} // namespace

class AnwendungTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempOrdner> ordner;
    test::FakeMeldungen meldungen;
    test::FakeDateidialog cdRaum, cdProgramm, commonDialog1;
    std::unique_ptr<Modul> modul;
    std::unique_ptr<Anwendung> app;

    std::string Datei(const std::string& name) { return ordner->datei(name); }
    void Neu() {
        app.reset();
        modul = std::make_unique<Modul>();
        modul->Pfad = ordner->pfad();
        app = std::make_unique<Anwendung>(*modul, meldungen, &cdRaum, &cdProgramm, &commonDialog1);
    }
    void Starte() {
        Neu();
        app->Starten();
        QVERIFY(QTest::qWaitForWindowExposed(&app->bedienung()));
    }
    Raummodell& m() { return app->hauptform().raum().m; }
    QAction* Aktion(const char* name) { return test::Aktion(app->hauptform(), name); }
    QAbstractButton* Knopf(const char* name) {
        return app->bedienung().findChild<QAbstractButton*>(QString::fromUtf8(name));
    }
    void KlickFeld(int index, Qt::MouseButton knopf = Qt::LeftButton) {
        QTest::mouseClick(&app->hauptform().feld(), knopf, {}, FeldRechteck(index).center());
    }
    void KlickBalken(Balken art, int index) {
        QTest::mouseClick(&app->hauptform().feld(), Qt::LeftButton, {},
                          BalkenRechteck(art, index).center());
    }
    QPlainTextEdit* Text1() { return app->programm().Text1(); }

private slots:
    void init() {
        ordner = std::make_unique<test::TempOrdner>();
        meldungen = {};
        cdRaum = {};
        cdProgramm = {};
        commonDialog1 = {};
    }
    void cleanup() {
        app.reset();
        modul.reset();
        ordner.reset();
    }

    // A first start in an empty folder, then "Ende": the files a restart needs.
    void ErsterStartUndEnde() {
        Starte();
        QVERIFY(app->hauptform().isVisible());
        QVERIFY(app->programm().isVisible());
        QVERIFY(!app->palette().isVisible());
        QCOMPARE(app->bedienung().interpreter().Modus(), Bedienmodus::Leerlauf);
        QCOMPARE(app->hauptform().windowTitle(), QString("RUDO - \"Neu\""));
        QCOMPARE(app->programm().windowTitle(), QString("Editor - \"Neu\""));
        QCOMPARE(app->bedienung().Label1()->text(), QString("0"));
        app->bedienung().move(40, 60);
        Aktion("Ende")->trigger();
        QVERIFY(!app->hauptform().isVisible());
        QVERIFY(!app->programm().isVisible());
        QVERIFY(!app->bedienung().isVisible());
        QVERIFY(meldungen.gezeigt.empty());
        QCOMPARE(LeseAlles(Datei(DateiLastRaum)).size(), std::size_t(3121));
        QCOMPARE(LeseAlles(Datei(DateiLast)), std::string("\r\n\r\n0\r\n"));
        const auto form = Zeilen(LeseAlles(Datei(DateiForm)));
        QCOMPARE(form.size(), std::size_t(11));
        QCOMPARE(form[7], std::string(" 600"));
        QCOMPARE(form[8], std::string(" 900"));
        QCOMPARE(form[9], std::string(" 0"));
        QCOMPARE(form[10], std::string(" 0"));
    }

    // Everything the files hold comes back at start-up.
    void StartStelltAllesWiederHer() {
        Raummodell raum;
        test::Zeichne(raum, {"P 1|2", "> . ."});
        SchreibeAlles(Datei(DateiLastRaum), RaumText(raum));
        SchreibeAlles(Datei(DateiLastProgramm), ":VARIABLEN\r\n:START\r\nvor\r\n");
        SchreibeAlles(Datei(DateiLast), "/x/raum.raum\r\n/x/prog.programm\r\n37\r\n");
        FensterPositionen f;
        f.HauptformLeft = 15 * 10;
        f.HauptformTop = 15 * 20;
        f.ProgrammLeft = 15 * 300;
        f.ProgrammTop = 15 * 40;
        f.ProgrammWidth = 15 * 400;
        f.ProgrammHeight = 15 * 350;
        f.BedienungLeft = 15 * 700;
        f.BedienungTop = 15 * 500;
        f.EditorBedienungLeft = 15 * 5;
        QVERIFY(SaveFormPositionen(ordner->pfad(), f));
        Starte();
        QCOMPARE(app->hauptform().pos(), QPoint(10, 20));
        QCOMPARE(app->programm().frameGeometry(), QRect(300, 40, 400, 350));
        QCOMPARE(app->bedienung().pos(), QPoint(700, 500));
        QCOMPARE(modul->Positionen.ProgrammWidth, 15 * 400);
        QCOMPARE(modul->Positionen.ProgrammHeight, 15 * 350);
        QCOMPARE(RaumText(m()), RaumText(raum));
        QCOMPARE(Text1()->toPlainText(), QString(":VARIABLEN\n:START\nvor"));
        QCOMPARE(modul->RaumDatei, std::string("/x/raum.raum"));
        QCOMPARE(modul->ProgrammDatei, std::string("/x/prog.programm"));
        QCOMPARE(app->bedienung().HScroll1()->value(), 37);
        QCOMPARE(app->bedienung().Label1()->text(), QString("37"));
        QCOMPARE(app->hauptform().windowTitle(), QString("RUDO - \"/x/raum.raum\""));
        QCOMPARE(app->programm().windowTitle(), QString("Editor - \"/x/prog.programm\""));
        QVERIFY(meldungen.gezeigt.empty());
        // Form.Dat's palette place, its top 0 included, not the first start's layout.
        Aktion("Editirmodus")->trigger();
        QCOMPARE(app->palette().pos(), QPoint(5, 0));
    }

    void GeschwindigkeitAusLastDat_data() {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<int>("wert");
        QTest::newRow("100") << QByteArray("100") << 100;
        QTest::newRow("above 100 refused") << QByteArray("150") << 0;
        QTest::newRow("negative refused") << QByteArray("-1") << 0;
        QTest::newRow("rounded half to even") << QByteArray("12.5") << 12;
        QTest::newRow("no number") << QByteArray("schnell") << 0;
    }
    void GeschwindigkeitAusLastDat() {
        QFETCH(QByteArray, zeile);
        QFETCH(int, wert);
        SchreibeAlles(Datei(DateiLast), "\r\n\r\n" + zeile.toStdString() + "\r\n");
        Starte();
        QCOMPARE(app->bedienung().HScroll1()->value(), wert);
        QCOMPARE(app->bedienung().Label1()->text(), QString::number(wert));
    }

    // A run saves the session first and undoes typing; the stop puts the
    // room of the run's start back.
    void LaufSpeichertSitzungUndSperrt() {
        Starte();
        app->bedienung().HScroll1()->setValue(3);
        Text1()->setPlainText(":VARIABLEN\n:START\nlinksdrehen\nlinksdrehen\n");
        QTest::mouseClick(Knopf("Command1"), Qt::LeftButton);
        QCOMPARE(app->bedienung().interpreter().Modus(), Bedienmodus::Lauf);
        QCOMPARE(LeseAlles(Datei(DateiLastProgramm)),
                 std::string(":VARIABLEN\r\n:START\r\nlinksdrehen\r\nlinksdrehen\r\n\r\n"));
        QCOMPARE(LeseAlles(Datei(DateiLast)), std::string("\r\n\r\n3\r\n"));
        QCOMPARE(LeseAlles(Datei(DateiLastRaum)), RaumText(m()));
        QVERIFY(!app->hauptform().isEnabled());
        Text1()->setFocus();
        QTest::keyClicks(Text1(), "vor");
        Text1()->insertPlainText("vor\n");
        QCOMPARE(Text1()->toPlainText(), QString(":VARIABLEN\n:START\nlinksdrehen\nlinksdrehen\n"));
        // The disabled main window cannot be closed in the middle of a run.
        QVERIFY(!app->hauptform().close());
        QVERIFY(app->programm().isVisible());
        QTest::mouseClick(Knopf("Command2"), Qt::LeftButton);
        QVERIFY(app->hauptform().isEnabled());
        QTest::keyClicks(Text1(), "x");
        QVERIFY(Text1()->toPlainText().contains('x'));
    }

    // On and at once off: the room of LastRaum.Dat, the same speed and
    // place of the panel, and "0" points.
    void EditirmodusAnUndAus() {
        Starte();
        app->bedienung().HScroll1()->setValue(42);
        const QPoint ersterOrt = app->bedienung().pos();  // the first start's layout
        app->bedienung().move(120, 80);
        // LastRaum.Dat holds the room as it was at start-up.
        QVERIFY(app->hauptform().raum().SaveRaum(Datei(DateiLastRaum)));
        const std::string vorher = RaumText(m());
        app->bedienung().SetzeLabel3("5");

        Aktion("Editirmodus")->trigger();
        QVERIFY(Aktion("Editirmodus")->isChecked());
        QVERIFY(app->hauptform().raum().Editirmodus);
        QVERIFY(!app->bedienung().isVisible());
        QVERIFY(app->palette().isVisible());
        QCOMPARE(app->EditirmodusTag(), QString("42"));
        QCOMPARE(modul->Positionen.BedienungLeft, 120 * 15);
        QCOMPARE(modul->Positionen.BedienungTop, 80 * 15);
        // Nothing recorded yet: the panel's place of the first start.
        QCOMPARE(app->palette().pos(), ersterOrt);
        // The speed line of the session while the panel is closed.
        app->bedienung().HScroll1()->setValue(7);
        app->bedienung().SaveSitzung();
        QCOMPARE(Zeilen(LeseAlles(Datei(DateiLast)))[2], std::string("42"));

        // An edit stays when edit mode is left, saved to a file or not.
        KlickFeld(0);
        QCOMPARE(m().RoboterX, 0);
        QCOMPARE(m().RoboterY, 0);
        const std::string bearbeitet = RaumText(m());
        QVERIFY(bearbeitet != vorher);
        app->palette().move(30, 35);

        Aktion("Editirmodus")->trigger();
        QVERIFY(!Aktion("Editirmodus")->isChecked());
        QVERIFY(!app->hauptform().raum().Editirmodus);
        QVERIFY(!app->palette().isVisible());
        QVERIFY(app->bedienung().isVisible());
        QCOMPARE(app->bedienung().pos(), QPoint(120, 80));
        QCOMPARE(app->bedienung().HScroll1()->value(), 42);
        QCOMPARE(app->bedienung().Label1()->text(), QString("42"));
        QCOMPARE(app->bedienung().Label3()->text(), QString("0"));
        QCOMPARE(app->bedienung().interpreter().Modus(), Bedienmodus::Leerlauf);
        QCOMPARE(RaumText(m()), bearbeitet);
        QCOMPARE(modul->Positionen.EditorBedienungLeft, 30 * 15);
        QCOMPARE(modul->Positionen.EditorBedienungTop, 35 * 15);
        QVERIFY(meldungen.gezeigt.empty());
        // Back on: the palette at its recorded place.
        Aktion("Editirmodus")->trigger();
        QCOMPARE(app->palette().pos(), QPoint(30, 35));
    }

    // Real clicks on the room: nothing outside edit mode; in edit mode each
    // tile, the right button and the bars change the model.
    void KlicksAufDenRaum() {
        Starte();
        app->bedienung().HScroll1()->setValue(64);
        const std::string leer = RaumText(m());
        KlickFeld(5);
        KlickFeld(380, Qt::RightButton);
        KlickBalken(Balken::ObenUnten, 3);
        QTest::mouseMove(&app->hauptform().feld(), FeldRechteck(7).center());
        QCOMPARE(RaumText(m()), leer);

        Aktion("Editirmodus")->trigger();
        EditorBedienung& p = app->palette();
        QTest::mouseClick(p.Feld(1), Qt::LeftButton);
        KlickFeld(5);
        QTest::mouseClick(p.Feld(2), Qt::LeftButton);
        KlickFeld(6);
        QTest::mouseClick(p.Feld(3), Qt::LeftButton);
        KlickFeld(7);
        QCOMPARE(m().Tag[5], TagPunkt);
        QCOMPARE(m().Tag[6], TagTuer1);
        QCOMPARE(m().Tag[7], TagTuer2);
        KlickFeld(6, Qt::RightButton);
        QCOMPARE(m().Tag[6], std::string());
        KlickBalken(Balken::ObenUnten, 3);
        KlickBalken(Balken::LinksRechts, 10);
        QVERIFY(m().ObenUnten[3]);
        QVERIFY(m().LinksRechts[10]);
        KlickBalken(Balken::LinksRechts, 10);
        QVERIFY(!m().LinksRechts[10]);
        QTest::mouseClick(p.Feld(0), Qt::LeftButton);
        KlickFeld(399);
        KlickFeld(399);
        QCOMPARE(m().RoboterX, 19);
        QCOMPARE(m().RoboterY, 19);
        QCOMPARE(m().RoboterRichtung, int16_t(2));
        QCOMPARE(m().Tag[380], TagRudo);  // the start marker stays
        QTest::mouseMove(&app->hauptform().feld(), FeldRechteck(380).center());
        QCOMPARE(p.Label1()->text(), QString("X=0 Y=19"));

        // Saved through Raum > Speichern als, the file holds what was clicked.
        cdRaum.pfade.push_back(Datei("neu.raum"));
        Aktion("RaumSpeichernAls")->trigger();
        QCOMPARE(LeseAlles(Datei("neu.raum")), RaumText(m()));
        // The exit in edit mode closes the palette and records its place.
        p.move(45, 50);
        Aktion("Ende")->trigger();
        QVERIFY(!p.isVisible());
        const auto form = Zeilen(LeseAlles(Datei(DateiForm)));
        QCOMPARE(form[9], std::string(" 675"));
        QCOMPARE(form[10], std::string(" 750"));
        QCOMPARE(LeseAlles(Datei(DateiLastRaum)), RaumText(m()));
        // The speed of before edit mode, though the panel is closed.
        QCOMPARE(Zeilen(LeseAlles(Datei(DateiLast)))[2], std::string("64"));
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(meldungen.gezeigt.empty());
    }

    // The room a title names is the room shown and the room Speichern
    // writes, after edit mode: saved there under a new name, or loaded
    // there, the file stays intact. The last run's room never comes back
    // over it.
    void NachDemEditirmodusDerRaumDesTitels_data() {
        QTest::addColumn<bool>("laden");
        QTest::newRow("Speichern als im Editirmodus") << false;
        QTest::newRow("Laden im Editirmodus") << true;
    }
    void NachDemEditirmodusDerRaumDesTitels() {
        QFETCH(bool, laden);
        Starte();
        // A run leaves its room in LastRaum.Dat: the empty room.
        Knopf("Command5")->click();
        Knopf("Command6")->click();
        const std::string letzterLauf = LeseAlles(Datei(DateiLastRaum));
        QCOMPARE(letzterLauf, RaumText(m()));

        const std::string meinraum = Datei("meinraum.raum");
        Raummodell anders;
        test::Zeichne(anders, {"P 1 2", "- - -", "> . ."});
        if (laden) SchreibeAlles(meinraum, RaumText(anders));

        Aktion("Editirmodus")->trigger();
        if (laden) {
            cdRaum.pfade.push_back(meinraum);
            Aktion("RaumLaden")->trigger();
        } else {
            QTest::mouseClick(app->palette().Feld(1), Qt::LeftButton);
            KlickFeld(42);
            KlickBalken(Balken::ObenUnten, 7);
            cdRaum.pfade.push_back(meinraum);
            Aktion("RaumSpeichernAls")->trigger();
        }
        const std::string datei = LeseAlles(meinraum);
        QVERIFY(datei != letzterLauf);
        Aktion("Editirmodus")->trigger();  // off: the panel's stop

        QCOMPARE(app->hauptform().windowTitle(), QString("RUDO - \"%1\"").arg(QString::fromStdString(meinraum)));
        QCOMPARE(RaumText(m()), datei);  // the room shown is the file's
        Aktion("RaumSpeichern")->trigger();
        QCOMPARE(LeseAlles(meinraum), datei);  // and Speichern writes it back unchanged
        // The next run starts from it and puts it back.
        Knopf("Command5")->click();
        Knopf("nachrechts")->click();
        Knopf("Command6")->click();
        QCOMPARE(RaumText(m()), datei);
        QVERIFY(meldungen.gezeigt.size() <= 1);  // at most a wall message of the step
    }

    // Undo and redo of edits: Ctrl+Z and Ctrl+Y in the main window and the
    // palette, one step per change; a click that changes nothing is none;
    // leaving edit mode forgets the steps.
    void RueckgaengigUndWiederholen() {
        Starte();
        const std::string leer = RaumText(m());
        Aktion("Editirmodus")->trigger();
        QAction* zurueck = Aktion("Rueckgaengig");
        QAction* vor = Aktion("Wiederholen");
        QVERIFY(!zurueck->isEnabled() && !vor->isEnabled());
        QTest::mouseClick(app->palette().Feld(1), Qt::LeftButton);
        KlickFeld(5);
        const std::string einPunkt = RaumText(m());
        KlickFeld(5);  // again a point: no change, no step
        KlickBalken(Balken::LinksRechts, 3);
        const std::string mitWand = RaumText(m());
        QCOMPARE(app->hauptform().verlauf().stapel().count(), 2);

        // The keys reach the active window, as the user's would.
        const auto aktiv = [](QWidget& w) {
            w.activateWindow();
            return QTest::qWaitForWindowActive(&w);
        };
        QVERIFY(aktiv(app->hauptform()));
        QTest::keyClick(&app->hauptform(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(RaumText(m()), einPunkt);
        QVERIFY(!m().LinksRechts[3]);
        QVERIFY(aktiv(app->palette()));
        QTest::keyClick(&app->palette(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(RaumText(m()), leer);
        QVERIFY(!zurueck->isEnabled());
        QVERIFY(aktiv(app->hauptform()));
        QTest::keyClick(&app->hauptform(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(RaumText(m()), einPunkt);
        vor->trigger();
        QCOMPARE(RaumText(m()), mitWand);
        QVERIFY(!vor->isEnabled());
        // A new edit after an undo drops what could have been redone.
        zurueck->trigger();
        KlickFeld(6);
        QVERIFY(!vor->isEnabled());

        Aktion("Editirmodus")->trigger();
        QVERIFY(!zurueck->isEnabled() && !vor->isEnabled());
        const std::string danach = RaumText(m());
        QTest::keyClick(&app->hauptform(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(RaumText(m()), danach);
    }

    // The run's keys from any of the windows: F5 Programmstart, F6
    // Einzelschritt, F7 nächster Befehl, Esc Programmstopp (also from the
    // main window, which a run disables); in manual control the arrow keys
    // steer from the panel and the main window; F1 opens the help. A key
    // whose button is off does nothing.
    void Tastatur() {
        Starte();
        Text1()->setPlainText(QStringLiteral(":VARIABLEN\n:START\nvor\nvor\nvor\n"));
        Hauptform& h = app->hauptform();
        Programm& p = app->programm();
        Bedienung& b = app->bedienung();
        Interpreter& ip = b.interpreter();
        const auto taste = [](QWidget& w, Qt::Key k) {
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QTest::keyClick(&w, k);
        };
        taste(b, Qt::Key_F7);  // nächster Befehl is off when idle
        QCOMPARE(ip.Modus(), Bedienmodus::Leerlauf);
        taste(p, Qt::Key_F5);
        QCOMPARE(ip.Modus(), Bedienmodus::Lauf);
        QVERIFY(!h.isEnabled());
        taste(h, Qt::Key_Escape);
        QCOMPARE(ip.Modus(), Bedienmodus::Leerlauf);

        taste(h, Qt::Key_F6);
        QCOMPARE(ip.Modus(), Bedienmodus::Einzelschritt);
        taste(p, Qt::Key_F7);
        taste(b, Qt::Key_F7);
        QCOMPARE(m().RoboterY, 17);
        taste(p, Qt::Key_Escape);
        QCOMPARE(ip.Modus(), Bedienmodus::Leerlauf);
        QCOMPARE(m().RoboterY, 19);  // the room is back

        // Manual control: the arrows steer; outside it they do not.
        taste(h, Qt::Key_Right);
        QCOMPARE(m().RoboterX, 0);
        Knopf("Command5")->click();
        taste(h, Qt::Key_Right);
        taste(b, Qt::Key_Right);
        taste(b, Qt::Key_Up);
        QCOMPARE(m().RoboterX, 2);
        QCOMPARE(m().RoboterY, 18);
        QCOMPARE(m().RoboterRichtung, int16_t(1));
        taste(h, Qt::Key_Escape);  // Programmstopp is off in manual control
        QCOMPARE(ip.Modus(), Bedienmodus::Handsteuerung);
        Knopf("Command6")->click();
        QCOMPARE(m().RoboterX, 0);

        taste(p, Qt::Key_F1);
        QVERIFY(h.HilfeFenster().isVisible());
        // The palette's tiles say what they place.
        QSet<QString> tipps;
        for (int i = 0; i < 4; ++i) tipps.insert(app->palette().Feld(i)->toolTip());
        QCOMPARE(tipps.size(), 4);
        QVERIFY(app->palette().Feld(2)->toolTip().startsWith(QStringLiteral("Tür 1")));
    }

    // "Hilfe" > "Aufgaben...": the list names each task by its title and
    // first line (Windows-1252 read as such); opening one loads its room as
    // Laden does and shows its text beside the room; any room loaded from
    // a folder with an aufgabe.txt shows that.
    void Aufgaben() {
        Starte();
        const std::string wurzel = Datei("aufgaben");
        Raummodell eins, zwei;
        test::Zeichne(eins, {"P", "^"});
        test::Zeichne(zwei, {"> 1 2"});
        const auto aufgabe = [&](const std::string& pfad, const std::string& text, const Raummodell* r) {
            QDir().mkpath(QString::fromStdString(pfad));
            if (!text.empty()) SchreibeAlles(pfad + "/aufgabe.txt", text);
            if (r) SchreibeAlles(pfad + "/raum.raum", RaumText(*r));
        };
        // "ä" and "ü" as the bytes 0xE4 and 0xFC.
        aufgabe(wurzel + "/01-eins", "Aufgabe 1: Erste\r\n\r\nRudo geht \xFC""ber den Punkt.\r\n", &eins);
        aufgabe(wurzel + "/02-zwei", "Aufgabe 2: T\xFC""ren\r\nZwei T\xFC""ren,\r\nein Gang.\r\n\r\n    vor\r\n    vor\r\n", &zwei);
        aufgabe(wurzel + "/03-ohne-text", "", &zwei);

        app->ZeigeAufgaben(QString::fromStdString(wurzel));
        Aufgabenwahl* wahl = app->aufgabenwahl();
        QVERIFY(wahl && wahl->isVisible());
        QCOMPARE(wahl->Liste()->count(), 2);
        QCOMPARE(wahl->Liste()->item(0)->text(), QString::fromUtf8("Aufgabe 1: Erste\nRudo geht über den Punkt."));
        QCOMPARE(wahl->Liste()->item(1)->text(), QString::fromUtf8("Aufgabe 2: Türen\nZwei Türen,"));

        wahl->Liste()->setCurrentRow(1);
        wahl->findChild<QPushButton*>(QStringLiteral("Oeffnen"))->click();
        QCOMPARE(modul->RaumDatei, wurzel + "/02-zwei/raum.raum");
        QCOMPARE(RaumText(m()), RaumText(zwei));
        QCOMPARE(app->hauptform().windowTitle(), QString("RUDO - \"%1/02-zwei/raum.raum\"").arg(QString::fromStdString(wurzel)));
        Aufgabentext& leser = app->aufgabentext();
        QVERIFY(leser.isVisible());
        QCOMPARE(leser.windowTitle(), QString::fromUtf8("Aufgabe - Aufgabe 2: Türen"));
        // The lines of a paragraph are joined for the window's own wrapping;
        // the title and the example keep theirs.
        QCOMPARE(leser.Text()->toPlainText(), QString::fromUtf8("Aufgabe 2: Türen\nZwei Türen, ein Gang.\n\n    vor\n    vor\n"));
        QVERIFY(!wahl->isVisible());  // the list has done its work
        QVERIFY(leser.Text()->isReadOnly());
        QVERIFY(app->hauptform().screen()->availableGeometry().contains(leser.frameGeometry()));

        // Raum > Laden from another task's folder shows that task's text;
        // a folder without one leaves the reader as it is.
        cdRaum.pfade.push_back(wurzel + "/01-eins/raum.raum");
        Aktion("RaumLaden")->trigger();
        QVERIFY(leser.Text()->toPlainText().startsWith(QStringLiteral("Aufgabe 1: Erste")));
        cdRaum.pfade.push_back(wurzel + "/03-ohne-text/raum.raum");
        Aktion("RaumLaden")->trigger();
        QCOMPARE(RaumText(m()), RaumText(zwei));
        QVERIFY(leser.Text()->toPlainText().startsWith(QStringLiteral("Aufgabe 1: Erste")));
        QVERIFY(meldungen.gezeigt.empty());

        // The exit closes both.
        Aktion("Ende")->trigger();
        QVERIFY(!leser.isVisible() && !wahl->isVisible());
    }

    void ProgrammMenue() {
        Starte();
        Text1()->setPlainText(":VARIABLEN\n:START\nvor");
        cdProgramm.pfade.push_back(Datei("a.programm"));
        Aktion("ProgrammSpeichernAls")->trigger();
        QCOMPARE(LeseAlles(Datei("a.programm")), std::string(":VARIABLEN\r\n:START\r\nvor\r\n"));
        QCOMPARE(app->programm().windowTitle(), "Editor - \"" + QString::fromStdString(Datei("a.programm")) + "\"");
        Aktion("ProgrammNeu")->trigger();
        QCOMPARE(Text1()->toPlainText(), QString());
        cdProgramm.pfade.push_back(Datei("a.programm"));
        Aktion("ProgrammLaden")->trigger();
        QCOMPARE(Text1()->toPlainText(), QString(":VARIABLEN\n:START\nvor"));
        Text1()->appendPlainText("vor");
        Aktion("ProgrammSpeichern")->trigger();
        QCOMPARE(LeseAlles(Datei("a.programm")), std::string(":VARIABLEN\r\n:START\r\nvor\r\nvor\r\n"));
        QCOMPARE(cdProgramm.aufrufe, (std::vector<std::string>{"save", "open"}));
    }

    // "Ziel definieren" opens the goal dialog on the room's goal.
    void ZielDialog() {
        Starte();
        bool offen = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<ZielDefination*>(QApplication::activeModalWidget());
            offen = d != nullptr;
            if (d) d->reject();
        });
        Aktion("UmgebungZiel")->trigger();
        QVERIFY(offen);
    }

    // "Bilder bearbeiten" > "Punkt" opens the sprite editor; once it saves,
    // a point cell shows the new picture at once.
    void BilderBearbeiten() {
        Starte();
        m().Tag[0] = TagPunkt;
        app->hauptform().feld().FeldZeichnen(0);
        const QPoint ecke = FeldRechteck(0).topLeft();
        auto pixel = [&] { return app->hauptform().feld().grab().toImage().pixel(ecke) & 0xFFFFFF; };
        QCOMPARE(pixel(), 0xFFFFFFu);
        bool offen = false;
        QTimer::singleShot(0, [&] {
            auto* e = qobject_cast<Editor*>(QApplication::activeModalWidget());
            offen = e != nullptr;
            if (!e) return;
            QTest::mouseClick(e->findChild<QWidget*>("Feld0"), Qt::LeftButton);
            QTest::mouseClick(e->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        Aktion("BilderPunkt")->trigger();
        QVERIFY(offen);
        QVERIFY(modul->BildPunkt[0][0]);
        QCOMPARE(pixel(), 0u);
    }
};

QTEST_MAIN(AnwendungTest)
#include "anwendung_test.moc"
