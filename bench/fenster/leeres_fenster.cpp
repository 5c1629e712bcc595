// The yardstick of the start-up benchmark: a bare Qt main window with a menu
// bar, the size of RUDO's main window, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Leeres Fenster"));
    for (const char* titel : {"Umgebung", "Raum", "Programm", "Bilder bearbeiten", "Hilfe"})
        fenster.menuBar()->addMenu(QString::fromUtf8(titel));
    fenster.setFixedSize(476, 476 + fenster.menuBar()->sizeHint().height());
    fenster.show();
    return app.exec();
}
