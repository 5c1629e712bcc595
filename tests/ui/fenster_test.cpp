// Windows put back from Form.Dat: a place that leaves a window out of sight
// on every screen is not taken; partly outside the screen is.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include "ui/Fenster.h"

class FensterTest : public QObject {
    Q_OBJECT
private slots:
    // Rows are worked out from the real primary screen, so they hold at any resolution and screen
    // origin.
    void VerschiebeSichtbar_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("verschoben");
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        QTest::newRow("inside") << s.x() + 10 << s.y() + 20 << true;
        QTest::newRow("partly off to the left") << s.x() - 150 << s.y() + 20 << true;
        // right() is the last column inside the screen, so starting at right() - 39 leaves 40 of
        // the window's 200 columns visible; the next row leaves 20 and is refused.
        QTest::newRow("40 pixels left on the right") << s.right() - 39 << s.y() << true;
        QTest::newRow("20 pixels left on the right") << s.right() - 19 << s.y() << false;
        QTest::newRow("far away") << 2000000 << 2000000 << false;
        QTest::newRow("above the screen") << s.x() << s.y() - 10000 << false;
    }
    void VerschiebeSichtbar() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, verschoben);
        QWidget w;
        w.resize(200, 100);
        w.move(50, 60);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Read back rather than assumed to be (50, 60), since a window system may place the window
        // elsewhere. A refused move must leave exactly this position.
        const QPoint vorher = w.pos();
        QCOMPARE(rudo::VerschiebeSichtbar(w, x, y), verschoben);
        QCOMPARE(w.pos(), verschoben ? QPoint(x, y) : vorher);
    }
};

QTEST_MAIN(FensterTest)
#include "fenster_test.moc"
