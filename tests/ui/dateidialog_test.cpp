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
#include "ui/QtDateidialog.h"
#include "ui/QtMeldungen.h"
#include "ui/Sprache.h"

using namespace rudo;

namespace {

// Call this before the blocking ShowSave or ShowOpen: the zero timer fires only once an event loop
// runs, which by then is the dialog's own. It fires once per call, so each dialog needs its own
// ImDialog, and the action has to close the dialog or the test hangs.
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
    // Runs once before the tests, so the German button texts compared below are already loaded.
    void initTestCase() { QVERIFY(DeutschEinrichten(*QCoreApplication::instance())); }
    void init() {
        // Qt Test runs all the test functions on one object, so messages recorded by one test
        // would otherwise still be there in the next.
        meldungen = test::FakeMeldungen{};
        tmp = new QTemporaryDir;
        ordner = tmp->path();
    }
    // Deleting the QTemporaryDir also removes the folder and the files a test left in it.
    void cleanup() { delete tmp; }

    void speichernHaengtDieEndungAnUndFragtNicht() {
        // The empty alt.raum makes the second name below hit an existing file, while "neu" has
        // none.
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
                // accept is protected in QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(&d, "accept");
            });
            // A start value that no result equals shows that ShowSave really wrote the path, for
            // "neu" the folder plus "/neu.raum".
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
        // The refused name comes first: U+0100 has no place in Windows-1252, U+20AC does.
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
                // The literal is split because a hex escape takes every hex digit that follows:
                // "\x80b" would be read as one number. The expected name holds the single byte
                // 0x80, not the three bytes of UTF-8.
                QCOMPARE(pfad, ordner.toStdString() + "/a\x80" "b.raum");
            } else {
                // Compares the whole list, so exactly one message may have come since init.
                QCOMPARE(meldungen.gezeigt,
                         (std::vector<test::Meldung>{{"Der Dateiname ist ungültig.", "Fehler"}}));
            }
        }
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
        // The order of the buttons depends on the platform's style, so they are sorted before
        // comparing.
        knoepfe.sort();
        QCOMPARE(knoepfe, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    }
};

QTEST_MAIN(DateidialogTest)
#include "dateidialog_test.moc"
