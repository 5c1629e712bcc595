// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The room file dialog on Qt's own dialog: filter, default suffix, no
// overwrite question, German texts, and names Windows-1252 cannot hold.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "hilfen/Fakes.h"
#include "ui/common/Aufgaben.h"
#include "ui/common/QtDateidialog.h"
#include "ui/common/QtMeldungen.h"
#include "ui/common/Sprache.h"

using namespace rudo;

namespace {

void ImDialog(std::function<void(QFileDialog&)> handlung) {
    QTimer::singleShot(0, [handlung] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) qFatal("the file dialog is not open");
        handlung(*d);
    });
}

} // namespace

class DateidialogTest : public QObject {
    Q_OBJECT

    test::FakeMeldungen meldungen;
    QString ordner;
    QTemporaryDir* tmp = nullptr;

private slots:
    void initTestCase() {
        // The dialog's settings (its sidebar) go to a test folder, not to the user's.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(DeutschEinrichten(*QCoreApplication::instance()));
    }
    void init() {
        meldungen = test::FakeMeldungen{};
        tmp = new QTemporaryDir;
        ordner = tmp->path();
    }
    void cleanup() { delete tmp; }

    void speichernHaengtDieEndungAnUndFragtNicht() {
        QFile vorhanden(ordner + "/alt.raum");
        QVERIFY(vorhanden.open(QIODevice::WriteOnly));
        vorhanden.close();
        QtDateidialog dialog(nullptr, QStringLiteral("RUDO-Raum (*.raum)"), QStringLiteral("raum"), meldungen);
        for (const QString& name : {QStringLiteral("neu"), QStringLiteral("alt")}) {
            QStringList filter;
            QString knopf;
            ImDialog([&](QFileDialog& d) {
                filter = d.nameFilters();
                knopf = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->text();
                d.setDirectory(ordner);
                d.selectFile(name);
                QMetaObject::invokeMethod(&d, "accept");
            });
            std::string pfad = "unverändert";
            QVERIFY(dialog.ShowSave(pfad));
            QCOMPARE(QString::fromStdString(pfad), ordner + "/" + name + ".raum");
            QCOMPARE(dialog.FileName(), pfad);
            QCOMPARE(filter, QStringList{QStringLiteral("RUDO-Raum (*.raum)")});
            QCOMPARE(knopf.remove(QLatin1Char('&')), QStringLiteral("Speichern"));  // Qt's German text
        }
        QVERIFY(meldungen.gezeigt.empty());  // an existing file gets no question here
    }

    void abbruchLaesstDenPfad() {
        QtDateidialog dialog(nullptr, QStringLiteral("RUDO-Programm (*.programm)"),
                             QStringLiteral("programm"), meldungen);
        ImDialog([](QFileDialog& d) { d.reject(); });
        std::string pfad = "unverändert";
        QVERIFY(!dialog.ShowOpen(pfad));
        QCOMPARE(pfad, std::string("unverändert"));
        QVERIFY(meldungen.gezeigt.empty());
    }

    // The system keeps paths as Windows-1252: a name it cannot hold is
    // refused with the invalid-name message; the € sign (0x80) is fine.
    void nameAusserhalbVon1252() {
        QtDateidialog dialog(nullptr, QStringLiteral("RUDO-Raum (*.raum)"), QStringLiteral("raum"), meldungen);
        for (const QString& name : {QStringLiteral("a\u0100b"), QStringLiteral("a\u20ACb")}) {
            ImDialog([&](QFileDialog& d) {
                d.setDirectory(ordner);
                d.selectFile(name);
                QMetaObject::invokeMethod(&d, "accept");
            });
            std::string pfad;
            const bool ok = dialog.ShowSave(pfad);
            const bool darstellbar = name.contains(QChar(0x20AC));
            QCOMPARE(ok, darstellbar);
            if (darstellbar) {
                QCOMPARE(pfad, ordner.toStdString() + "/a\x80" "b.raum");
            } else {
                QCOMPARE(meldungen.gezeigt,
                         (std::vector<test::Meldung>{{"Der Dateiname ist ungültig.", "Fehler"}}));
            }
        }
    }

    // The dialog opens in the task folder until a file of its kind is
    // current, then beside that file; after a choice without a current file
    // (Neu) beside the file chosen last; a folder that has gone is passed
    // over. The sidebar lists the task folder every time.
    void oeffnetImAufgabenordnerOderBeiDerDatei() {
        QDir(ordner).mkpath("aufgaben");
        QDir(ordner).mkpath("klasse");
        QDir(ordner).mkpath("weg");
        const QString aufgaben = ordner + "/aufgaben";
        std::string aktuell;
        QtDateidialog dialog(nullptr, QStringLiteral("RUDO-Raum (*.raum)"), QStringLiteral("raum"), meldungen);
        dialog.SetzeOrdner(aufgaben, [&aktuell] { return aktuell; });
        // Shows the dialog, notes where it opened, then accepts `waehlen` in
        // the folder `waehlenIn` or cancels when it is empty.
        auto zeige = [&](const QString& waehlenIn, const QString& waehlen) {
            QString geoeffnet;
            bool seitenleiste = false;
            ImDialog([&](QFileDialog& d) {
                geoeffnet = d.directory().absolutePath();
                seitenleiste = d.sidebarUrls().contains(QUrl::fromLocalFile(aufgaben));
                if (waehlen.isEmpty()) {
                    d.reject();
                    return;
                }
                d.setDirectory(waehlenIn);
                d.selectFile(waehlen);
                QMetaObject::invokeMethod(&d, "accept");
            });
            std::string pfad;
            dialog.ShowSave(pfad);
            if (!seitenleiste) geoeffnet += " (ohne Aufgabenordner in der Seitenleiste)";
            return geoeffnet;
        };
        QCOMPARE(zeige(QString(), QString()), aufgaben);
        aktuell = (ordner + "/klasse/anna.raum").toStdString();
        QCOMPARE(zeige(QString(), QString()), ordner + "/klasse");
        aktuell.clear();
        QCOMPARE(zeige(ordner + "/weg", "neu"), aufgaben);  // chooses weg/neu.raum
        QCOMPARE(zeige(QString(), QString()), ordner + "/weg");
        QVERIFY(QDir(ordner + "/weg").removeRecursively());
        QCOMPARE(zeige(QString(), QString()), aufgaben);
        aktuell = (ordner + "/weg/alt.raum").toStdString();
        QCOMPARE(zeige(QString(), QString()), aufgaben);
        // A task just opened: its folder first, over the current file's,
        // until a file is chosen (a cancel keeps it).
        QDir(ordner).mkpath("aufgabe7");
        aktuell = (ordner + "/klasse/anna.raum").toStdString();
        dialog.SetzeVorschlag(ordner + "/aufgabe7");
        QCOMPARE(zeige(QString(), QString()), ordner + "/aufgabe7");
        QCOMPARE(zeige(ordner + "/klasse", "bernd"), ordner + "/aufgabe7");
        QCOMPARE(zeige(QString(), QString()), ordner + "/klasse");
    }

    // The sidebar lives on in the settings; a task folder that has gone
    // since (an older copy of the program) leaves it.
    void seitenleisteOhneVerschwundeneOrdner() {
        QDir(ordner).mkpath("alt/aufgaben");
        QDir(ordner).mkpath("neu/aufgaben");
        QtDateidialog dialog(nullptr, QStringLiteral("RUDO-Raum (*.raum)"), QStringLiteral("raum"), meldungen);
        QList<QUrl> seitenleiste;
        auto zeige = [&] {
            ImDialog([&](QFileDialog& d) {
                seitenleiste = d.sidebarUrls();
                d.reject();
            });
            std::string pfad;
            dialog.ShowOpen(pfad);
        };
        dialog.SetzeOrdner(ordner + "/alt/aufgaben", [] { return std::string(); });
        zeige();
        QVERIFY(seitenleiste.contains(QUrl::fromLocalFile(ordner + "/alt/aufgaben")));
        QVERIFY(QDir(ordner + "/alt").removeRecursively());
        dialog.SetzeOrdner(ordner + "/neu/aufgaben", [] { return std::string(); });
        zeige();
        QVERIFY(seitenleiste.contains(QUrl::fromLocalFile(ordner + "/neu/aufgaben")));
        QVERIFY(!seitenleiste.contains(QUrl::fromLocalFile(ordner + "/alt/aufgaben")));
    }

    // Beside the executable (a build, a copied folder) before the installed
    // share/rudo/aufgaben and share/rudo/examples/aufgaben; nothing when none is there.
    void aufgabenordnerFinden() {
        QDir wurzel(ordner);
        wurzel.mkpath("bin");
        QCOMPARE(AufgabenOrdner(ordner + "/bin"), QString());
        wurzel.mkpath("share/rudo/examples/aufgaben");
        QCOMPARE(AufgabenOrdner(ordner + "/bin"), ordner + "/share/rudo/examples/aufgaben");
        wurzel.mkpath("share/rudo/aufgaben");
        QCOMPARE(AufgabenOrdner(ordner + "/bin"), ordner + "/share/rudo/aufgaben");
        wurzel.mkpath("bin/aufgaben");
        QCOMPARE(AufgabenOrdner(ordner + "/bin"), ordner + "/bin/aufgaben");
    }

    void meldungenAufDeutsch() {
        QtMeldungen m;
        QStringList knoepfe;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) qFatal("no message box");
            for (QAbstractButton* b : box->buttons()) knoepfe << b->text();
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!m.FrageJaNein("Frage?", "Bereits vorhanden"));
        knoepfe.sort();
        QCOMPARE(knoepfe, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    }
};

QTEST_MAIN(DateidialogTest)
#include "dateidialog_test.moc"
