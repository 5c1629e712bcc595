// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The OK boxes, kept from one message to the next: each message shows its
// own title, text and icon, made ready beforehand or not, and a message that
// comes while another is open gets a box of its own.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/common/QtMeldungen.h"

using namespace rudo;

namespace {

struct Gesehen {
    QString titel, text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    int knoepfe = 0;
    bool bedienbar = false;
};

// Reads the open box when the event loop runs, then `danach` and OK.
void Lies(Gesehen& g, std::function<void()> danach = {}) {
    QTimer::singleShot(0, [&g, danach] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) qFatal("no message box");
        g = {box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()), box->isEnabled()};
        if (danach) danach();
        // A box that takes no input is closed all the same, so the test fails
        // instead of waiting for a click that cannot come.
        if (box->isEnabled()) box->button(QMessageBox::Ok)->click();
        else box->done(QMessageBox::Ok);
    });
}

} // namespace

class QtMeldungenTest : public QObject {
    Q_OBJECT

private slots:
    void NacheinanderJedeIhreEigene() {
        for (bool vorbereitet : {false, true}) {
            QtMeldungen m;
            if (vorbereitet) m.Vorbereiten();
            const struct {
                const char *text, *titel;
                QMessageBox::Icon symbol;
            } faelle[] = {{"Rudo ist gegen eine Wand gelaufen.", "Fehler", QMessageBox::Critical},
                          {"Rudo hat das Ziel ereicht!", "Hinweis", QMessageBox::Information},
                          {"Der Dateiname ist ungültig.", "Fehler", QMessageBox::Critical}};
            for (const auto& f : faelle) {
                Gesehen g;
                Lies(g);
                m.Zeige(f.text, f.titel);
                QCOMPARE(g.titel, QString::fromUtf8(f.titel));
                QCOMPARE(g.text, QString::fromUtf8(f.text));
                QCOMPARE(g.symbol, f.symbol);
                QCOMPARE(g.knoepfe, 1);
            }
        }
    }

    // A run disables the window the boxes are modal to, before and after
    // the box is made: the box takes input all the same.
    void UeberEinemGesperrtenFenster() {
        QWidget fenster;
        fenster.show();
        QtMeldungen m(&fenster);
        for (bool vorbereitet : {true, false}) {
            if (vorbereitet) m.Vorbereiten();
            fenster.setEnabled(false);
            Gesehen g;
            Lies(g);
            m.Zeige("Rudo ist gegen eine Wand gelaufen.", "Fehler");
            QVERIFY(g.bedienbar);
            fenster.setEnabled(true);
        }
    }

    void WaehrendEinerAnderen() {
        QtMeldungen m;
        Gesehen aussen, innen;
        Lies(aussen, [&] {
            Lies(innen);
            m.Zeige("innen", "Fehler");
        });
        m.Zeige("aussen", "Hinweis");
        QCOMPARE(aussen.text, QStringLiteral("aussen"));
        QCOMPARE(innen.text, QStringLiteral("innen"));
        QCOMPARE(innen.symbol, QMessageBox::Critical);
        // The kept box serves the next message again.
        Gesehen danach;
        Lies(danach);
        m.Zeige("danach", "Hinweis");
        QCOMPARE(danach.text, QStringLiteral("danach"));
        QCOMPARE(danach.symbol, QMessageBox::Information);
    }
};

QTEST_MAIN(QtMeldungenTest)
#include "qtmeldungen_test.moc"
