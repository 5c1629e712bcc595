// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of the panel and the dialogs look as the style sheet drew them
// that the windows had before: line, caption and the controls in the frame,
// pixel for pixel, for the captions and sizes the windows use.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include "ui/common/Fenster.h"
#include "ui/common/Rahmen.h"

namespace {

// The rules the windows carried for their frames.
const char* const AlteRegeln =
    "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 2px; }";

// A window of the panel's kind with one frame at (8, 8) holding a label, a
// check box and a scroll bar; its picture.
QImage Bild(QGroupBox* rahmen, const QString& titel, QSize groesse, bool mitRegeln, bool frei) {
    QWidget fenster;
    rudo::KleineFensterart(fenster);
    if (mitRegeln) fenster.setStyleSheet(QString::fromLatin1(AlteRegeln));
    fenster.setFixedSize(groesse + QSize(16, 16));
    rahmen->setParent(&fenster);
    rahmen->setGeometry(QRect(QPoint(8, 8), groesse));
    rahmen->setTitle(titel);
    auto* zahl = new QLabel(QStringLiteral("100"), rahmen);
    zahl->setGeometry(groesse.width() - 49, 16, 41, 17);
    zahl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* kreuz = new QCheckBox(QStringLiteral("aktiviert"), rahmen);
    kreuz->setGeometry(8, 16, 81, 17);
    kreuz->setChecked(true);
    auto* balken = new QScrollBar(Qt::Horizontal, rahmen);
    balken->setGeometry(8, groesse.height() - 21, groesse.width() - 16, 17);
    fenster.setEnabled(frei);
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) return {};
    return fenster.grab().toImage();
}

} // namespace

class RahmenTest : public QObject {
    Q_OBJECT
private slots:
    void wieMitDenAltenRegeln_data() {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<bool>("frei");
        QTest::newRow("panel: speed") << QStringLiteral("Geschwindigkeit") << QSize(233, 41) << true;
        QTest::newRow("goal: place") << QStringLiteral("Standort") << QSize(113, 169) << true;
        QTest::newRow("goal: points") << QStringLiteral("Punkte") << QSize(185, 65) << true;
        QTest::newRow("goal: next room") << QStringLiteral("neuer Raum bei Ziel") << QSize(185, 81) << true;
        QTest::newRow("disabled") << QStringLiteral("Geschwindigkeit") << QSize(233, 41) << false;
        QTest::newRow("no caption") << QString() << QSize(120, 60) << true;
    }
    void wieMitDenAltenRegeln() {
        QFETCH(QString, titel);
        QFETCH(QSize, groesse);
        QFETCH(bool, frei);
        const QImage alt = Bild(new QGroupBox, titel, groesse, true, frei);
        const QImage neu = Bild(new rudo::Rahmen, titel, groesse, false, frei);
        QVERIFY(!alt.isNull());
        QCOMPARE(neu.size(), alt.size());
        if (neu != alt) {
            int anders = 0;
            for (int y = 0; y < alt.height(); ++y)
                for (int x = 0; x < alt.width(); ++x) anders += alt.pixel(x, y) != neu.pixel(x, y);
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ").arg(anders)));
        }
    }
};

QTEST_MAIN(RahmenTest)
#include "rahmen_test.moc"
