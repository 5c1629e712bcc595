// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
// The program window on real widgets: the parser's positions selecting the
// right characters (also with characters outside Windows-1252), the lock of
// a run, the title, the close refusal and the resize rules with the flag.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QtTest>

#include "grund/Dateien.h"
#include "hilfen/Fakes.h"
#include "language/Interpreter.h"
#include "room/Raum.h"
#include "hilfen/Beispiele.h"
#include "ui/program/Programm.h"
#include "ui/program/Textpositionen.h"

using namespace rudo;

namespace {

using rudo::test::Beispiel1;

QString Zeilen(std::initializer_list<QString> z) {
    QString s;
    for (const auto& zeile : z) s += zeile + u'\n';
    return s;
}
QString Beispieltext(const QString& vorZeile9 = QString()) {
    QString s;
    for (int i = 0; i < 14; ++i) s += (i == 8 ? vorZeile9 : QString()) + Beispiel1[i] + u'\n';
    return s;
}

} // namespace

class ProgrammfensterTest : public QObject {
    Q_OBJECT

    test::TempOrdner ordner;
    test::FakeMeldungen meldungen;
    test::FakeDateidialog dialog;
    std::string datei;
    FensterPositionen positionen;
    std::unique_ptr<Programm> fenster;

    // A parser over the window, as the control panel hosts it.
    test::FakeAnsicht ansicht;
    test::FakePunkte punkte;
    StillesBedienfenster bedienung;
    std::unique_ptr<Raum> raum;
    std::unique_ptr<Interpreter> interpreter;

    QPlainTextEdit* text1() { return fenster->findChild<QPlainTextEdit*>("Text1"); }
    QString Auswahl() { return text1()->textCursor().selectedText(); }

private slots:
    // A desktop theme whose selection fades when the window loses the focus,
    // as many do: the program window must keep the executed line visible.
    void initTestCase() {
        QPalette thema = QApplication::palette();
        thema.setColor(QPalette::Inactive, QPalette::Highlight,
                       thema.color(QPalette::Active, QPalette::Base));
        QApplication::setPalette(thema);
    }

    void init() {
        meldungen = {};
        dialog = {};
        datei.clear();
        positionen = {};
        fenster = std::make_unique<Programm>(meldungen, dialog, datei, positionen);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        raum = std::make_unique<Raum>(meldungen, ansicht, punkte);
        interpreter = std::make_unique<Interpreter>(*raum, meldungen, *fenster, bedienung,
                                                    ordner.pfad());
    }
    void cleanup() {
        interpreter->KillTempFiles();
        interpreter.reset();
        fenster->SetzeTag("1");
        fenster.reset();
    }

    void FenstereinstellungenAnText1() {
        QVERIFY(text1());
        QCOMPARE(text1()->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(text1()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(text1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(text1()->font().pointSizeF(), 9.75);
        QCOMPARE(text1()->geometry(), fenster->rect());
        const QPalette p = text1()->palette();
        QCOMPARE(p.color(QPalette::Inactive, QPalette::Highlight),
                 p.color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(p.color(QPalette::Inactive, QPalette::HighlightedText),
                 p.color(QPalette::Active, QPalette::HighlightedText));
        QVERIFY(fenster->windowFlags() & Qt::WindowMinMaxButtonsHint);
        QCOMPARE(fenster->windowTitle(), QString("Editor - \"Neu\""));
    }

    // Text() as the parser reads it: CR LF per break, one byte per character.
    void TextAlsBytes() {
        text1()->setPlainText(Beispieltext());
        const std::string t = fenster->Text();
        QCOMPARE(t.size(), std::size_t(174));
        QCOMPARE(t.substr(100, 10), std::string("\r\n  vor   "));
        text1()->setPlainText(QString::fromUtf8("T\u00fcr \u20ac\u0142\U0001F600\nx"));
        QCOMPARE(fenster->Text(), std::string("T\xFCr \x80\x7F\x7F\r\nx"));
        QCOMPARE(fenster->TextZumSpeichern(), std::string("T\xFCr \x80??\r\nx"));
    }

    // Every byte a program file can hold comes back from the box unchanged,
    // whatever it is (a lone LF stays a byte 10 inside its line).
    void AlleBytesKommenZurueck() {
        std::string alle;
        for (int b = 0; b < 256; ++b)
            if (b != '\r') alle += static_cast<char>(b);
        alle += "\r\nx\r\n";
        fenster->SetzeText(alle);
        QCOMPARE(fenster->Text(), alle);
        QCOMPARE(fenster->TextZumSpeichern(), alle);
        QCOMPARE(text1()->document()->blockCount(), 3);
    }

    // Shift+Enter makes a line separator in the box: a line break for the
    // parser as well, and the positions after it still fit.
    void ZeilentrennerIstEinZeilenumbruch() {
        text1()->setFocus();
        QTest::keyClicks(text1(), ":VARIABLEN");
        QTest::keyClick(text1(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(text1(), ":START");
        QTest::keyClick(text1(), Qt::Key_Return);
        QTest::keyClicks(text1(), "vor");
        QVERIFY(text1()->document()->toRawText().contains(QChar::LineSeparator));
        QCOMPARE(fenster->Text(), std::string(":VARIABLEN\r\n:START\r\nvor"));
        QVERIFY(interpreter->Auslesen());
        const CodeZeile& z = interpreter->Tabellen().HauptteilZeile[1];
        interpreter->MarkiereText(z.StartZeichen, z.EndZeichen);
        QCOMPARE(Auswahl(), QString("vor"));
    }

    // The real parser over the window selects what its stored positions name.
    void AusgewaehlteZeilen_data() {
        QTest::addColumn<QString>("vorZeile9");  // inserted before line 9
        QTest::addColumn<int>("zeile");          // main-part line
        QTest::addColumn<QString>("auswahl");
        QTest::newRow("VOR") << QString() << 1 << QString("vor   ");
        QTest::newRow(":MARKE") << QString() << 3 << QString(":marke");
        QTest::newRow("ENDIF, last line") << QString() << 6 << QString("ENDIF");
        // Outside 1252 in a comment line and within the line itself: the
        // parser ignores them, the highlight stays on the same words.
        const QString fremd = QString::fromUtf8("' \u0142\U0001F600\u20ac\n");
        QTest::newRow("VOR after a line with \u0142, emoji, \u20ac") << fremd << 1 << QString("vor   ");
        QTest::newRow("IF after them") << fremd << 2 << QString("IF  zaehler");
        QTest::newRow("ENDIF after them") << fremd << 6 << QString("ENDIF");
    }
    void AusgewaehlteZeilen() {
        QFETCH(QString, vorZeile9);
        QFETCH(int, zeile);
        QFETCH(QString, auswahl);
        text1()->setPlainText(Beispieltext(vorZeile9));
        QVERIFY(interpreter->Auslesen());
        const auto& t = interpreter->Tabellen();
        QCOMPARE(t.HauptteilZeilenAnzahl, int16_t(6));
        const CodeZeile& z = t.HauptteilZeile[static_cast<std::size_t>(zeile)];
        if (vorZeile9.isEmpty() && zeile == 1) {
            QCOMPARE(z.StartZeichen, 105);
            QCOMPARE(z.EndZeichen, 111);
        }
        interpreter->MarkiereText(z.StartZeichen, z.EndZeichen);
        QCOMPARE(Auswahl(), auswahl);
    }

    void EmojiInDerZeileVerschiebtNichts() {
        text1()->setPlainText(Zeilen({":VARIABLEN", ":START",
                                      QString::fromUtf8("\U0001F600vor\u0142 x  ' c"), "ENDIF"}));
        QVERIFY(interpreter->Auslesen());
        const CodeZeile& z = interpreter->Tabellen().HauptteilZeile[1];
        QCOMPARE(QString::fromStdString(z.Text), QString("VOR X"));
        interpreter->MarkiereText(z.StartZeichen, z.EndZeichen);
        QCOMPARE(Auswahl(), QString::fromUtf8("vor\u0142 x  "));
        const CodeZeile& e = interpreter->Tabellen().HauptteilZeile[2];
        interpreter->MarkiereText(e.StartZeichen, e.EndZeichen);
        QCOMPARE(Auswahl(), QString("ENDIF"));
    }

    // A parse error selects the range of the message's table; with nothing
    // collected only the caret moves, before the faulty character.
    void FehlerAuswahl_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<int>("caret");
        QTest::newRow("variable in use") << Zeilen({":VARIABLEN", "x", "x", ":START"})
                                         << QString("x") << 14;
        QTest::newRow("size above 100") << Zeilen({":VARIABLEN", QString::fromUtf8("\u0142a(1,101)")})
                                        << QString("101") << 19;
        QTest::newRow("digit first") << Zeilen({":VARIABLEN", QString::fromUtf8("\U0001F600 1x")})
                                     << QString() << 14;
    }
    void FehlerAuswahl() {
        QFETCH(QString, text);
        QFETCH(QString, auswahl);
        QFETCH(int, caret);
        text1()->setPlainText(text);
        QVERIFY(!interpreter->Auslesen());
        QCOMPARE(meldungen.gezeigt.size(), std::size_t(1));
        QCOMPARE(Auswahl(), auswahl);
        QCOMPARE(text1()->textCursor().position(), caret);
    }

    void AuswahlWirdSichtbarGerollt() {
        QString s;
        for (int i = 0; i < 300; ++i) s += QString("zeile %1\n").arg(i);
        text1()->setPlainText(s);
        const std::string bytes = fenster->Text();
        const auto start = static_cast<int32_t>(bytes.find("zeile 250"));
        fenster->Auswahl(start, 9);
        QCOMPARE(Auswahl(), QString("zeile 250"));
        QVERIFY(text1()->verticalScrollBar()->value() > 0);
        const QRect c = text1()->cursorRect();
        QVERIFY(text1()->viewport()->rect().contains(c));
        // Out of range: clamped, no crash.
        fenster->Auswahl(100000, 5);
        QCOMPARE(text1()->textCursor().position(), text1()->document()->characterCount() - 1);
    }

    // A run selects one line after the other: the view follows the line by
    // the least scroll, one line per step once the line reaches the bottom,
    // and every selected line is wholly in view.
    void LaufRolltZeileFuerZeile() {
        QString s;
        for (int i = 0; i < 120; ++i) s += QString("zeile %1\n").arg(i, 3, 10, QChar('0'));
        text1()->setPlainText(s);
        QScrollBar* senkrecht = text1()->verticalScrollBar();
        int vorher = senkrecht->value(), gerollt = 0;
        for (int i = 0; i < 120; ++i) {
            fenster->Auswahl(i * 11, 9);
            QCOMPARE(Auswahl(), QString("zeile %1").arg(i, 3, 10, QChar('0')));
            QVERIFY(text1()->viewport()->rect().contains(text1()->cursorRect()));
            const int jetzt = senkrecht->value();
            QVERIFY2(jetzt == vorher || jetzt == vorher + 1, qPrintable(QString::number(i)));
            if (jetzt != vorher) ++gerollt;
            vorher = jetzt;
        }
        QVERIFY(gerollt > 0);
    }

    // A long text of emoji, line breaks and plain characters, so that the
    // index's marks fall in every kind of spot: every character's byte
    // offset (the bytes of the text before it) leads back to it.
    void PositionenInLangemText() {
        const QString teile[] = {QStringLiteral("a"), QString::fromUtf8("\U0001F600"),
                                 QStringLiteral("\n"), QString(QChar(0x2029)),
                                 QString::fromUtf8("\u0142"), QStringLiteral("\r\n")};
        QString s;
        for (int i = 0; s.size() < 3 * 4096 + 50; ++i) s += teile[(i * 7 + i / 5) % 6];
        const Positionsindex index = QtPositionsindex(s);
        int64_t byte = 0;
        for (qsizetype i = 0; i < s.size();) {
            QCOMPARE(index.Position(byte), static_cast<int>(i));
            const qsizetype n = (s.at(i).isHighSurrogate() || s.mid(i, 2) == "\r\n") ? 2 : 1;
            byte += static_cast<int64_t>(ProgrammBytes(s.mid(i, n)).size());
            i += n;
        }
        QCOMPARE(index.Position(byte + 100), static_cast<int>(s.size()));
        QCOMPARE(static_cast<std::size_t>(byte), ProgrammBytes(s).size());
        // A selection finds its end on from its start: the same places.
        for (int64_t start = 0; start < byte; start += 37)
            for (int64_t laenge : {0, 1, 2, 5, 300}) {
                const Textauswahl a = index.Auswahl(start, laenge);
                QCOMPARE(a.anker, index.Position(start));
                QCOMPARE(a.position, index.Position(start + laenge));
            }
    }

    // The window keeps its positions between selections; a changed text
    // (here 5000 characters put before the line) must not be selected with
    // the old text's positions.
    void AuswahlNachTextaenderung() {
        text1()->setPlainText(QStringLiteral(":START\nvor\nlinks\n"));
        fenster->Auswahl(8, 3);
        QCOMPARE(Auswahl(), QString("vor"));
        QTextCursor anfang(text1()->document());
        anfang.insertText(QString(5000, u'x') + u'\n');
        const auto start = static_cast<int32_t>(fenster->Text().find("links"));
        fenster->Auswahl(start, 5);
        QCOMPARE(Auswahl(), QString("links"));
    }

    void GesperrtWirdJedeAenderungZurueckgenommen() {
        text1()->setPlainText(QString::fromUtf8(":START\nvor \u0142\n"));
        const QString vorher = text1()->toPlainText();
        fenster->Sperren(true);
        QVERIFY(text1()->isReadOnly());
        fenster->Auswahl(8, 5);
        text1()->setFocus();
        QTest::keyClicks(text1(), "xyz");
        QTest::keyClick(text1(), Qt::Key_Backspace);
        QCOMPARE(text1()->toPlainText(), vorher);
        // A change that bypasses the read-only box is undone from the copy.
        text1()->appendPlainText("links");
        QCOMPARE(text1()->toPlainText(), vorher);
        QCOMPARE(Auswahl(), QString::fromUtf8("vor \u0142"));
        fenster->Sperren(false);
        QTest::keyClicks(text1(), "x");
        // The selection is replaced by what is typed.
        QCOMPARE(text1()->toPlainText(), QString(":START\nx\n"));
    }

    void SicherungAusBytesDesLaufs() {
        text1()->setPlainText(QString::fromUtf8("vor \u0142"));
        const std::string bytes = fenster->Text();
        fenster->TextSichern(bytes);
        fenster->Sperren(true);
        text1()->appendPlainText("x");
        QCOMPARE(text1()->toPlainText(), QString::fromUtf8("vor \u0142"));
    }

    void TitelNachSpeichernAlsUndLaden() {
        text1()->setPlainText(QString::fromUtf8("vor\n\u0142 \u20ac"));
        const std::string pfad = ordner.datei("T\xFC" "r.programm");
        dialog.pfade = {pfad};
        fenster->befehle().SpeichernAls();
        QCOMPARE(fenster->windowTitle(), QString::fromUtf8("Editor - \"") +
                                             QString::fromStdString(ordner.pfad()) +
                                             QString::fromUtf8("Tür.programm\""));
        QCOMPARE(datei, pfad);
        // The file system knows the name in UTF-8.
        QCOMPARE(test::LeseAlles(SystemName(pfad)), std::string("vor\r\n? \x80\r\n"));
        fenster->befehle().Neu();
        QCOMPARE(text1()->toPlainText(), QString());
        QCOMPARE(fenster->windowTitle(), QString("Editor - \"Neu\""));
        dialog.pfade = {pfad};
        fenster->befehle().Laden();
        QCOMPARE(text1()->toPlainText(), QString::fromUtf8("vor\n? \u20ac"));
        QVERIFY(meldungen.gezeigt.empty());
    }

    void ZeilenvorschubOhneWagenruecklaufBleibtEineZeile() {
        const std::string pfad = ordner.datei("lf.programm");
        test::SchreibeAlles(pfad, ":VARIABLEN\n:START\r\n");
        QVERIFY(fenster->LoadProgramm(pfad));
        QCOMPARE(text1()->document()->blockCount(), 1);
        QCOMPARE(fenster->Text(), std::string(":VARIABLEN\n:START"));
        QVERIFY(fenster->SaveProgramm(pfad));
        QCOMPARE(test::LeseAlles(pfad), std::string(":VARIABLEN\n:START\r\n"));
    }

    void SchliessenWirdAbgelehntUndPositionGemerkt() {
        fenster->move(40, 30);
        fenster->close();
        QVERIFY(fenster->isVisible());
        QCOMPARE(meldungen.gezeigt.size(), std::size_t(1));
        QCOMPARE(meldungen.gezeigt[0],
                 (test::Meldung{"Sie können diese Form nicht schließen. Wenn sie das Programm "
                                "beenden wollen, dann schließen sie die Hauptform.",
                                "Fehler"}));
        QCOMPARE(positionen.ProgrammLeft, 40 * 15);
        QCOMPARE(positionen.ProgrammTop, 30 * 15);
        QCOMPARE(positionen.ProgrammWindowState, int16_t(0));

        fenster->showMaximized();
        QTRY_VERIFY(fenster->isMaximized());
        fenster->SetzeTag("1");
        fenster->close();
        QVERIFY(!fenster->isVisible());
        QCOMPARE(meldungen.gezeigt.size(), std::size_t(1));
        QCOMPARE(positionen.ProgrammWindowState, int16_t(2));
    }

    void GroesseNurImNormalzustandGemerkt() {
        fenster->resize(400, 300);
        // Width and height are the outer size, frame included.
        const QSize rahmen = fenster->frameGeometry().size() - fenster->size();
        QCOMPARE(positionen.ProgrammWidth, (400 + rahmen.width()) * 15);
        QCOMPARE(positionen.ProgrammHeight, (300 + rahmen.height()) * 15);
        QCOMPARE(text1()->geometry(), QRect(0, 0, 400, 300));
        fenster->showMaximized();
        QTRY_VERIFY(fenster->isMaximized());
        QTRY_COMPARE(text1()->size(), fenster->size());
        QTRY_VERIFY(fenster->width() > 400);
        QCOMPARE(positionen.ProgrammWidth, (400 + rahmen.width()) * 15);
        QCOMPARE(positionen.ProgrammHeight, (300 + rahmen.height()) * 15);
    }

    void MarkeLaesstDieNaechsteGroesseUngemerkt() {
        fenster->resize(400, 300);
        const int breite = positionen.ProgrammWidth;
        fenster->SetzeTag("1");
        fenster->resize(450, 350);
        QCOMPARE(fenster->Tag(), QString());
        QCOMPARE(positionen.ProgrammWidth, breite);
        fenster->resize(460, 360);
        QCOMPARE(positionen.ProgrammWidth, fenster->frameGeometry().width() * 15);
        QCOMPARE(positionen.ProgrammHeight, fenster->frameGeometry().height() * 15);
        QCOMPARE(positionen.ProgrammWidth - breite, 60 * 15);
    }

    void WiederherstellenBehaeltDieGespeichertenWerte() {
        FensterPositionen p;
        p.ProgrammLeft = 150;
        p.ProgrammTop = -300;
        p.ProgrammWidth = 6000;
        p.ProgrammHeight = 4500;
        positionen = p;
        fenster->Wiederherstellen(p);
        QCOMPARE(fenster->frameGeometry(), QRect(10, -20, 400, 300));
        QCOMPARE(positionen.ProgrammWidth, 6000);
        QCOMPARE(positionen.ProgrammHeight, 4500);
        QCOMPARE(fenster->Tag(), QString());
        // Same size again: no resize, so no mark may stay behind.
        fenster->Wiederherstellen(p);
        QCOMPARE(fenster->Tag(), QString());
    }

    // The executed line stays highlighted while the box has no focus.
    void AuswahlSichtbarOhneFokus() {
        fenster->resize(420, 300);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        text1()->setPlainText(Beispieltext());
        QVERIFY(interpreter->Auslesen());
        const CodeZeile& z = interpreter->Tabellen().HauptteilZeile[2];
        interpreter->MarkiereText(z.StartZeichen, z.EndZeichen);
        // The focus goes to another window, as to the panel during a run.
        QWidget anderes;
        anderes.show();
        QApplication::setActiveWindow(&anderes);
        QTRY_VERIFY(!fenster->isActiveWindow());

        const QTextCursor auswahl = text1()->textCursor();
        QVERIFY(auswahl.hasSelection());
        QTextCursor mitte(text1()->document());
        mitte.setPosition((auswahl.selectionStart() + auswahl.selectionEnd()) / 2);
        const QRect zeile = text1()->cursorRect(mitte).adjusted(-8, 0, 8, 0);
        const QImage bild = text1()->viewport()->grab().toImage();
        const QRgb markiert = text1()->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        int treffer = 0;
        for (int y = std::max(0, zeile.top()); y <= std::min(bild.height() - 1, zeile.bottom()); ++y)
            for (int x = std::max(0, zeile.left()); x <= std::min(bild.width() - 1, zeile.right()); ++x)
                if (bild.pixel(x, y) == markiert) ++treffer;
        QVERIFY2(treffer > 0, "the selected line is not drawn in the highlight colour");

        const QString ziel = qEnvironmentVariable("RUDO_FOTOS");
        if (!ziel.isEmpty()) fenster->grab().save(ziel + "/programmfenster.png");
    }
};

QTEST_MAIN(ProgrammfensterTest)
#include "programm_test.moc"
