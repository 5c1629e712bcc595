// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a bare Qt main window with a menu
// bar, the size of RUDO's main window, and nothing else.
// With "--takt N" it also repaints one cell of 26 x 26 pixels at every tick
// of a 10 ms timer, N times, and prints the CPU time (all threads) per tick
// and the time the ticks took against the ideal N x 10 ms:
// what drawing the robot's cell alone costs, the floor of a run's step. It
// then sends its pixels to the X server the way RUDO does, without shared
// memory.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
double Cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

class Zelle : public QWidget {
public:
    explicit Zelle(QWidget* eltern) : QWidget(eltern) {
        setGeometry(0, 0, 26, 26);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    bool schwarz = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), schwarz ? Qt::black : Qt::white);
    }
};
} // namespace

int main(int argc, char** argv) {
    const int takte = argc == 3 && std::strcmp(argv[1], "--takt") == 0 ? std::atoi(argv[2]) : 0;
    if (takte > 0) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Leeres Fenster"));
    for (const char* titel : {"Umgebung", "Raum", "Programm", "Bilder bearbeiten", "Hilfe"})
        fenster.menuBar()->addMenu(QString::fromUtf8(titel));
    fenster.setFixedSize(476, 476 + fenster.menuBar()->sizeHint().height());
    // The start-up yardstick stays without any widget of its own.
    Zelle* zelle = nullptr;
    if (takte > 0) {
        auto* mitte = new QWidget;
        fenster.setCentralWidget(mitte);
        zelle = new Zelle(mitte);
    }
    fenster.show();

    QTimer uhr;
    uhr.setTimerType(Qt::PreciseTimer);
    int takt = 0;
    double anfang = 0;
    QElapsedTimer wand;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        if (takt == 0) {
            anfang = Cpu();
            wand.start();
        }
        if (takt == takte) {
            // CPU per tick (ms), and the ticks' time against the ideal.
            std::printf("%.4f %.4f\n", (Cpu() - anfang) * 1000 / takte,
                        static_cast<double>(wand.nsecsElapsed()) / 1e6 / (10.0 * takte));
            app.quit();
            return;
        }
        ++takt;
        zelle->schwarz = !zelle->schwarz;
        zelle->update();
    });
    // A second to settle after the start, as the run is started after it.
    if (takte > 0) QTimer::singleShot(1000, [&] { uhr.start(10); });
    return app.exec();
}
