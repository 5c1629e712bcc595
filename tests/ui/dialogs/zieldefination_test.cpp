// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The goal dialog on real widgets: preview pixels, the OK checks in order,
// what OK and Abbrechen store, the file dialog and the keys.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>

#include "grund/Dateien.h"
#include "hilfen/Fakes.h"
#include "ui/dialogs/ZielDefination.h"

using namespace rudo;
using rudo::test::FakeDateidialog;
using rudo::test::FakeMeldungen;
using rudo::test::Meldung;

namespace {

// Compares just the seven goal fields. A change the dialog made to another field of the room would
// pass unnoticed here.
bool GleichesZiel(const Raummodell& a, const Raummodell& b) {
    return a.ZielOrtAktiv == b.ZielOrtAktiv && a.ZielX == b.ZielX && a.ZielY == b.ZielY &&
           a.ZielPunkteAktiv == b.ZielPunkteAktiv && a.ZielPunkte == b.ZielPunkte &&
           a.ZielRaumAktiv == b.ZielRaumAktiv && a.ZielRaumDatei == b.ZielRaumDatei;
}

} // namespace

// The dialog fills its controls while it is constructed and writes to this same raum on OK. So
// each case sets raum and the scripted file answers first, then builds the dialog, works its
// controls and reads raum and meldungen afterwards.
class ZielDefinationTest : public QObject {
    Q_OBJECT

    Raummodell raum;
    // Collects the messages in gezeigt instead of opening a box that would wait for a user.
    FakeMeldungen meldungen;
    // pfade holds the answers the dialog gets when it asks for a file, an empty string standing
    // for a cancelled choice; aufrufe logs the calls.
    FakeDateidialog datei;

    // A check box reacts on its box and caption, not on the blank beyond.
    static void Ankreuzen(QCheckBox* c) {
        // Without a position QTest clicks the centre, which for the 169 pixel wide Check3 is x =
        // 84, far to the right of the box. x = 6 at half height hits the box itself.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }

    // Looks through all levels below w, so controls inside the frames are found from the dialog.
    // Both name and type must match; otherwise qFatal ends the whole test program, which is why
    // callers use the result without checking it.
    template <typename T>
    static T* Kind(QWidget& w, const char* name) {
        T* k = w.findChild<T*>(QString::fromLatin1(name));
        if (!k) qFatal("control %s missing", name);
        return k;
    }

private slots:
    // QtTest calls this before every test function and every data row, so nothing carries over.
    // The cases count on the goal of an empty room: Standort and Punkte ticked, the file option
    // off, X=0 Y=19, 1 point and no file name.
    void init() {
        raum = Raummodell{};
        raum.LeererRaum();
        meldungen = FakeMeldungen{};
        datei = FakeDateidialog{};
    }

    // The dialog draws its controls as the style sheet on the whole window
    // did (its frames draw themselves), with boxes ticked and not.
    void siehtAusWieMitDerAltenFensterregel() {
        raum.ZielPunkteAktiv = true;
        ZielDefination d(raum, meldungen, datei);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Has to be taken before the style sheet is set, since this is the dialog's own look that
        // the second picture is measured against.
        const QImage eigen = d.grab().toImage();
        d.setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
                                       "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: "
                                       "top left; left: 6px; padding: 0 2px; }"));
        // Two null images compare equal, so without this check a failed grab could pass as a
        // match.
        QVERIFY(!eigen.isNull());
        QVERIFY(d.grab().toImage() == eigen);
    }

    void fuelltSichAusDemZiel() {
        // Apart from Check2, each value set here differs from that of an empty room, so a control
        // the constructor forgot to fill shows up.
        raum.ZielOrtAktiv = false;
        raum.ZielX = 7;
        raum.ZielY = 3;
        raum.ZielPunkteAktiv = true;
        raum.ZielPunkte = 42;
        raum.ZielRaumAktiv = true;
        // The room keeps the name as bytes, with ü as the single Latin-1 byte 0xFC. Text1 must
        // show it decoded as "Tür", not as a broken character.
        raum.ZielRaumDatei = "/r/T\xFC" "r.raum";
        ZielDefination d(raum, meldungen, datei);
        QCOMPARE(d.windowTitle(), QStringLiteral("Ziel definieren"));
        QVERIFY(!Kind<QCheckBox>(d, "Check1")->isChecked());
        QVERIFY(Kind<QCheckBox>(d, "Check2")->isChecked());
        QVERIFY(Kind<QCheckBox>(d, "Check3")->isChecked());
        QCOMPARE(Kind<QScrollBar>(d, "HScroll1")->value(), 7);
        QCOMPARE(Kind<QScrollBar>(d, "VScroll1")->value(), 3);
        QCOMPARE(Kind<QScrollBar>(d, "HScroll2")->value(), 42);
        QCOMPARE(Kind<QLabel>(d, "Label1")->text(), QStringLiteral("X=7 Y=3"));
        QCOMPARE(Kind<QLabel>(d, "Label2")->text(), QStringLiteral("42"));
        QCOMPARE(Kind<QLineEdit>(d, "Text1")->text(), QStringLiteral("/r/Tür.raum"));
        // With typing ruled out, a new path can reach Text1 only through the file dialog behind
        // Command1.
        QVERIFY(Kind<QLineEdit>(d, "Text1")->isReadOnly());
    }

    // Positions count from the control's parent: Check1 at (8, 16) is measured inside Frame1, not
    // from the dialog's corner. The texts are those an empty room gives.
    void controlsAnIhremPlatz_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("ort");
        QTest::addColumn<QString>("text");
        const struct { const char* n; QRect r; const char* t; } tabelle[] = {
            {"Frame1", {8, 8, 113, 169}, "Standort"},
            {"Check1", {8, 16, 97, 17}, "aktiviert"},
            {"Picture1", {8, 40, 80, 80}, ""},
            {"VScroll1", {88, 40, 17, 81}, ""},
            {"HScroll1", {8, 120, 81, 17}, ""},
            {"Label1", {8, 144, 97, 17}, "X=0 Y=19"},
            {"Frame2", {128, 16, 185, 65}, "Punkte"},
            {"Check2", {8, 16, 81, 17}, "aktiviert"},
            {"Label2", {96, 24, 81, 17}, "1"},
            {"HScroll2", {8, 40, 169, 17}, ""},
            {"Frame3", {128, 96, 185, 81}, "neuer Raum bei Ziel"},
            {"Check3", {8, 16, 169, 17}, "aktiviert"},
            {"Label3", {8, 40, 41, 17}, "Datei:"},
            {"Command1", {80, 40, 97, 17}, "Durchsuchen"},
            {"Text1", {8, 56, 169, 19}, ""},
            {"Command2", {32, 184, 113, 33}, "OK"},
            {"Command3", {176, 184, 113, 33}, "Abbrechen"},
        };
        for (const auto& z : tabelle)
            QTest::newRow(z.n) << QString::fromLatin1(z.n) << z.r << QString::fromUtf8(z.t);
    }
    void controlsAnIhremPlatz() {
        QFETCH(QString, name);
        QFETCH(QRect, ort);
        QFETCH(QString, text);
        ZielDefination d(raum, meldungen, datei);
        QCOMPARE(d.size(), QSize(314, 220));
        // Searched as a plain QWidget because the rows name controls of different types; the casts
        // below then pick out the text.
        QWidget* w = d.findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), ort);
        // Stays empty for the scroll bars and Picture1, which carry no text, and so matches the
        // empty string in their rows. Check boxes and push buttons are both covered by
        // QAbstractButton.
        QString gezeigt;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) gezeigt = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w)) gezeigt = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w)) gezeigt = g->title();
        else if (auto* e = qobject_cast<QLineEdit*>(w)) gezeigt = e->text();
        QCOMPARE(gezeigt, text);
        // every control lies inside its parent
        QVERIFY(QRect(QPoint(0, 0), w->parentWidget()->size()).contains(w->geometry()));
    }

    // The labels' text keeps clear of the neighbouring controls: Label2's box
    // reaches one row into HScroll2, so its digits must stand above that.
    void labeltextFreiVonNachbarn() {
        ZielDefination d(raum, meldungen, datei);
        // The highest value of the bar gives Label2 three digits, the widest text it has to hold.
        Kind<QScrollBar>(d, "HScroll2")->setValue(399);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (const char* name : {"Label1", "Label2"}) {
            auto* l = Kind<QLabel>(d, name);
            // Works out where the text itself stands in the label, given font and alignment, which
            // is smaller than the label's box. The shift by pos() turns it into coordinates of the
            // frame, the same ones the neighbours' geometry uses.
            const QRect text = l->style()
                                   ->itemTextRect(l->fontMetrics(), l->contentsRect(),
                                                  int(l->alignment()), true, l->text())
                                   .translated(l->pos());
            QWidget* rahmen = l->parentWidget();
            // One pixel is taken off each side so that the text does not touch the line the frame
            // draws around itself.
            QVERIFY2(rahmen->rect().adjusted(1, 1, -1, -1).contains(text), name);
            for (QWidget* nachbar : rahmen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (nachbar == l) continue;
                // two clear rows or columns between the text and a neighbour
                QVERIFY2(!nachbar->geometry().adjusted(-2, -2, 2, 2).intersects(text),
                         qPrintable(QStringLiteral("%1 / %2").arg(name, nachbar->objectName())));
            }
        }
    }

    // The lower ends of HScroll1 and VScroll1 are covered by
    // okOhneAenderungSpeichertDasGleicheZiel, where negative goals come out as 0.
    void bereicheDerSchieber() {
        ZielDefination d(raum, meldungen, datei);
        QCOMPARE(Kind<QScrollBar>(d, "HScroll1")->maximum(), 19);
        QCOMPARE(Kind<QScrollBar>(d, "VScroll1")->maximum(), 19);
        QCOMPARE(Kind<QScrollBar>(d, "HScroll2")->maximum(), 399);
        QCOMPARE(Kind<QScrollBar>(d, "HScroll2")->minimum(), 0);
        QCOMPARE(Kind<QScrollBar>(d, "VScroll1")->orientation(), Qt::Vertical);
    }

    void vorschau_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("zeile");
        QTest::newRow("19,19") << 19 << 19;
        QTest::newRow("0,19") << 0 << 19;
        QTest::newRow("5,0") << 5 << 0;
    }
    // The preview shows 20 x 20 cells at 4 x 4 pixels each, with the goal cell black and the rest
    // white.
    void vorschau() {
        QFETCH(int, spalte);
        QFETCH(int, zeile);
        raum.ZielX = spalte;
        raum.ZielY = zeile;
        ZielDefination d(raum, meldungen, datei);
        QWidget* bild = Kind<QWidget>(d, "Picture1");
        // grab() paints the widget even though the dialog has not been shown.
        const QImage img = bild->grab().toImage();
        QCOMPARE(img.size(), QSize(80, 80));
        // Counting first and comparing once reports how many of the 6400 pixels are wrong instead
        // of stopping at the first.
        int falsch = 0;
        for (int v = 0; v < 80; ++v)
            for (int u = 0; u < 80; ++u) {
                // Integer division maps a pixel to its cell: for the goal 5,0 the pixels u = 20 to
                // 23 and v = 0 to 3 must be black.
                const bool schwarz = u / 4 == spalte && v / 4 == zeile;
                if (img.pixelColor(u, v) != (schwarz ? QColor(Qt::black) : QColor(Qt::white)))
                    ++falsch;
            }
        QCOMPARE(falsch, 0);
        QCOMPARE(Kind<QLabel>(d, "Label1")->text(),
                 QStringLiteral("X=%1 Y=%2").arg(spalte).arg(zeile));
    }

    void schieberZeichnenVorschauUndLabels() {
        ZielDefination d(raum, meldungen, datei);
        Kind<QScrollBar>(d, "HScroll1")->setValue(19);
        Kind<QScrollBar>(d, "VScroll1")->setValue(0);
        Kind<QScrollBar>(d, "HScroll2")->setValue(399);
        QCOMPARE(Kind<QLabel>(d, "Label1")->text(), QStringLiteral("X=19 Y=0"));
        QCOMPARE(Kind<QLabel>(d, "Label2")->text(), QStringLiteral("399"));
        const QImage img = Kind<QWidget>(d, "Picture1")->grab().toImage();
        // Cell 19,0 covers u = 76 to 79 and v = 0 to 3; this pixel and the next are its opposite
        // corners.
        QCOMPARE(img.pixelColor(76, 0), QColor(Qt::black));
        QCOMPARE(img.pixelColor(79, 3), QColor(Qt::black));
        QCOMPARE(img.pixelColor(0, 76), QColor(Qt::white));  // the old goal cell
    }

    // Each refusal leaves the dialog open and the goal as it was; the checks
    // run in order, so the first one that fails speaks.
    void okVerweigert_data() {
        // c1 to c3 are the ticks wanted in Check1 to Check3. The row "kein Ziel vor leerer Datei"
        // breaks two rules at once, and the missing goal must be the one reported.
        QTest::addColumn<bool>("c1");
        QTest::addColumn<bool>("c2");
        QTest::addColumn<bool>("c3");
        QTest::addColumn<QString>("art");  // what Text1 holds: leer, fehlt, ungueltig
        QTest::addColumn<QString>("meldung");
        const QString keinZiel = QStringLiteral(
            "Es muß mindestens ein Ziel definiert werden (entweder Standort oder Punkte).");
        QTest::newRow("kein Ziel") << false << false << false << "leer" << keinZiel;
        QTest::newRow("kein Ziel vor leerer Datei") << false << false << true << "leer" << keinZiel;
        QTest::newRow("keine Datei") << true << false << true << "leer"
                                     << QStringLiteral("Sie müssen eine Datei angeben.");
        QTest::newRow("Datei fehlt") << false << true << true << "fehlt"
                                     << QStringLiteral("Die angegebe Datei wurde nicht gefunden.");
        QTest::newRow("Name ungueltig") << true << true << true << "ungueltig"
                                        << QStringLiteral("Der Dateiname ist ungültig.");
    }
    void okVerweigert() {
        QFETCH(bool, c1);
        QFETCH(bool, c2);
        QFETCH(bool, c3);
        QFETCH(QString, art);
        QFETCH(QString, meldung);
        rudo::test::TempOrdner ordner;
        raum.ZielRaumDatei.clear();
        // Copied after the file name is cleared and before the dialog exists, so it is exactly the
        // state a refusal must leave.
        const Raummodell vorher = raum;
        // The name lies in the fresh temporary folder and no file is written there, so the path is
        // well formed but leads nowhere.
        if (art == "fehlt") datei.pfade.push_back(ordner.datei("nicht.raum"));
        // 300 letters exceed the 255 that common file systems allow for one name, so the name
        // itself is refused rather than just not found.
        if (art == "ungueltig") datei.pfade.push_back(ordner.pfad() + std::string(300, 'a'));

        ZielDefination d(raum, meldungen, datei);
        d.show();
        if (art != "leer") QTest::mouseClick(Kind<QPushButton>(d, "Command1"), Qt::LeftButton);
        // Clicks only where the state differs, because Check1 and Check2 start ticked and a
        // needless click would turn them off.
        for (auto [name, soll] : {std::pair{"Check1", c1}, {"Check2", c2}, {"Check3", c3}}) {
            QCheckBox* c = Kind<QCheckBox>(d, name);
            if (c->isChecked() != soll) Ankreuzen(c);
            QCOMPARE(c->isChecked(), soll);
        }
        QTest::mouseClick(Kind<QPushButton>(d, "Command2"), Qt::LeftButton);
        // Exactly one message: after the first failed check the later ones must stay silent.
        QCOMPARE(meldungen.gezeigt.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(meldungen.gezeigt[0].text), meldung);
        QCOMPARE(meldungen.gezeigt[0].titel, std::string("Fehler"));
        QVERIFY(d.isVisible());
        QVERIFY(GleichesZiel(raum, vorher));
    }

    void okMitExistierenderDatei() {
        rudo::test::TempOrdner ordner;
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // c of "chster" is one.
        const std::string pfad = ordner.datei("n\xE4" "chster.raum");
        // The file is created under SystemName(pfad), while the dialog is handed pfad itself. Its
        // check on OK has to arrive at the same file on disk.
        rudo::test::SchreibeAlles(SystemName(pfad), "x");
        datei.pfade.push_back(pfad);
        ZielDefination d(raum, meldungen, datei);
        d.show();
        QTest::mouseClick(Kind<QPushButton>(d, "Command1"), Qt::LeftButton);
        QCOMPARE(Kind<QLineEdit>(d, "Text1")->text(),
                 QString::fromStdString(ordner.pfad()) + QStringLiteral("nächster.raum"));
        Ankreuzen(Kind<QCheckBox>(d, "Check3"));
        QTest::mouseClick(Kind<QPushButton>(d, "Command2"), Qt::LeftButton);
        QVERIFY(meldungen.gezeigt.empty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(raum.ZielRaumAktiv);
        // Text1 shows ä decoded, but the room must keep the single byte 0xE4; saving the displayed
        // text as UTF-8 would give two bytes and fail here.
        QCOMPARE(raum.ZielRaumDatei, pfad);  // the bytes as chosen
    }

    void okOhneAenderungSpeichertDasGleicheZiel_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("punkte");
        QTest::newRow("Standard") << 0 << 19 << 1;
        QTest::newRow("Ecken") << 19 << 0 << 399;
        // outside the bars' ranges, as a room file may bring it
        QTest::newRow("ausserhalb") << 25 << -3 << 500;
        QTest::newRow("negativ") << -1 << 40 << -7;
    }
    // A scroll bar cannot show a value outside its range, so OK must not simply copy what the bars
    // show. With x = 25 the bar stands at 19, yet the room must still hold 25 after OK.
    void okOhneAenderungSpeichertDasGleicheZiel() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, punkte);
        raum.ZielX = x;
        raum.ZielY = y;
        raum.ZielPunkte = static_cast<int16_t>(punkte);
        raum.ZielOrtAktiv = true;
        raum.ZielPunkteAktiv = false;
        raum.ZielRaumAktiv = false;
        // No such file is created, and OK still passes without a message: the file is checked only
        // when Check3 is ticked.
        raum.ZielRaumDatei = "/irgendwo/alt.raum";  // kept although Check3 is off
        const Raummodell vorher = raum;
        ZielDefination d(raum, meldungen, datei);
        d.show();
        const int sx = Kind<QScrollBar>(d, "HScroll1")->value();
        const int sy = Kind<QScrollBar>(d, "VScroll1")->value();
        // The bar takes the nearest end of its range: 25 becomes 19, -1 becomes 0. Label1 follows
        // the bar, not the stored goal.
        QCOMPARE(sx, std::clamp(x, 0, 19));
        QCOMPARE(sy, std::clamp(y, 0, 19));
        QCOMPARE(Kind<QLabel>(d, "Label1")->text(), QStringLiteral("X=%1 Y=%2").arg(sx).arg(sy));
        QTest::mouseClick(Kind<QPushButton>(d, "Command2"), Qt::LeftButton);
        QVERIFY(meldungen.gezeigt.empty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        QVERIFY(GleichesZiel(raum, vorher));
    }

    // A goal outside the ranges is replaced only in the control the user moved.
    void bewegterSchieberErsetztNurSeinenWert() {
        raum.ZielX = 25;
        raum.ZielY = -3;
        raum.ZielPunkte = 500;
        ZielDefination d(raum, meldungen, datei);
        d.show();
        QScrollBar* h = Kind<QScrollBar>(d, "HScroll1");
        // Steps the bar the way a click on its arrow does. The step starts from the 19 shown, so
        // the result is 18 and not 24.
        h->triggerAction(QAbstractSlider::SliderSingleStepSub);  // 19 -> 18
        QTest::mouseClick(Kind<QPushButton>(d, "Command2"), Qt::LeftButton);
        QCOMPARE(raum.ZielX, 18);
        QCOMPARE(raum.ZielY, -3);
        QCOMPARE(raum.ZielPunkte, int16_t{500});
    }

    void okSpeichertDieControls() {
        ZielDefination d(raum, meldungen, datei);
        d.show();
        Ankreuzen(Kind<QCheckBox>(d, "Check1"));  // off
        Kind<QScrollBar>(d, "HScroll1")->setValue(12);
        Kind<QScrollBar>(d, "VScroll1")->setValue(4);
        // Zero points is a goal OK accepts, and with Check1 off it is the only one left.
        Kind<QScrollBar>(d, "HScroll2")->setValue(0);
        QTest::mouseClick(Kind<QPushButton>(d, "Command2"), Qt::LeftButton);
        QVERIFY(meldungen.gezeigt.empty());
        QVERIFY(!raum.ZielOrtAktiv);
        QVERIFY(raum.ZielPunkteAktiv);
        QCOMPARE(raum.ZielX, 12);
        QCOMPARE(raum.ZielY, 4);
        QCOMPARE(raum.ZielPunkte, int16_t{0});
    }

    void abgebrochenerDateidialogBehaeltText1() {
        raum.ZielRaumDatei = "/alt/raum.raum";
        datei.pfade.push_back("");  // cancelled
        ZielDefination d(raum, meldungen, datei);
        d.show();
        QTest::mouseClick(Kind<QPushButton>(d, "Command1"), Qt::LeftButton);
        // Shows that the file dialog was really asked once; otherwise an unchanged Text1 would
        // prove nothing.
        QCOMPARE(datei.aufrufe, std::vector<std::string>{"open"});
        QCOMPARE(Kind<QLineEdit>(d, "Text1")->text(), QStringLiteral("/alt/raum.raum"));
        QTest::mouseClick(Kind<QPushButton>(d, "Command2"), Qt::LeftButton);
        QCOMPARE(raum.ZielRaumDatei, std::string("/alt/raum.raum"));
    }

    void abbrechenUndEscSpeichernNichts_data() {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("Esc") << true;
    }
    void abbrechenUndEscSpeichernNichts() {
        QFETCH(bool, esc);
        datei.pfade.push_back(std::string("/neu.raum"));
        const Raummodell vorher = raum;
        ZielDefination d(raum, meldungen, datei);
        d.show();
        // A file, a tick and a bar are all changed first, so there is something of each kind to
        // discard.
        QTest::mouseClick(Kind<QPushButton>(d, "Command1"), Qt::LeftButton);
        Ankreuzen(Kind<QCheckBox>(d, "Check2"));
        Kind<QScrollBar>(d, "HScroll1")->setValue(9);
        if (esc) QTest::keyClick(&d, Qt::Key_Escape);
        else QTest::mouseClick(Kind<QPushButton>(d, "Command3"), Qt::LeftButton);
        // Rejected is also the result of a dialog that is still open, so the visibility check
        // after it is what proves that it closed.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!d.isVisible());
        QVERIFY(GleichesZiel(raum, vorher));
        QVERIFY(meldungen.gezeigt.empty());
    }

    void enterIstOk() {
        ZielDefination d(raum, meldungen, datei);
        d.show();
        QVERIFY(Kind<QPushButton>(d, "Command2")->isDefault());
        Kind<QScrollBar>(d, "HScroll2")->setValue(3);
        // The key goes to the dialog itself, and QDialog passes Return on to its default button,
        // here Command2.
        QTest::keyClick(&d, Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(raum.ZielPunkte, int16_t{3});
    }
};

// Widgets need a QApplication, which this main creates. The moc include below belongs to a
// Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(ZielDefinationTest)
#include "zieldefination_test.moc"
