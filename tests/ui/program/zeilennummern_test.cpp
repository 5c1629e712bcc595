// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The program text's line numbers and size: off (and 0) by default, and then
// the box is as without them; on, the numbers stand beside the text while
// the text and its selection look as before; Ctrl+Plus, Ctrl+Minus and
// Ctrl+0 change the size in steps, also during a run, whose line stays
// shown; both come back from the settings file.
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/Modul.h"
#include "hilfen/Fakes.h"
#include "ui/common/Einstellungen.h"
#include "ui/program/Programm.h"
#include "ui/program/Programmtextfeld.h"

using namespace rudo;

class ZeilennummernTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    test::FakeMeldungen meldungen;
    test::FakeDateidialog dialog;
    std::string datei;
    FensterPositionen positionen;
    std::unique_ptr<Programm> fenster;

    Programmtextfeld* feld() { return fenster->findChild<Programmtextfeld*>(QStringLiteral("Text1")); }
    void Oeffne() {
        fenster = std::make_unique<Programm>(meldungen, dialog, datei, positionen);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        QString text;
        for (int i = 1; i <= 30; ++i) text += QStringLiteral("vor ' Zeile %1\n").arg(i);
        feld()->setPlainText(text);
        feld()->setTextCursor(Programmtextfeld::Auswahlcursor(feld()->document(), 20, 24));
    }
    QImage Text() { return feld()->viewport()->grab().toImage(); }

private slots:
    void init() {
        Einstellungen::SetzeDatei(dir.filePath(QStringLiteral("rudo.conf")));
        QFile::remove(Einstellungen::Datei());
        Oeffne();
    }
    void cleanup() {
        fenster.reset();
        Einstellungen::SetzeDatei(QString());
    }

    void AusWieImmerAnDaneben() {
        Programmtextfeld* f = feld();
        QVERIFY(!f->Zeilennummern());
        QVERIFY(f->Nummernleiste()->isHidden());
        QCOMPARE(f->viewport()->geometry().left(), f->contentsRect().left());
        const QImage ohne = Text();
        const QFont schrift = f->font();

        f->SetzeZeilennummern(true);
        QVERIFY(f->Nummernleiste()->isVisible());
        const int breite = f->Nummernleiste()->width();
        QVERIFY(breite >= f->fontMetrics().horizontalAdvance(QStringLiteral("999")));
        QCOMPARE(f->viewport()->geometry().left(), f->contentsRect().left() + breite);
        // The text and its selection, pixel for pixel, beside the numbers.
        QApplication::processEvents();
        const QImage mit = Text();
        QCOMPARE(mit.copy(0, 0, std::min(ohne.width(), mit.width()), mit.height()),
                 ohne.copy(0, 0, std::min(ohne.width(), mit.width()), ohne.height()));
        QCOMPARE(f->font(), schrift);
        // The strip shows something: dark pixels on its ground.
        const QImage leiste = f->Nummernleiste()->grab().toImage();
        const QRgb grund = leiste.pixel(0, 0);
        int dunkel = 0;
        for (int y = 0; y < leiste.height(); ++y)
            for (int x = 0; x < leiste.width(); ++x) dunkel += leiste.pixel(x, y) != grund;
        QVERIFY(dunkel > 30);
        // A longer program gets a wider strip.
        QString lang;
        for (int i = 0; i < 1200; ++i) lang += QStringLiteral("vor\n");
        f->setPlainText(lang);
        QVERIFY(f->Nummernleiste()->width() > breite);
        QVERIFY(Einstellungen::Wahr(QStringLiteral("Programm/Zeilennummern")));

        f->SetzeZeilennummern(false);
        QVERIFY(f->Nummernleiste()->isHidden());
        QCOMPARE(f->viewport()->geometry().left(), f->contentsRect().left());
    }

    void SchriftgroesseMitTasten() {
        Programmtextfeld* f = feld();
        const qreal grund = f->font().pointSizeF();
        f->setFocus();
        QTest::keyClick(f, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(f->Schriftstufe(), 2);
        QCOMPARE(f->font().pointSizeF(), grund + 2);
        QTest::keyClick(f, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(f->font().pointSizeF(), grund + 1);
        QCOMPARE(f->toPlainText().left(3), QStringLiteral("vor"));  // no key reached the text
        QTest::keyClick(f, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(f->font().pointSizeF(), grund);
        QCOMPARE(Einstellungen::Zahl(QStringLiteral("Programm/Schriftstufe"), 99), 0);

        // During a run (the text held, its line in the run view) the size
        // changes and the line stays shown.
        f->setReadOnly(true);
        f->LaufAuswahl(40, 44);
        QVERIFY(f->LaufansichtOffen());
        QTest::keyClick(f, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(f->font().pointSizeF(), grund + 1);
        QVERIFY(f->LaufansichtOffen());
        QCOMPARE(f->GezeigteAuswahl().selectionStart(), 40);
    }

    void AusDenEinstellungen() {
        const qreal grund = feld()->font().pointSizeF();
        feld()->SetzeZeilennummern(true);
        feld()->SetzeSchriftstufe(3);
        fenster.reset();
        Oeffne();
        QVERIFY(feld()->Zeilennummern());
        QVERIFY(feld()->Nummernleiste()->isVisible());
        QCOMPARE(feld()->Schriftstufe(), 3);
        QCOMPARE(feld()->font().pointSizeF(), grund + 3);
    }
};

QTEST_MAIN(ZeilennummernTest)
#include "zeilennummern_test.moc"
