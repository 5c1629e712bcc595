#include "ui/Anwendung.h"

#include <QApplication>
#include <cmath>
#include <string>

#include "app/Dateien.h"
#include "app/Letzterstand.h"
#include "app/Modul.h"
#include "ui/Editor.h"
#include "ui/Hauptform.h"
#include "ui/Instanzsperre.h"
#include "ui/QtMeldungen.h"
#include "ui/Sprache.h"
#include "ui/Text.h"

namespace rudo {

namespace {

const char* const MeldungZweiteInstanz = "Das Programm kann nicht mehrmals gestartet werden.";
const char* const MeldungSchreibschutz =
    "Das Programm wird von einem schreibgeschützten Datenträger aus gestartet. Kopieren sie "
    "die Programmdateien auf die Festplatte und starten sie das Programm erneut. Falls der "
    "selbe Fehler auftritt, entfernen sie alle Attribute der Programmdateien.";

// The points label belongs to the control panel; until the panel is built the
// room's label updates go nowhere.
class OhnePunkteanzeige : public Punkteanzeige {
public:
    void SetzeLabel3(const std::string&) override {}
};

int32_t Twips(int pixel) { return static_cast<int32_t>(pixel) * 15; }
int Pixel(int32_t twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / 15.0)); }

} // namespace

int Main(int argc, char** argv) {
    QApplication app(argc, argv);
    DeutschEinrichten(app);
    QtMeldungen meldungen;
    Modul modul;

    // 1. Single instance (the lock file lives in the application folder).
    const QString verzeichnis = QCoreApplication::applicationDirPath();
    Instanzsperre sperre((verzeichnis + QStringLiteral("/RUDO.lock")).toStdString());
    if (sperre.ergebnis() == Instanzsperre::Ergebnis::AndereLaeuft) {
        meldungen.Zeige(MeldungZweiteInstanz, "Fehler");
        return 0;
    }

    // 2. Pfad: the executable's folder with a trailing "/". 3. The write
    // test. A folder whose name Windows-1252 cannot hold cannot address the
    // system's files either.
    std::string pfad1252;
    if (!QtNach1252(verzeichnis, pfad1252) ||
        !CheckSchreibzugriff(modul.Pfad = PfadAusVerzeichnis(pfad1252))) {
        meldungen.Zeige(MeldungSchreibschutz, "Fehler");
        return 0;
    }

    // 4. The sprites start all clear (Modul). 5. The robot and goal defaults
    // are set with the grid (step 8), before anything reads them.
    // 6. The sprites, in the order robot, point, door 1, door 2; a missing
    // one is drawn in the editor, and cancelling ends the program.
    if (!LadeBilder(modul, meldungen, [&](const BildEintrag& eintrag) {
            return BildBearbeiten(eintrag, modul, meldungen, nullptr);
        })) {
        return 0;
    }

    // 7. The main window, 8. its grid with the robot on cell 380.
    OhnePunkteanzeige punkte;
    Hauptform hauptform(modul, meldungen, punkte);
    meldungen.SetzeEltern(&hauptform);
    hauptform.show();
    hauptform.RasterAufbauen();

    // 9.-11. The program window and the control panel are shown here, then
    // the panel's Programmstopp (which also loads LastRaum.Dat).

    // 12. Window positions from Form.Dat.
    if (LoadFormPositionen(modul.Pfad, modul.Positionen)) {
        hauptform.move(Pixel(modul.Positionen.HauptformLeft), Pixel(modul.Positionen.HauptformTop));
        // The program window's and the control panel's positions go here.
    }

    // 13. The last room; its result is ignored.
    hauptform.raum().LoadRaum(modul.Datei(DateiLastRaum));

    // 14. LoadProgramm of LastProgramm.Dat into the program window goes here.

    // 15. Last.Dat: the current file paths, then both titles. The speed goes
    // to the control panel's speed bar; until the panel exists it is kept
    // as read, so the exit writes it back unchanged.
    const LastStand letzter = LoadLastDat(modul.Pfad);
    modul.RaumDatei = letzter.RaumPfad;
    modul.ProgrammDatei = letzter.ProgrammPfad;
    std::string geschwindigkeit = std::to_string(letzter.Geschwindigkeit.value_or(0));
    hauptform.ShowCaption();

    // 16. KillTempFiles of the interpreter (hosted by the control panel)
    // goes here.

    // The exit: what exists now is saved. The program text and the panel's
    // speed join through SaveSitzung once their windows exist; until then
    // LastProgramm.Dat is left alone.
    hauptform.BeimSchliessen = [&] {
        hauptform.raum().SaveRaum(modul.Datei(DateiLastRaum));
        SaveLastDat(modul.Pfad, modul.RaumDatei, modul.ProgrammDatei, geschwindigkeit);
        const QPoint ecke = hauptform.pos();
        modul.Positionen.HauptformLeft = Twips(ecke.x());
        modul.Positionen.HauptformTop = Twips(ecke.y());
        SaveFormPositionen(modul.Pfad, modul.Positionen);
    };

    return app.exec();
}

} // namespace rudo
