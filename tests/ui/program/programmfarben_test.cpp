// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the program window are only paint: with them and without
// them the text, its bytes, the parser's selections, the undo history and
// the saved file are the same, and the selected line looks the same.
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>
#include <cmath>
#include <memory>
#include <tuple>

#include "grund/Dateien.h"
#include "hilfen/Fakes.h"
#include "language/Interpreter.h"
#include "room/Raum.h"
#include "ui/program/Programmfarben.h"
#include "hilfen/Beispiele.h"
#include "ui/program/Programm.h"

using namespace rudo;

namespace {

using rudo::test::Beispiel1;
using rudo::test::Beispiel2;

// A program window with a parser over it, as the control panel hosts it.
struct Fenster {
    explicit Fenster(const std::string& ordner) : ip(raum, meldungen, programm, bedienung, ordner) {
        programm.resize(480, 400);
        programm.show();
    }
    ~Fenster() {
        ip.KillTempFiles();
        programm.SetzeTag("1");
    }
    QPlainTextEdit* text1() { return programm.Text1(); }
    void Tippe(const char* const* zeilen, std::size_t anzahl) {
        text1()->setFocus();
        for (std::size_t i = 0; i < anzahl; ++i) {
            QTest::keyClicks(text1(), QString::fromUtf8(zeilen[i]));
            QTest::keyClick(text1(), Qt::Key_Return);
        }
    }
    std::pair<int, int> Auswahl() {
        const QTextCursor c = text1()->textCursor();
        return {c.anchor(), c.position()};
    }

    test::FakeMeldungen meldungen;
    test::FakeDateidialog dialog;
    std::string datei;
    FensterPositionen positionen;
    Programm programm{meldungen, dialog, datei, positionen};
    test::FakeAnsicht ansicht;
    test::FakePunkte punkte;
    StillesBedienfenster bedienung;
    Raum raum{meldungen, ansicht, punkte};
    Interpreter ip;
};

// The colour painted on character `pos` of line `block`; invalid when none.
QColor FarbeBei(QPlainTextEdit* text, int block, int pos) {
    for (const QTextLayout::FormatRange& r : text->document()->findBlockByNumber(block).layout()->formats())
        if (pos >= r.start && pos < r.start + r.length) return r.format.foreground().color();
    return QColor();
}

bool HatFarben(QPlainTextEdit* text, int block) {
    return !text->document()->findBlockByNumber(block).layout()->formats().isEmpty();
}

// The colours of a line: start, length and colour of each run.
QList<std::tuple<int, int, QRgb>> Farben(const QTextBlock& block) {
    QList<std::tuple<int, int, QRgb>> farben;
    for (const QTextLayout::FormatRange& r : block.layout()->formats())
        farben.append({r.start, r.length, r.format.foreground().color().rgb()});
    return farben;
}

// The same text in a document of its own, with every line coloured.
struct AlleGefaerbt {
    explicit AlleGefaerbt(const QPlainTextEdit* text) { dokument.setPlainText(text->document()->toPlainText()); }
    QTextDocument dokument;
    Programmfarben farben{&dokument};
};

// The first line in view whose colours differ from those of the same line
// with every line coloured; -1 when none does.
int AbweichungImBlick(const QPlainTextEdit* text, const AlleGefaerbt& alle) {
    const int oben = text->cursorForPosition(QPoint(0, 0)).blockNumber();
    const int unten = text->cursorForPosition(QPoint(0, text->viewport()->height() - 1)).blockNumber();
    for (int n = oben; n <= unten; ++n)
        if (Farben(text->document()->findBlockByNumber(n)) != Farben(alle.dokument.findBlockByNumber(n))) return n;
    return -1;
}
int AbweichungImBlick(const QPlainTextEdit* text) { return AbweichungImBlick(text, AlleGefaerbt(text)); }

} // namespace

class ProgrammfarbenTest : public QObject {
    Q_OBJECT

    test::TempOrdner ordner;
    std::unique_ptr<Fenster> farbig, schlicht;

private slots:
    void init() {
        farbig = std::make_unique<Fenster>(ordner.pfad());
        schlicht = std::make_unique<Fenster>(ordner.pfad());
        // The window colours its text itself; the plain one loses its colours.
        auto* farben = schlicht->text1()->document()->findChild<QSyntaxHighlighter*>();
        QVERIFY(farben);
        delete farben;
        QVERIFY(QTest::qWaitForWindowExposed(&farbig->programm));
        QVERIFY(QTest::qWaitForWindowExposed(&schlicht->programm));
    }
    void cleanup() {
        farbig.reset();
        schlicht.reset();
    }

    void TextPositionenUndDateiBleiben() {
        for (Fenster* f : {farbig.get(), schlicht.get()}) f->Tippe(Beispiel1, std::size(Beispiel1));
        QVERIFY(HatFarben(farbig->text1(), 0));
        QVERIFY(HatFarben(farbig->text1(), 8));
        QVERIFY(!HatFarben(schlicht->text1(), 0));

        QCOMPARE(farbig->text1()->document()->toRawText(), schlicht->text1()->document()->toRawText());
        const std::string bytes = farbig->programm.Text();
        QCOMPARE(bytes.size(), std::size_t(174));
        QCOMPARE(schlicht->programm.Text(), bytes);

        // Every line the parser stores, selected as a run selects it.
        QVERIFY(farbig->ip.Auslesen());
        QVERIFY(schlicht->ip.Auslesen());
        const Programmtabellen& t = farbig->ip.Tabellen();
        QCOMPARE(t.HauptteilZeilenAnzahl, int16_t(6));
        std::vector<CodeZeile> zeilen;
        for (std::size_t i = 1; i <= 6; ++i) zeilen.push_back(t.HauptteilZeile[i]);
        zeilen.push_back(t.FunktionZeile[1][1]);
        for (const CodeZeile& z : zeilen) {
            farbig->ip.MarkiereText(z.StartZeichen, z.EndZeichen);
            schlicht->ip.MarkiereText(z.StartZeichen, z.EndZeichen);
            QCOMPARE(farbig->Auswahl(), schlicht->Auswahl());
            QCOMPARE(farbig->text1()->textCursor().selectedText(),
                     schlicht->text1()->textCursor().selectedText());
        }
        farbig->ip.MarkiereText(105, 111);
        QCOMPARE(farbig->text1()->textCursor().selectedText(), QStringLiteral("vor   "));

        // The saved file.
        for (Fenster* f : {farbig.get(), schlicht.get()})
            QVERIFY(f->programm.SaveProgramm(ordner.datei(f == farbig.get() ? "farbig.programm" : "schlicht.programm")));
        std::string a, b;
        QVERIFY(LeseDatei(ordner.datei("farbig.programm"), a));
        QVERIFY(LeseDatei(ordner.datei("schlicht.programm"), b));
        QCOMPARE(a, bytes + "\r\n");
        QCOMPARE(b, a);

        // The undo history: as many steps, and the same text after each.
        QTextDocument* df = farbig->text1()->document();
        QTextDocument* ds = schlicht->text1()->document();
        QCOMPARE(df->availableUndoSteps(), ds->availableUndoSteps());
        QVERIFY(df->availableUndoSteps() > 0);
        while (df->isUndoAvailable()) {
            df->undo();
            ds->undo();
            QCOMPARE(df->toRawText(), ds->toRawText());
        }
        QVERIFY(!ds->isUndoAvailable());
        QCOMPARE(df->toRawText(), QString());
    }

    void FehlerstelleBleibt() {
        for (Fenster* f : {farbig.get(), schlicht.get()}) {
            f->Tippe(Beispiel2, std::size(Beispiel2));
            QVERIFY(!f->ip.Auslesen());
            QCOMPARE(f->text1()->textCursor().selectedText(), QStringLiteral("x"));
        }
        QCOMPARE(farbig->Auswahl(), schlicht->Auswahl());
        QCOMPARE(farbig->Auswahl(), (std::pair<int, int>(13, 14)));
    }

    // What is coloured, line by line, as the parser reads the sections: a
    // mark only where it takes effect, a statement only where it is one.
    // Every colour reads on the white text box: a contrast of at least 4.5:1
    // (relative luminance as the WCAG defines it).
    void KontrastAufWeiss() {
        const auto leuchtdichte = [](const QColor& c) {
            const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
        };
        using A = Programmfarben::Art;
        for (A art : {A::Abschnitt, A::Befehl, A::Verzweigung, A::Kommentar, A::Zahl}) {
            const double kontrast = 1.05 / (leuchtdichte(Programmfarben::Farbe(art)) + 0.05);
            QVERIFY2(kontrast >= 4.5, qPrintable(QString("%1: %2").arg(int(art)).arg(kontrast)));
        }
    }

    void WasGefaerbtWird() {
        using A = Programmfarben::Art;
        const QColor keine;
        struct Fall {
            const char* zeile;
            int stelle;
            QColor farbe;
        } faelle[] = {
            {":START", 0, keine},  // before :VARIABLEN the line is dropped
            {"vor", 0, keine},
            {"FUNCTION f", 0, Programmfarben::Farbe(A::Abschnitt)},
            {"  vor", 2, Programmfarben::Farbe(A::Befehl)},
            {"END  FUNCTION", 5, Programmfarben::Farbe(A::Abschnitt)},
            {": variablen", 2, Programmfarben::Farbe(A::Abschnitt)},
            {"vor", 0, keine},  // a variable named VOR
            {"feld(3,2)", 5, Programmfarben::Farbe(A::Zahl)},
            {":START", 0, Programmfarben::Farbe(A::Abschnitt)},
            {"vor 3", 0, keine},  // no statement
            {"  nimm_auf   ' x", 2, Programmfarben::Farbe(A::Befehl)},
            {"  nimm_auf   ' x", 13, Programmfarben::Farbe(A::Kommentar)},
            {"IF 0", 0, Programmfarben::Farbe(A::Verzweigung)},
            {"IF 0", 3, Programmfarben::Farbe(A::Zahl)},
            {"IF 1.5", 5, Programmfarben::Farbe(A::Zahl)},
            {"IF x1", 4, keine},   // a digit in a name
            {"IF 2x", 3, keine},
            {"IF\t0", 0, keine},  // IF needs a space after it
            {"else", 0, Programmfarben::Farbe(A::Verzweigung)},
            {"END IF", 4, Programmfarben::Farbe(A::Verzweigung)},
            {"IFX", 0, keine},
            {"IF", 0, keine},
            {":VARIABLEN", 0, keine},  // in the main part only a mark line
            {"`vor", 1, Programmfarben::Farbe(A::Kommentar)},
        };
        QString text;
        for (const Fall& f : faelle) text += QString::fromUtf8(f.zeile) + u'\n';
        farbig->text1()->setPlainText(text);
        int block = 0;
        for (const Fall& f : faelle) {
            QVERIFY2(FarbeBei(farbig->text1(), block, f.stelle) == f.farbe, f.zeile);
            ++block;
        }
    }

    // Each line in view has the colours it has in a text coloured all at
    // once, in a document of its own: after a load,
    // scrolling, a run's steps, lines added above the view, a change that
    // moves every later line into another section, and its undo.
    void FarbenFolgenDemBlick() {
        QPlainTextEdit* text = farbig->text1();
        std::string programm = "FUNCTION f\r\n vor\r\nEND FUNCTION\r\n:VARIABLEN\r\nzahl\r\n:START\r\n";
        const char* zeilen[] = {"vor", "IF 0", "  linksdrehen ' links", "ELSE", "nimm_auf 2", "ENDIF", "gib_ab", "x 1.5"};
        for (std::size_t i = 0; i < 1000; ++i) programm += std::string(zeilen[i % std::size(zeilen)]) + "\r\n";
        farbig->programm.SetzeText(programm);
        QCOMPARE(AbweichungImBlick(text), -1);
        // Every line, also far below the view.
        QVERIFY(HatFarben(text, 0));
        QVERIFY(HatFarben(text, 900));

        const AlleGefaerbt alle(text);
        QScrollBar* balken = text->verticalScrollBar();
        for (int wert : {500, balken->maximum(), 0}) {
            balken->setValue(wert);
            QCOMPARE(AbweichungImBlick(text, alle), -1);
        }
        // Steps of a run: each selects the next line and scrolls it into view.
        for (int zeile = 6; zeile < 200; ++zeile) {
            QTextCursor c(text->document()->findBlockByNumber(zeile));
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            text->setTextCursor(c);
            QCOMPARE(AbweichungImBlick(text, alle), -1);
        }
        QVERIFY(balken->value() > 100);

        balken->setValue(500);
        QTextCursor oben(text->document());
        oben.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, 6);
        oben.insertText(QString(QStringLiteral("linksdrehen\n")).repeated(40));
        QCOMPARE(balken->value(), 500);
        QCOMPARE(AbweichungImBlick(text), -1);

        // Without :VARIABLEN the statements below are no longer statements.
        QTextCursor marke(text->document()->findBlockByNumber(3));
        marke.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        marke.insertText(QStringLiteral(":VARIABLE"));
        QCOMPARE(AbweichungImBlick(text), -1);
        QVERIFY(!HatFarben(text, balken->value() + 2));
        text->document()->undo();
        QCOMPARE(AbweichungImBlick(text), -1);
        QVERIFY(HatFarben(text, balken->value() + 2));

        // A run finds every line coloured, far below the view too.
        farbig->programm.Sperren(true);
        QVERIFY(HatFarben(text, 1030));
        farbig->programm.Sperren(false);
    }

    // The selected line is drawn above the colours: where it stands the two
    // windows show the same pixels, while the rest of the text differs.
    void AuswahlUeberDenFarben() {
        for (Fenster* f : {farbig.get(), schlicht.get()}) {
            f->programm.SetzeText(std::string(":VARIABLEN\r\n:START\r\nvor\r\nIF 0\r\nlinksdrehen ' links\r\nENDIF"));
            f->ip.MarkiereText(21, 24);  // vor
            f->text1()->clearFocus();
        }
        QCOMPARE(farbig->text1()->textCursor().selectedText(), QStringLiteral("vor"));
        auto bild = [](Fenster& f) {
            return f.text1()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        auto zeile = [](Fenster& f, int block, int von, int bis) {
            QTextCursor c(f.text1()->document()->findBlockByNumber(block));
            c.setPosition(c.block().position() + von);
            const QRect links = f.text1()->cursorRect(c);
            c.setPosition(c.block().position() + bis);
            const QRect rechts = f.text1()->cursorRect(c);
            return QRect(QPoint(links.left() + 1, links.top()), QPoint(rechts.left() - 1, links.bottom()));
        };
        const QImage a = bild(*farbig), b = bild(*schlicht);
        QCOMPARE(a.size(), b.size());
        const QRect auswahl = zeile(*farbig, 2, 0, 3);
        QCOMPARE(auswahl, zeile(*schlicht, 2, 0, 3));
        QVERIFY(auswahl.width() > 5);
        QCOMPARE(a.copy(auswahl), b.copy(auswahl));
        const QRect marke = zeile(*farbig, 0, 0, 10);
        QVERIFY(a.copy(marke) != b.copy(marke));
    }
};

QTEST_MAIN(ProgrammfarbenTest)
#include "programmfarben_test.moc"
