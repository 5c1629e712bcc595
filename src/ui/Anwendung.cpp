#include "ui/Anwendung.h"
#include "ui/Fenster.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QThreadPool>
#include <string>

#include "grund/Dateien.h"
#include "grund/Zahlen.h"
#include "ui/Editor.h"
#include "ui/Instanzsperre.h"
#include "ui/QtDateidialog.h"
#include "ui/QtMeldungen.h"
#include "ui/Sprache.h"
#include "ui/Text.h"
#include "ui/ZielDefination.h"

namespace rudo {

namespace {

const char* const MeldungZweiteInstanz = "Das Programm kann nicht mehrmals gestartet werden.";
const char* const MeldungSchreibschutz =
    "Das Programm wird von einem schreibgeschützten Datenträger aus gestartet. Kopieren sie "
    "die Programmdateien auf die Festplatte und starten sie das Programm erneut. Falls der "
    "selbe Fehler auftritt, entfernen sie alle Attribute der Programmdateien.";


} // namespace

Anwendung::Anwendung(Modul& modul, Meldungen& meldungen, Dateidialog* cdRaum,
                     Dateidialog* cdProgramm, Dateidialog* commonDialog1)
    : modul_(modul), meldungen_(meldungen),
      bedienung_(std::make_unique<Bedienung>(meldungen, modul.Positionen, modul.Pfad)),
      hauptform_(std::make_unique<Hauptform>(modul, meldungen, *bedienung_, cdRaum, cdProgramm)),
      programm_(std::make_unique<Programm>(meldungen, hauptform_->CDProgramm(),
                                           modul.ProgrammDatei, modul.Positionen)),
      palette_(std::make_unique<EditorBedienung>(meldungen, modul.Positionen)),
      bearbeitung_(std::make_unique<Raumbearbeitung>(hauptform_->raum().m,
                                                     hauptform_->raum().Editirmodus,
                                                     hauptform_->feld(), *palette_)),
      eigenerZielDialog_(commonDialog1
                             ? nullptr
                             : std::make_unique<QtDateidialog>(
                                   hauptform_.get(), QStringLiteral("RUDO-Raum (*.raum)"),
                                   QStringLiteral("raum"), meldungen)),
      commonDialog1_(commonDialog1 ? commonDialog1 : eigenerZielDialog_.get()),
      editirmodus_(hauptform_->Aktion(QStringLiteral("Editirmodus"))) {
    bedienung_->Verbinde(hauptform_->raum(), *programm_);
    Verdrahten();
}

Anwendung::~Anwendung() {
    // The editing rules and the panel's interpreter refer to the room.
    bearbeitung_.reset();
    palette_.reset();
    bedienung_->Tag = "1";
    programm_->SetzeTag("1");
}

void Anwendung::Verdrahten() {
    Bedienung& b = *bedienung_;
    Hauptform& h = *hauptform_;
    Programm& p = *programm_;
    b.HauptformFreigeben = [&h](bool an) { h.setEnabled(an); };
    b.TextSperren = [&p](bool an) { p.Sperren(an); };
    b.TextKopieren = [&p](const std::string& text) { p.TextSichern(text); };
    b.Sitzung = [this] { return rudo::SaveSitzung(modul_.Pfad, *this); };

    h.BeimSchliessen = [this] { Beenden(); };

    QObject::connect(h.Aktion(QStringLiteral("ProgrammNeu")), &QAction::triggered, &p,
                     [&p] { p.ProgrammNeu(); });
    QObject::connect(h.Aktion(QStringLiteral("ProgrammLaden")), &QAction::triggered, &p,
                     [&p] { p.ProgrammLaden(); });
    QObject::connect(h.Aktion(QStringLiteral("ProgrammSpeichern")), &QAction::triggered, &p,
                     [&p] { p.ProgrammSpeichern(); });
    QObject::connect(h.Aktion(QStringLiteral("ProgrammSpeichernAls")), &QAction::triggered, &p,
                     [&p] { p.ProgrammSpeichernAls(); });

    QObject::connect(editirmodus_, &QAction::triggered, &h,
                     [this](bool an) { EditirmodusGeklickt(an); });
    QObject::connect(h.Aktion(QStringLiteral("UmgebungZiel")), &QAction::triggered, &h,
                     [this] { ZielDefinieren(); });

    // The mouse on the room; the rules themselves test the edit mode.
    Raumbearbeitung& r = *bearbeitung_;
    Raumfeld& feld = h.feld();
    feld.BeiFeldMausDruck = [&r](int index, Qt::MouseButton knopf) { r.FeldMouseDown(index, knopf); };
    feld.BeiFeldMausBewegung = [&r](int index) { r.FeldMouseMove(index); };
    feld.BeiBalkenMausDruck = [&r](Balken art, int index, Qt::MouseButton knopf) {
        r.BalkenMouseDown(art, index, knopf);
    };
}

void Anwendung::Starten() {
    Hauptform& h = *hauptform_;
    Programm& p = *programm_;
    Bedienung& b = *bedienung_;
    // 7. The main window, 8. its grid with the robot on cell 380.
    h.show();
    h.RasterAufbauen();
    // 9. The program window (it centred itself when it was made), 10. the
    // panel, centred, 11. stopped (which also loads LastRaum.Dat).
    p.show();
    b.Oeffne();
    b.interpreter().Programmstopp();

    // 12. Window positions from Form.Dat.
    if (LoadFormPositionen(modul_.Pfad, modul_.Positionen)) {
        const FensterPositionen& f = modul_.Positionen;
        VerschiebeSichtbar(h, AusTwips(f.HauptformLeft), AusTwips(f.HauptformTop));
        p.Wiederherstellen(f);
        VerschiebeSichtbar(b, AusTwips(f.BedienungLeft), AusTwips(f.BedienungTop));
    }

    // 13. The last room, 14. the last program; their results are ignored.
    h.raum().LoadRaum(modul_.Datei(DateiLastRaum));
    p.LoadProgramm(modul_.Datei(DateiLastProgramm));

    // 15. Last.Dat: the current file paths and the speed, then both titles.
    const LastStand letzter = LoadLastDat(modul_.Pfad);
    modul_.RaumDatei = letzter.RaumPfad;
    modul_.ProgrammDatei = letzter.ProgrammPfad;
    if (letzter.Geschwindigkeit) SetzeGeschwindigkeit(*letzter.Geschwindigkeit);
    h.ShowCaption();
    p.ShowCaption();

    // 16. Array files left by an earlier run.
    b.interpreter().KillTempFiles();
}

void Anwendung::SetzeGeschwindigkeit(int32_t wert) {
    // The speed bar refuses a value outside its range; the speed stays.
    QScrollBar* bar = bedienung_->HScroll1();
    if (wert < bar->minimum() || wert > bar->maximum()) return;
    bar->setValue(wert);
}

void Anwendung::Beenden() {
    rudo::SaveSitzung(modul_.Pfad, *this);
    // The marks let the windows close; their close handlers record their places.
    programm_->SetzeTag("1");
    programm_->close();
    if (Editirmodus()) {
        palette_->Tag = "1";
        palette_->close();
    } else {
        bedienung_->Tag = "1";
        bedienung_->close();
    }
    const QPoint ecke = hauptform_->pos();
    modul_.Positionen.HauptformLeft = InTwips(ecke.x());
    modul_.Positionen.HauptformTop = InTwips(ecke.y());
    SaveFormPositionen(modul_.Pfad, modul_.Positionen);
}

bool Anwendung::Editirmodus() const { return editirmodus_->isChecked(); }

QString Anwendung::EditirmodusTag() const { return editirmodus_->data().toString(); }

void Anwendung::EditirmodusGeklickt(bool an) {
    Raum& raum = hauptform_->raum();
    Bedienung& b = *bedienung_;
    editirmodus_->setChecked(an);
    raum.Editirmodus = an;
    if (an) {
        b.Tag = "1";
        editirmodus_->setData(b.Label1()->text());
        b.close();
        palette_->Oeffne(modul_.BildRoboter, modul_.BildPunkt, modul_.BildTuer1, modul_.BildTuer2);
        return;
    }
    palette_->Tag = "1";
    palette_->close();
    b.Oeffne();
    b.interpreter().Programmstopp();
    VerschiebeSichtbar(b, AusTwips(modul_.Positionen.BedienungLeft),
                       AusTwips(modul_.Positionen.BedienungTop));
    int16_t wert = 0;
    if (LeseZahl16(editirmodus_->data().toString().toStdString(), wert)) SetzeGeschwindigkeit(wert);
    b.SetzeLabel3(std::to_string(raum.m.RoboterPunkte));
}

void Anwendung::ZielDefinieren() {
    ZielDefination dialog(hauptform_->raum().m, meldungen_, *commonDialog1_, hauptform_.get());
    dialog.exec();
}

std::string Anwendung::ProgrammText() { return programm_->TextZumSpeichern(); }

Raum& Anwendung::AktuellerRaum() { return hauptform_->raum(); }

std::string Anwendung::GeschwindigkeitText() {
    const QString text = Editirmodus() ? EditirmodusTag() : bedienung_->Label1()->text();
    return text.toStdString();  // digits only
}

std::string Anwendung::RaumDatei() { return modul_.RaumDatei; }

std::string Anwendung::ProgrammDatei() { return modul_.ProgrammDatei; }

int Main(int argc, char** argv) {
    // On X11 Qt paints through shared memory and, before each paint, waits
    // for the X server to finish reading the last one: a round trip for
    // every cell a run draws. The windows are small; sending their changed
    // pixels costs less than the wait.
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    // Qt spreads tall gradient fills (a scroll bar's first paint) over pooled
    // threads, one per core, that then idle for half a minute; the windows
    // here are small, so one helper thread is plenty.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    DeutschBeiBedarf(app);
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
            DeutschEinrichten(app);  // the editor's buttons, before any input
            return BildBearbeiten(eintrag, modul, meldungen, nullptr);
        })) {
        return 0;
    }

    // 7.-16. The windows, their places, the last room, program and speed.
    Anwendung anwendung(modul, meldungen);
    meldungen.SetzeEltern(&anwendung.hauptform());
    anwendung.Starten();
    return app.exec();
}

} // namespace rudo
