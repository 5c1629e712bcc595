// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The help: every link of the index and of the text reaches an anchor,
// every word of the language has an index entry, the index is in
// alphabetical order, the window stays usable beside a disabled main window
// and covers none of the program's windows where there is room, and the
// menu items open the window and the about box.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/Modul.h"
#include "grund/Version.h"
#include "hilfen/Aktion.h"
#include "hilfen/Fakes.h"
#include "language/Schluesselwoerter.h"
#include "ui/mainwindow/Hauptform.h"
#include "ui/mainwindow/Hilfe.h"

using namespace rudo;

namespace {

struct Verweis {
    QString text;
    QUrl ziel;
};

// The links of a page, each with its text, resolved against the page.
QList<Verweis> Verweise(const QTextDocument& seite, const QUrl& quelle) {
    QList<Verweis> verweise;
    for (QTextBlock b = seite.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isAnchor() && !f.charFormat().anchorHref().isEmpty())
                verweise.push_back({f.text(), quelle.resolved(QUrl(f.charFormat().anchorHref()))});
        }
    return verweise;
}

QSet<QString> Anker(const QTextDocument& seite) {
    QSet<QString> anker;
    for (QTextBlock b = seite.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames()) anker.insert(name);
    return anker;
}

// The order of the index: letter case, a leading ':' and the dots of
// umlauts do not count; a blank comes before every letter.
QString Sortierschluessel(QString s) {
    if (s.startsWith(u':')) s.remove(0, 1);
    s = s.toLower();
    s.replace(u'ä', u'a').replace(u'ö', u'o').replace(u'ü', u'u');
    return s;
}

} // namespace

class HilfeTest : public QObject {
    Q_OBJECT

    // Loads `seite` into the help's browser, as a click on a link would.
    static const QTextDocument& Lade(QTextBrowser& browser, const QUrl& seite) {
        browser.setSource(seite);
        return *browser.document();
    }

private slots:
    void JederVerweisTrifftEinenAnker() {
        Hilfe hilfe(nullptr);
        hilfe.ZeigeIndex();
        QTextBrowser& browser = *hilfe.Text();
        const QUrl index = browser.source();
        QCOMPARE(index.fileName(), QStringLiteral("index.html"));
        const QUrl text = index.resolved(QUrl(QStringLiteral("hilfe.html")));
        QList<Verweis> alle = Verweise(Lade(browser, index), index);
        QVERIFY(alle.size() > 40);
        alle += Verweise(Lade(browser, text), text);
        for (const Verweis& v : alle) {
            const QTextDocument& ziel = Lade(browser, v.ziel.adjusted(QUrl::RemoveFragment));
            QVERIFY2(!ziel.isEmpty(), qPrintable(v.ziel.toString()));
            if (v.ziel.hasFragment())
                QVERIFY2(Anker(ziel).contains(v.ziel.fragment()),
                         qPrintable(v.text + " -> " + v.ziel.toString()));
        }
    }

    void JedesWortDerSpracheImIndex() {
        Hilfe hilfe(nullptr);
        hilfe.ZeigeIndex();
        const QList<Verweis> index = Verweise(*hilfe.Text()->document(), hilfe.Text()->source());
        QStringList eintraege;
        for (const Verweis& v : index)
            if (v.ziel.hasFragment()) eintraege << v.text;
        auto pruefe = [&](const auto& woerter) {
            for (const char* wort : woerter)
                QVERIFY2(eintraege.contains(QString::fromLatin1(wort), Qt::CaseInsensitive), wort);
        };
        pruefe(Abschnittsmarken);
        pruefe(Roboterbefehle);
        pruefe(Verzweigung);
        pruefe(Reservierte);

        QStringList sortiert = eintraege;
        std::stable_sort(sortiert.begin(), sortiert.end(), [](const QString& a, const QString& b) {
            return Sortierschluessel(a) < Sortierschluessel(b);
        });
        QCOMPARE(eintraege, sortiert);
    }

    // Beside the main window where there is room, inside the screen always.
    void PlatzNebenDenFenstern() {
        struct Fall {
            QRect schirm;
            QList<QRect> fenster;  // the main window first
            bool frei;             // room for the help without covering any
        } faelle[] = {
            {{0, 0, 1280, 1024}, {{100, 100, 480, 520}, {590, 100, 480, 520}, {590, 630, 250, 230}}, true},
            // The program window takes the right half, the panel sits below
            // the room: no free gap is large enough to read in, so the help
            // covers a little of another window, never the room.
            {{0, 0, 1280, 1024}, {{0, 0, 480, 400}, {490, 0, 790, 1024}, {0, 410, 250, 230}}, false},
            {{0, 0, 1024, 768}, {{0, 0, 500, 530}, {510, 0, 514, 768}, {0, 540, 250, 228}}, false},
        };
        for (const Fall& f : faelle) {
            const QRect platz = HilfePlatz(QSize(560, 640), f.fenster.front(), f.fenster, f.schirm);
            QVERIFY(f.schirm.contains(platz));
            // Large enough to read: twenty lines and more.
            QVERIFY2(platz.width() >= 400 && platz.height() >= 360,
                     qPrintable(QString("%1 x %2").arg(platz.width()).arg(platz.height())));
            // The room stays visible in every case.
            QVERIFY(!platz.intersects(f.fenster.front()));
            if (!f.frei) continue;
            for (const QRect& r : f.fenster) QVERIFY(!platz.intersects(r));
        }
    }

    void BleibtBenutzbarNebenGesperrtemHauptfenster() {
        QWidget haupt;  // on the offscreen platform's screen of 800 x 600
        haupt.setGeometry(10, 10, 300, 300);
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        Hilfe hilfe(&haupt);
        haupt.setEnabled(false);  // a run holds the main window
        hilfe.ZeigeAllgemein();
        QVERIFY(hilfe.isVisible());
        QVERIFY(hilfe.isEnabled() && hilfe.Text()->isEnabled());
        QCOMPARE(hilfe.windowModality(), Qt::NonModal);
        QVERIFY(!hilfe.frameGeometry().intersects(haupt.frameGeometry()));
        QVERIFY(!hilfe.testAttribute(Qt::WA_QuitOnClose));
    }

    void MenueDesHauptfensters() {
        test::TempOrdner ordner;
        Modul modul;
        modul.Pfad = ordner.pfad();
        test::FakeMeldungen meldungen;
        test::FakePunkte punkte;
        test::FakeDateidialog cdRaum, cdProgramm;
        Hauptform form(modul, meldungen, punkte, &cdRaum, &cdProgramm);
        form.show();
        form.RasterAufbauen();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        test::Aktion(form, "HilfeAllgemein")->trigger();
        Hilfe& hilfe = form.HilfeFenster();
        QVERIFY(hilfe.isVisible());
        QCOMPARE(hilfe.Text()->source().fileName(), QStringLiteral("hilfe.html"));
        QVERIFY(hilfe.Text()->toPlainText().contains(QStringLiteral("IF, ELSE und ENDIF")));
        test::Aktion(form, "HilfeIndex")->trigger();
        QCOMPARE(&form.HilfeFenster(), &hilfe);
        QCOMPARE(hilfe.Text()->source().fileName(), QStringLiteral("index.html"));

        QString titel, text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) qFatal("no about box");
            titel = box->windowTitle();
            text = box->text();
            box->accept();
        });
        test::Aktion(form, "HilfeÜber")->trigger();
        QCOMPARE(titel, QString::fromUtf8("Über RUDO"));
        QVERIFY(text.contains(QStringLiteral("RUDO ") + QString::fromLatin1(RudoVersion)));
        QVERIFY(text.contains(QString::fromUtf8(RudoLizenz)));
        QVERIFY(text.contains(QString::fromUtf8("Version 3 oder später (GPL-3.0-or-later)")));
        QVERIFY(text.contains(QStringLiteral("Copyright 2026 Die RUDO-Entwickler")));
        QVERIFY(text.contains(QStringLiteral("OHNE IRGENDEINE GARANTIE")));
        QVERIFY(meldungen.gezeigt.empty());

        // The exit closes the help with the main window.
        form.close();
        QVERIFY(!hilfe.isVisible());
    }
};

QTEST_MAIN(HilfeTest)
#include "hilfe_test.moc"
