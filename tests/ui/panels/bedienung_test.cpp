// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The control panel on real widgets, with the real interpreter, a real room
// and the real program window: the controls where they belong, the modes,
// timed runs, single step, manual control, the speed bar, Esc and the close
// refusal. Timed runs are awaited, never slept through.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "app/Letzterstand.h"
#include "hilfen/Fakes.h"
#include "hilfen/Raumbild.h"
#include "room/Raum.h"
#include "ui/panels/Bedienung.h"
#include "ui/program/Programm.h"

using namespace rudo;

namespace {

const char* const ZielText = "Rudo hat das Ziel ereicht!";
const char* const Ablehnung =
    "Sie können diese Form nicht schließen. Wenn sie das Programm beenden wollen, dann "
    "schließen sie die Hauptform.";

// Up to the point, pick it up, back to the start: the default goal.
const char* const ZumZiel = ":VARIABLEN\n:START\nvor\nnimm_auf\numdrehen\nvor\n";
// Long enough that a run at speed 0 is still going when the test acts.
const char* const Lang = ":VARIABLEN\n:START\nlinksdrehen\nlinksdrehen\nlinksdrehen\n";

// What the session save before a run writes: the room as the run found it
// (the stop reloads it); the program and the paths stay empty.
class Sitzung : public Sitzungsquelle {
public:
    Raum* raum = nullptr;
    int gespeichert = 0;
    std::string ProgrammText() override { return {}; }
    Raum& AktuellerRaum() override {
        ++gespeichert;
        return *raum;
    }
    std::string GeschwindigkeitText() override { return "50"; }
    std::string RaumDatei() override { return {}; }
    std::string ProgrammDatei() override { return {}; }
};

} // namespace

class BedienungTest : public QObject {
    Q_OBJECT

    test::TempOrdner ordner;
    test::FakeMeldungen meldungen;
    test::FakeAnsicht ansicht;
    test::FakeDateidialog dialog;
    std::string programmDatei;
    FensterPositionen positionen;
    std::unique_ptr<Bedienung> panel;
    std::unique_ptr<Raum> raum;
    std::unique_ptr<Programm> programm;
    std::vector<bool> hauptform;  // what the panel asked of the main window
    Sitzung sitzung;
    int& sitzungen = sitzung.gespeichert;

    template <class T = QAbstractButton>
    T* Knopf(const char* name) {
        T* k = panel->findChild<T*>(name);
        if (!k) qFatal("control %s missing", name);
        return k;
    }
    void Klick(const char* name) {
        QAbstractButton* k = Knopf(name);
        QVERIFY2(k->isEnabled(), name);
        QTest::mouseClick(k, Qt::LeftButton);
    }
    QPlainTextEdit* Text1() { return programm->Text1(); }
    bool Gezeigt(const std::string& text) const {
        for (const auto& m : meldungen.gezeigt)
            if (m.text == text) return true;
        return false;
    }
    // Room: a point in front of the robot, which stands on (0, 19) facing up.
    void PunktVorRoboter() {
        test::Zeichne(raum->m, {"P", "^"});
        QCOMPARE(raum->m.Tag[360], TagPunkt);
    }
    void ErwarteStartraum() {
        QCOMPARE(panel->interpreter().Modus(), Bedienmodus::Leerlauf);
        QCOMPARE(raum->m.RoboterX, 0);
        QCOMPARE(raum->m.RoboterY, 19);
        QCOMPARE(raum->m.RoboterRichtung, int16_t(1));
        QCOMPARE(raum->m.RoboterPunkte, int16_t(0));
        QCOMPARE(raum->m.Tag[360], TagPunkt);
        QCOMPARE(panel->Label3()->text(), QString("0"));
        QVERIFY(!panel->Ausfuehrung()->isActive());
        QVERIFY(!programm->Gesperrt());
        QCOMPARE(hauptform.back(), true);
    }

private slots:
    void init() {
        meldungen = {};
        dialog = {};
        ansicht = {};
        positionen = {};
        hauptform.clear();
        sitzungen = 0;
        panel = std::make_unique<Bedienung>(meldungen, positionen, ordner.pfad());
        raum = std::make_unique<Raum>(meldungen, ansicht, *panel);
        raum->m.LeererRaum();
        programm = std::make_unique<Programm>(meldungen, dialog, programmDatei, positionen);
        sitzung.raum = raum.get();
        panel->Verbinde(*raum, *programm, sitzung);
        connect(panel.get(), &Bedienung::HauptformFreigabe, this,
                [this](bool an) { hauptform.push_back(an); });
        connect(panel.get(), &Bedienung::TextSperre, programm.get(), &Programm::Sperren);
        connect(panel.get(), &Bedienung::TextGesichert, programm.get(),
                qOverload<const std::string&>(&Programm::TextSichern));
        programm->show();
        panel->Oeffne();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        panel->interpreter().Programmstopp();
        meldungen.gezeigt.clear();
    }
    void cleanup() {
        panel->interpreter().KillTempFiles();
        panel->Tag = "1";
        programm->SetzeTag("1");
        panel.reset();
        programm.reset();
        raum.reset();
        std::remove(ordner.datei(DateiLastRaum).c_str());
    }

    // The panel draws its controls as the style sheet on the whole window
    // did (its frame draws itself): stopped and in manual control, where
    // other buttons are enabled.
    void siehtAusWieMitDerAltenFensterregel() {
        const auto gleich = [this] {
            const QImage eigen = panel->grab().toImage();
            panel->setStyleSheet(
                QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
                               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: "
                               "top left; left: 6px; padding: 0 2px; }QPushButton { padding: 0px; }"));
            const QImage alt = panel->grab().toImage();
            panel->setStyleSheet(QString());
            return !eigen.isNull() && eigen == alt;
        };
        QVERIFY(gleich());
        Klick("Command5");
        QVERIFY(Knopf("nachoben")->isEnabled());
        QVERIFY(gleich());
        Klick("Command6");
    }

    void SteuerelementeAnIhremPlatz() {
        QCOMPARE(panel->windowTitle(), QString::fromUtf8("Bedienungsschaltfläche"));
        QCOMPARE(panel->size(), QSize(Bedienung::Breite, Bedienung::Hoehe));
        QCOMPARE(panel->minimumSize(), panel->maximumSize());
        QVERIFY(!(panel->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(panel->windowFlags() & Qt::WindowMaximizeButtonHint));
        struct Platz {
            const char* name;
            const char* text;
            QRect ort;
        };
        const Platz plaetze[] = {
            {"nachoben", "", {48, 8, 33, 33}},        {"nachlinks", "", {8, 32, 33, 33}},
            {"nachrechts", "", {88, 32, 33, 33}},     {"nachunten", "", {48, 56, 33, 33}},
            {"Command7", "nimm_auf", {16, 96, 105, 17}},
            {"Command8", "gib_ab", {16, 120, 105, 17}},
            {"Label2", "Punkte:", {8, 144, 57, 17}},  {"Label3", "0", {72, 144, 57, 17}},
            {"Command5", "Handsteuerung", {136, 8, 105, 17}},
            {"Command6", "Abbruch", {136, 32, 105, 17}},
            {"Command1", "Programmstart", {136, 64, 105, 17}},
            {"Command3", "Einzelschritt", {136, 96, 105, 17}},
            {"Command4", "nächster Befehl", {136, 120, 105, 17}},
            {"Command2", "Programmstopp", {136, 152, 105, 17}},
            {"Frame1", "Geschwindigkeit", {8, 176, 233, 41}},
            {"HScroll1", "", {8, 16, 169, 17}},       {"Label1", "0", {184, 16, 41, 17}},
        };
        for (const Platz& p : plaetze) {
            QWidget* w = panel->findChild<QWidget*>(p.name);
            QVERIFY2(w, p.name);
            QCOMPARE(w->geometry(), p.ort);
            QVERIFY2(panel->rect().contains(w->mapTo(panel.get(), w->rect().bottomRight())), p.name);
            QString text;
            if (auto* k = qobject_cast<QPushButton*>(w)) text = k->text();
            if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
            if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
            QCOMPARE(text, QString::fromUtf8(p.text));
        }
        QCOMPARE(panel->HScroll1()->parentWidget()->objectName(), QString("Frame1"));
        QCOMPARE(panel->Label1()->parentWidget()->objectName(), QString("Frame1"));
        QCOMPARE(panel->HScroll1()->minimum(), 0);
        QCOMPARE(panel->HScroll1()->maximum(), 100);
        QCOMPARE(panel->HScroll1()->orientation(), Qt::Horizontal);
        QVERIFY(panel->Label1()->alignment() & Qt::AlignRight);
        QVERIFY(panel->Label3()->alignment() & Qt::AlignRight);
        QVERIFY(panel->Label3()->frameShape() != QFrame::NoFrame);
        QCOMPARE(panel->Ausfuehrung()->objectName(), QString::fromUtf8("Ausführung"));
        QCOMPARE(panel->Ausfuehrung()->timerType(), Qt::PreciseTimer);

        // The arrows: 32 x 32 pictures pointing their way (the tip's row or
        // column holds black pixels, the opposite edge's middle does not).
        struct Pfeil {
            const char* name;
            QPoint spitze, ende;
        };
        for (const Pfeil& p : {Pfeil{"nachoben", {16, 4}, {16, 30}}, Pfeil{"nachunten", {16, 27}, {16, 1}},
                               Pfeil{"nachlinks", {4, 16}, {30, 16}},
                               Pfeil{"nachrechts", {27, 16}, {1, 16}}}) {
            auto* k = Knopf<QToolButton>(p.name);
            QCOMPARE(k->iconSize(), QSize(32, 32));
            const QImage bild = k->icon().pixmap(QSize(32, 32)).toImage();
            QCOMPARE(bild.size(), QSize(32, 32));
            QVERIFY2(qAlpha(bild.pixel(p.spitze)) > 128, p.name);
            QVERIFY2(qAlpha(bild.pixel(p.ende)) == 0, p.name);
        }
    }

    // Every mode enables exactly its controls, frees or blocks the main
    // window, locks the text and runs the timer only in a timed run.
    void Modi() {
        Text1()->setPlainText(Lang);
        // Enabled: the four arrows, Command1 .. Command8, then the main
        // window, the text lock and the timer.
        struct Zustand {
            bool pfeile, c[8], hauptform, gesperrt, timer;
        };
        const Zustand leerlauf{false, {true, false, true, false, true, false, false, false},
                               true, false, false};
        struct Fall {
            const char* knopf;  // pressed from idle
            Bedienmodus modus;
            Zustand soll;
        };
        const Fall faelle[] = {
            {"Command1", Bedienmodus::Lauf,
             {false, {false, true, false, false, false, false, false, false}, false, true, true}},
            {"Command3", Bedienmodus::Einzelschritt,
             {false, {false, true, false, true, false, false, false, false}, false, true, false}},
            {"Command5", Bedienmodus::Handsteuerung,
             {true, {false, false, false, false, false, true, true, true}, false, true, false}},
        };
        const auto pruefe = [this](const Zustand& z, const char* wo) {
            for (const char* name : {"nachoben", "nachlinks", "nachrechts", "nachunten"})
                QVERIFY2(Knopf(name)->isEnabled() == z.pfeile, wo);
            for (int i = 0; i < 8; ++i) {
                const QByteArray name = "Command" + QByteArray::number(i + 1);
                QVERIFY2(Knopf(name.constData())->isEnabled() == z.c[i],
                         qPrintable(QStringLiteral("%1 %2").arg(wo, name)));
            }
            QVERIFY2(hauptform.back() == z.hauptform, wo);
            QVERIFY2(programm->Gesperrt() == z.gesperrt, wo);
            QVERIFY2(panel->Ausfuehrung()->isActive() == z.timer, wo);
        };
        for (const Fall& f : faelle) {
            pruefe(leerlauf, "idle");
            Klick(f.knopf);
            QCOMPARE(panel->interpreter().Modus(), f.modus);
            pruefe(f.soll, f.knopf);
            QCOMPARE(sitzungen, 1);
            // Back to idle: Abbruch in manual control, the stop otherwise.
            Klick(f.modus == Bedienmodus::Handsteuerung ? "Command6" : "Command2");
            QCOMPARE(panel->interpreter().Modus(), Bedienmodus::Leerlauf);
            pruefe(leerlauf, "idle again");
            sitzungen = 0;
        }
    }

    void LaufBisZumZiel() {
        PunktVorRoboter();
        Text1()->setPlainText(ZumZiel);
        panel->HScroll1()->setValue(100);
        QCOMPARE(panel->Label1()->text(), QString("100"));
        Klick("Command1");
        QCOMPARE(sitzungen, 1);
        QVERIFY(panel->Ausfuehrung()->isActive());
        QCOMPARE(panel->Ausfuehrung()->interval(), 10);
        QTRY_VERIFY_WITH_TIMEOUT(Gezeigt(ZielText), 5000);
        QCOMPARE(meldungen.gezeigt.size(), std::size_t(1));
        QCOMPARE(meldungen.gezeigt[0].titel, std::string("Hinweis"));
        // The stop put the room back as it was when the run started.
        ErwarteStartraum();
        // The last executed line stays selected.
        QCOMPARE(Text1()->textCursor().selectedText(), QString("vor"));
        QCOMPARE(Text1()->textCursor().selectionStart(), 40);
    }

    // A run without goal ends at the end of the main part, with the room back.
    void LaufBisZumEnde() {
        PunktVorRoboter();
        Text1()->setPlainText(":VARIABLEN\n:START\nvor\n");
        panel->HScroll1()->setValue(100);
        Klick("Command1");
        QTRY_VERIFY_WITH_TIMEOUT(!meldungen.gezeigt.empty(), 5000);
        QCOMPARE(meldungen.gezeigt[0].text,
                 std::string("Das Ende des Programmes wurde erreicht, das vordefinierte Ziel aber nicht."));
        ErwarteStartraum();
    }

    void EinzelschrittWaehltZeile1() {
        PunktVorRoboter();
        Text1()->setPlainText(":VARIABLEN\n:START\nvor\nrechtsdrehen\n");
        Klick("Command3");
        QCOMPARE(panel->interpreter().Modus(), Bedienmodus::Einzelschritt);
        QVERIFY(!panel->Ausfuehrung()->isActive());
        Klick("Command4");
        // Shown while the step holds the text; the cursor takes it at the stop.
        QCOMPARE(programm->GezeigteAuswahl().selectedText(), QString("vor"));
        QCOMPARE(programm->GezeigteAuswahl().selectionStart(), 18);
        QCOMPARE(raum->m.RoboterY, 18);
        // In single step the speed bar only changes its label.
        panel->HScroll1()->setValue(40);
        QCOMPARE(panel->Label1()->text(), QString("40"));
        QVERIFY(!panel->Ausfuehrung()->isActive());
        Klick("Command4");
        QCOMPARE(programm->GezeigteAuswahl().selectedText(), QString("rechtsdrehen"));
        QCOMPARE(raum->m.RoboterRichtung, int16_t(2));
        Klick("Command2");
        ErwarteStartraum();
        QCOMPARE(Text1()->textCursor().selectedText(), QString("rechtsdrehen"));
    }

    void HandsteuerungBisZumZiel() {
        PunktVorRoboter();
        Klick("Command5");
        QCOMPARE(sitzungen, 1);
        Klick("nachoben");
        QCOMPARE(raum->m.RoboterY, 18);
        Klick("Command7");
        QCOMPARE(panel->Label3()->text(), QString("1"));
        QVERIFY(meldungen.gezeigt.empty());
        Klick("nachunten");
        QCOMPARE(meldungen.gezeigt.size(), std::size_t(1));
        QCOMPARE(meldungen.gezeigt[0].text, std::string(ZielText));
        // The room saved when Handsteuerung was pressed.
        ErwarteStartraum();
    }

    // A refused step (the edge) still turns the robot; manual control goes on.
    void HandsteuerungAmRand() {
        Klick("Command5");
        Klick("nachlinks");
        QCOMPARE(raum->m.RoboterRichtung, int16_t(4));
        QCOMPARE(raum->m.RoboterX, 0);
        QCOMPARE(meldungen.gezeigt.size(), std::size_t(1));
        QCOMPARE(panel->interpreter().Modus(), Bedienmodus::Handsteuerung);
    }

    void ParserfehlerWaehltDieStelle() {
        Text1()->setPlainText(":VARIABLEN\nx\nx>x\n:START\n");
        Klick("Command1");
        QCOMPARE(meldungen.gezeigt.size(), std::size_t(1));
        QCOMPARE(meldungen.gezeigt[0].text,
                 std::string("Der Name der Referenz wird bereits von einer anderen Variable, Referenz, "
                             "Array oder Funtion benutzt."));
        QCOMPARE(Text1()->textCursor().selectionStart(), 13);
        QCOMPARE(Text1()->textCursor().selectedText(), QString("x"));
        QCOMPARE(panel->interpreter().Modus(), Bedienmodus::Leerlauf);
        QVERIFY(!panel->Ausfuehrung()->isActive());
        QVERIFY(!programm->Gesperrt());
    }

    void GeschwindigkeitWaehrendDesLaufs() {
        Text1()->setPlainText(Lang);
        Klick("Command1");
        QCOMPARE(panel->Ausfuehrung()->interval(), 1000);
        // A real click on the bar's right arrow: one step up.
        QScrollBar* bar = panel->HScroll1();
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
        QCOMPARE(bar->value(), 1);
        QCOMPARE(panel->Label1()->text(), QString("1"));
        QCOMPARE(panel->Ausfuehrung()->interval(), 990);
        QVERIFY(panel->Ausfuehrung()->isActive());
        bar->setValue(50);
        QCOMPARE(panel->Ausfuehrung()->interval(), 505);
        bar->setValue(100);
        QCOMPARE(panel->Ausfuehrung()->interval(), 10);
        Klick("Command2");
        QVERIFY(!panel->Ausfuehrung()->isActive());
    }

    // Typing into the locked program text changes nothing.
    void TippenWaehrendDesLaufs() {
        Text1()->setPlainText(Lang);
        Klick("Command1");
        Text1()->setFocus();
        QTest::keyClicks(Text1(), "vor");
        Text1()->insertPlainText("vor\n");
        QCOMPARE(Text1()->toPlainText(), QString(Lang));
        Klick("Command2");
        QTest::keyClicks(Text1(), "x");
        QCOMPARE(Text1()->toPlainText().size(), QString(Lang).size() + 1);
    }

    void EscHaeltAn() {
        PunktVorRoboter();
        Text1()->setPlainText(":VARIABLEN\n:START\nvor\nvor\nvor\n");
        panel->HScroll1()->setValue(90);  // 109 ms
        Klick("Command1");
        QTRY_COMPARE_WITH_TIMEOUT(raum->m.RoboterY, 18, 5000);
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        QTest::keyClick(panel.get(), Qt::Key_Escape);
        QVERIFY(meldungen.gezeigt.empty());
        ErwarteStartraum();
        // Esc in idle (Command2 disabled) does nothing.
        QTest::keyClick(panel.get(), Qt::Key_Escape);
        QCOMPARE(panel->interpreter().Modus(), Bedienmodus::Leerlauf);
    }

    void SchliessenAbgelehnt() {
        panel->move(100, 50);
        QVERIFY(!panel->close());
        QVERIFY(panel->isVisible());
        QCOMPARE(meldungen.gezeigt.size(), std::size_t(1));
        QCOMPARE(meldungen.gezeigt[0], (test::Meldung{Ablehnung, "Fehler"}));
        QCOMPARE(positionen.BedienungLeft, 1500);
        QCOMPARE(positionen.BedienungTop, 750);
        panel->move(30, 40);
        panel->Tag = "1";
        QVERIFY(panel->close());
        QVERIFY(!panel->isVisible());
        QCOMPARE(meldungen.gezeigt.size(), std::size_t(1));
        QCOMPARE(positionen.BedienungLeft, 450);
        QCOMPARE(positionen.BedienungTop, 600);
        // Opened again: the mark is gone, a user's close is refused again.
        panel->Oeffne();
        QVERIFY(!panel->close());
    }
};

QTEST_MAIN(BedienungTest)
#include "bedienung_test.moc"
