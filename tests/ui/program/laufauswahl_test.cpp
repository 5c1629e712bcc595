// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// A run's selections, shown by the run view over the locked program text
// box: two program windows take the same selections, one through the
// window as a run selects (the run view shows them without moving the
// box's cursor), one by setting the box's cursor, Qt's own way. After every
// step both show the same pixels on the screen and stand at the same scroll
// position; when the run lets the text go the cursor holds the same
// selection. During a timed run the steps within a frame are shown together:
// at each frame the pixels are those of the cursor's way after the latest
// step, and between frames the view keeps showing the last frame, however
// often it is painted.
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

#include "hilfen/Fakes.h"
#include "hilfen/Bildtakthilfe.h"
#include "ui/common/Bildtakt.h"
#include "ui/program/Programm.h"
#include "ui/program/Textpositionen.h"

using namespace rudo;

namespace {

struct Stelle {
    int32_t start, laenge;
};

// Where line `i` holds its statement, as byte offsets of the text with CR LF.
Stelle Anweisung(const QStringList& zeilen, int i) {
    int32_t start = 0;
    for (int k = 0; k < i; ++k) start += static_cast<int32_t>(zeilen[k].size()) + 2;
    const QString& z = zeilen[i];
    int32_t einzug = 0;
    while (einzug < z.size() && z[einzug] == u' ') ++einzug;
    return {start + einzug, static_cast<int32_t>(z.trimmed().size())};
}

QStringList Gleich(int n, const QString& zeile) {
    QStringList z{QStringLiteral(":VARIABLEN"), QStringLiteral(":START")};
    for (int i = 0; i < n; ++i) z << zeile;
    return z;
}

QList<int> Folge(int von, int bis) {
    QList<int> f;
    for (int i = von; i <= bis; ++i) f << i;
    return f;
}

QImage AufDemSchirm(QWidget& w) {
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The text box's view of the text, without its scroll bars.
QImage Sicht(Programm& p) {
    const QWidget* sicht = p.findChild<QPlainTextEdit*>("Text1")->viewport();
    const QRect r(sicht->mapTo(&p, QPoint(0, 0)), sicht->size());
    return AufDemSchirm(p).copy(r);
}

} // namespace

class LaufauswahlTest : public QObject {
    Q_OBJECT

    test::FakeMeldungen meldungen;
    test::FakeDateidialog dialog;
    std::string datei1, datei2;
    FensterPositionen positionen1, positionen2;

    static QPlainTextEdit* Text1(Programm& p) { return p.findChild<QPlainTextEdit*>("Text1"); }
    static QWidget* Laufansicht(Programm& p) { return Text1(p)->findChild<QWidget*>("Laufansicht"); }
    // The selection set as Qt's own cursor, at the document positions the
    // window maps the byte offsets to.
    static void CursorSetzen(Programm& p, Stelle s) {
        const Textauswahl a = QtPositionsindex(Text1(p)->document()->toRawText()).Auswahl(s.start, s.laenge);
        QTextCursor c(Text1(p)->document());
        c.setPosition(a.anker);
        c.setPosition(a.position, QTextCursor::KeepAnchor);
        Text1(p)->setTextCursor(c);
    }

    // One row of the cases below, fetched in the running test.
    struct Fall {
        QStringList zeilen;
        int hoehe;
        QList<int> folge, gross, wechsel;
    };
    static Fall Geholt() {
        QFETCH(QStringList, zeilen);
        QFETCH(int, hoehe);
        QFETCH(QList<int>, folge);
        QFETCH(QList<int>, gross);
        QFETCH(QList<int>, wechsel);
        return {zeilen, hoehe, folge, gross, wechsel};
    }

    static void Faelle() {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<QList<int>>("folge");
        QTest::addColumn<QList<int>>("gross");  // lines in a larger font
        // Before these lines the windows grow and the box's font with them:
        // what was measured and laid out before no longer holds.
        QTest::addColumn<QList<int>>("wechsel");

        const QStringList gleich = Gleich(300, QStringLiteral("linksdrehen"));
        QTest::newRow("300 equal lines, a part of a line below the view")
            << gleich << 317 << Folge(2, 301) << QList<int>{} << QList<int>{};
        QTest::newRow("300 equal lines, whole lines in the view")
            << gleich << 300 << Folge(2, 301) << QList<int>{} << QList<int>{};

        QStringList gemischt{QStringLiteral(":VARIABLEN"), QStringLiteral("zahl"), QStringLiteral(":START")};
        for (int i = 0; i < 80; ++i) {
            gemischt << (i % 7 == 3 ? QStringLiteral("  ' Kommentar über Türen %1").arg(i)
                                    : i % 3 ? QStringLiteral("  vor") : QStringLiteral("IF 0 nimm_auf %1").arg(i));
        }
        QTest::newRow("lines of every kind, indented")
            << gemischt << 260 << Folge(3, 82) << QList<int>{} << QList<int>{};

        QStringList lang = Gleich(60, QStringLiteral("vor"));
        lang[30] = QStringLiteral("gib_ab ") + QString(200, u'1');
        QTest::newRow("a line wider than the view") << lang << 280 << Folge(2, 61) << QList<int>{} << QList<int>{};

        // Lines of other heights (a fallback font, a larger one): a step onto
        // a taller line scrolls by more than one line, and the top line is
        // found further down.
        QStringList hoch = Gleich(120, QStringLiteral("vor"));
        QList<int> gross;
        for (int i = 6; i < hoch.size(); i += 9) {
            hoch[i] = QStringLiteral("' \u6F22\u5B57 %1").arg(i);
            gross << i + 2;
        }
        gross << 50 << 51 << 52;
        QTest::newRow("lines of different heights, whole lines in the view")
            << hoch << 300 << Folge(2, 121) << gross << QList<int>{};
        QTest::newRow("lines of different heights, a part of a line below")
            << hoch << 317 << Folge(2, 121) << gross << QList<int>{};
        QTest::newRow("lines of different heights, a lower view")
            << hoch << 250 << Folge(2, 121) << gross << QList<int>{};

        QTest::newRow("300 equal lines, the window and its font grow during the run")
            << gleich << 317 << Folge(2, 160) << QList<int>{} << QList<int>{40, 41, 90, 130};
        QTest::newRow("jumps ahead and back, the same line twice")
            << gleich << 317 << QList<int>{2, 3, 4, 9, 10, 10, 11, 5, 6, 40, 41, 42, 80, 81, 2, 3}
            << QList<int>{} << QList<int>{};
        QTest::newRow("a program shorter than the view") << Gleich(8, QStringLiteral("rechtsdrehen")) << 400
                                                       << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 2}
            << QList<int>{} << QList<int>{};
    }

    // Both windows side by side (on a real screen the grab shows what
    // covers a window), with the text, its larger lines, locked.
    static bool Aufstellen(Programm& lauf, Programm& schritt, const QStringList& zeilen, int hoehe,
                           const QList<int>& gross) {
        for (Programm* p : {&lauf, &schritt}) {
            p->resize(360, hoehe);
            p->move(p == &lauf ? 0 : 400, 0);
            Text1(*p)->setPlainText(zeilen.join(u'\n'));
            for (int i : gross) {
                QTextCursor c(Text1(*p)->document()->findBlockByNumber(i));
                c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                QTextCharFormat f;
                f.setFontPointSize(23);
                c.mergeCharFormat(f);
            }
            p->show();
            if (!QTest::qWaitForWindowExposed(p)) return false;
            p->Sperren(true);
        }
        return true;
    }

    static void Wachsen(Programm& lauf, Programm& schritt) {
        for (Programm* p : {&lauf, &schritt}) {
            p->resize(p->width() + 7, p->height() + 23);
            QFont f = Text1(*p)->font();
            f.setPointSizeF(f.pointSizeF() + 1);
            Text1(*p)->setFont(f);
        }
        QCoreApplication::processEvents();
    }

    static void Freigeben(Programm& lauf, Programm& schritt) {
        for (Programm* p : {&lauf, &schritt}) {
            p->Sperren(false);
            Text1(*p)->clearFocus();
        }
        QCoreApplication::processEvents();
    }

    static bool GleicheSicht(Programm& lauf, Programm& schritt) {
        return Text1(lauf)->verticalScrollBar()->value() == Text1(schritt)->verticalScrollBar()->value() &&
               Text1(lauf)->horizontalScrollBar()->value() == Text1(schritt)->horizontalScrollBar()->value() &&
               AufDemSchirm(lauf) == AufDemSchirm(schritt);
    }

private slots:
    void cleanup() { test::BildtaktZurueck(); }

    void GleichWieMitDemCursor_data() { Faelle(); }

    void GleichWieMitDemCursor() {
        const Fall fall = Geholt();
        const QStringList& zeilen = fall.zeilen;
        const QList<int>& folge = fall.folge;
        const QList<int>& wechsel = fall.wechsel;

        Programm lauf(meldungen, dialog, datei1, positionen1);
        Programm schritt(meldungen, dialog, datei2, positionen2);
        QVERIFY(Aufstellen(lauf, schritt, zeilen, fall.hoehe, fall.gross));

        for (int i : folge) {
            if (wechsel.contains(i)) Wachsen(lauf, schritt);
            const Stelle s = Anweisung(zeilen, i);
            lauf.Auswahl(s.start, s.laenge);
            CursorSetzen(schritt, s);
            QVERIFY(Laufansicht(lauf)->isVisible());
            QVERIFY(!Laufansicht(schritt)->isVisible());
            // Now and then all of the view is painted again (a window that
            // lay over it went away), not only by the line.
            if (i % 37 == 0) {
                for (Programm* p : {&lauf, &schritt}) Text1(*p)->viewport()->update();
                Laufansicht(lauf)->update();
            }
            QCoreApplication::processEvents();
            const QString wo = QStringLiteral("after line %1").arg(i);
            QVERIFY2(Text1(lauf)->verticalScrollBar()->value() == Text1(schritt)->verticalScrollBar()->value(),
                     qPrintable(wo));
            QVERIFY2(Text1(lauf)->horizontalScrollBar()->value() == Text1(schritt)->horizontalScrollBar()->value(),
                     qPrintable(wo));
            QVERIFY2(AufDemSchirm(lauf) == AufDemSchirm(schritt), qPrintable(wo));
        }

        // The run lets the text go: the cursor takes the selection, nothing
        // moves. (Without the focus neither box draws its blinking cursor.)
        Freigeben(lauf, schritt);
        QVERIFY(!Laufansicht(lauf)->isVisible());
        const QTextCursor a = Text1(lauf)->textCursor(), b = Text1(schritt)->textCursor();
        QCOMPARE(a.anchor(), b.anchor());
        QCOMPARE(a.position(), b.position());
        QCOMPARE(Text1(lauf)->verticalScrollBar()->value(), Text1(schritt)->verticalScrollBar()->value());
        QVERIFY(AufDemSchirm(lauf) == AufDemSchirm(schritt));
        for (Programm* p : {&lauf, &schritt}) p->SetzeTag("1");
    }

    void GebuendeltWieMitDemCursor_data() { Faelle(); }

    // A timed run: the cursor's box takes every step, the run's window
    // shows them a frame at a time (1, 2, 3 or 5 steps in a frame).
    void GebuendeltWieMitDemCursor() {
        const Fall fall = Geholt();
        const QStringList& zeilen = fall.zeilen;
        const QList<int>& folge = fall.folge;
        const QList<int>& wechsel = fall.wechsel;

        Programm lauf(meldungen, dialog, datei1, positionen1);
        Programm schritt(meldungen, dialog, datei2, positionen2);
        QVERIFY(Aufstellen(lauf, schritt, zeilen, fall.hoehe, fall.gross));
        Bildtakt& takt = test::LaufOhneBildwechsel();
        takt.Jetzt();

        const int buendel[] = {1, 2, 3, 5};
        int imBild = 0, art = 0;
        QImage letztesBild = Sicht(lauf);
        for (int k = 0; k < folge.size(); ++k) {
            const int i = folge[k];
            if (wechsel.contains(i)) {
                // What grows the windows shows at once, with the steps before.
                takt.Jetzt();
                Wachsen(lauf, schritt);
                letztesBild = QImage();
            }
            const Stelle s = Anweisung(zeilen, i);
            takt.SchrittBeginnt();
            lauf.Auswahl(s.start, s.laenge);
            takt.SchrittEndet();
            CursorSetzen(schritt, s);
            const QString wo = QStringLiteral("after line %1").arg(i);
            if (++imBild < buendel[art % 4] && k + 1 < folge.size()) {
                // Within the frame: no new text on the screen, also when
                // all of the view is painted again. (A scroll bar whose range
                // Qt adjusts after the step shows it at once.)
                if (!letztesBild.isNull()) {
                    if (k % 3 == 1) Laufansicht(lauf)->update();
                    QCoreApplication::processEvents();
                    QVERIFY2(Sicht(lauf) == letztesBild, qPrintable(wo));
                }
                continue;
            }
            imBild = 0;
            ++art;
            takt.Jetzt();
            QCoreApplication::processEvents();
            QVERIFY2(GleicheSicht(lauf, schritt), qPrintable(wo));
            letztesBild = Sicht(lauf);
        }

        takt.SetzeGedrosselt(false);
        Freigeben(lauf, schritt);
        QVERIFY(GleicheSicht(lauf, schritt));
        for (Programm* p : {&lauf, &schritt}) p->SetzeTag("1");
    }

    // A click into the box during a run works on its real cursor, and the
    // next step shows the run's line again.
    void KlickWaehrendDesLaufs() {
        Programm lauf(meldungen, dialog, datei1, positionen1);
        const QStringList zeilen = Gleich(50, QStringLiteral("vor"));
        lauf.resize(360, 300);
        Text1(lauf)->setPlainText(zeilen.join(u'\n'));
        lauf.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lauf));
        lauf.Sperren(true);
        for (int i = 2; i < 6; ++i) lauf.Auswahl(Anweisung(zeilen, i).start, Anweisung(zeilen, i).laenge);
        QVERIFY(Laufansicht(lauf)->isVisible());
        QTest::mouseDClick(Text1(lauf)->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
        QVERIFY(!Laufansicht(lauf)->isVisible());
        QCOMPARE(Text1(lauf)->textCursor().selectedText(), QStringLiteral("VARIABLEN"));
        const Stelle s = Anweisung(zeilen, 6);
        lauf.Auswahl(s.start, s.laenge);
        QVERIFY(Laufansicht(lauf)->isVisible());
        lauf.Sperren(false);
        QCOMPARE(Text1(lauf)->textCursor().selectionStart(), s.start - 6);  // one character for each CR LF
        QCOMPARE(Text1(lauf)->textCursor().selectedText(), QStringLiteral("vor"));
        lauf.SetzeTag("1");
    }
};

QTEST_MAIN(LaufauswahlTest)
#include "laufauswahl_test.moc"
