// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Anwendung.h"
#include "ui/common/Fenster.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QTimer>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <QThreadPool>
#include <memory>
#include <string>
#include <xcb/xcb.h>

#include "app/Datenordner.h"
#include "grund/Dateien.h"
#include "grund/Version.h"
#include "grund/Zahlen.h"
#include "ui/shell/Abmeldung.h"
#include "ui/common/Anordnung.h"
#include "ui/mainwindow/Hilfe.h"
#include "ui/common/Aufgaben.h"
#include "ui/dialogs/SpriteEditor.h"
#include "app/Instanzsperre.h"
#include "ui/common/QtDateidialog.h"
#include "ui/common/QtMeldungen.h"
#include "ui/common/Sprache.h"
#include "ui/common/Text.h"
#include "ui/dialogs/ZielDefination.h"
#include "language/Editirmodus.h"

namespace rudo {

namespace {

const char* const MeldungZweiteInstanz = "Das Programm kann nicht mehrmals gestartet werden.";
const char* const MeldungSchreibschutz =
    "Das Programm wird von einem schreibgeschützten Datenträger aus gestartet. Kopieren sie "
    "die Programmdateien auf die Festplatte und starten sie das Programm erneut. Falls der "
    "selbe Fehler auftritt, entfernen sie alle Attribute der Programmdateien.";

const char* const Aufruf =
    "Aufruf: rudo [DATEI.raum | DATEI.programm]\n"
    "\n"
    "RUDO ist eine Lernumgebung: ein Roboter in einem Raum aus 20 mal 20 Feldern wird\n"
    "mit einer kleinen Sprache programmiert.\n"
    "\n"
    "Eine Datei *.raum wird nach dem Start als Raum geladen, eine Datei *.programm\n"
    "als Programm.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     diese Hilfe zeigen und beenden\n"
    "      --version  die Version zeigen und beenden\n"
    "\n"
    "Dateien:\n"
    "  RUDO legt den letzten Raum, das letzte Programm, die Fensterpositionen und die\n"
    "  vier Bilder in einem Ordner ab. Liegt das Programm in PREFIX/bin und gibt es\n"
    "  PREFIX/share/rudo (installiert), ist das der eigene Ordner jedes Benutzers,\n"
    "  $XDG_DATA_HOME/rudo oder ~/.local/share/rudo; sonst (etwa auf einem\n"
    "  USB-Stick) der Ordner des Programms selbst.\n";

// --help and --version, answered before any window (no display needed).
// -1 when neither is asked for.
int Auskunft(int argc, char** argv) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(Aufruf, stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--version")) {
            std::printf("rudo %s\n%s", RudoVersion, RudoLizenzZeilen);
            return 0;
        }
    }
    return -1;
}

// RUDO's robot for every window: the icons installed beside the program
// (PREFIX/bin/rudo, PREFIX/share/icons/hicolor), else those installed in
// the hicolor theme's folders of the data folders ($XDG_DATA_HOME,
// $XDG_DATA_DIRS: /usr and /usr/local), where a copied program finds the
// installed package's. Looked up by name rather than with
// QIcon::fromTheme, which reads the whole theme's index first: a few
// milliseconds before the first window, and memory kept for the theme.
QIcon RudoSymbol() {
    const char* const groessen[] = {"16x16", "22x22", "32x32", "48x48", "64x64", "128x128"};
    const QString daneben = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/");
    for (const bool beiDemProgramm : {true, false}) {
        QIcon symbol;
        for (const char* groesse : groessen) {
            const QString name = QStringLiteral("icons/hicolor/") + QLatin1String(groesse) + QStringLiteral("/apps/rudo.png");
            const QString datei = beiDemProgramm ? daneben + name
                                                 : QStandardPaths::locate(QStandardPaths::GenericDataLocation, name);
            if (!datei.isEmpty() && QFileInfo::exists(datei)) symbol.addFile(datei);
        }
        if (!symbol.isNull()) return symbol;
    }
    return QIcon();
}

const char* const DesktopId = "de.rudo.rudo";

// On X11 Qt names RUDO to the desktop only through WM_CLASS ("rudo", the
// desktop entry's StartupWMClass). KDE finds a window's launcher by
// _KDE_NET_WM_DESKTOP_FILE, GNOME by _GTK_APPLICATION_ID: every window gets
// both the moment it is made.
class DesktopEintragSetzen : public QObject {
public:
    explicit DesktopEintragSetzen(xcb_connection_t* c) : c_(c) {
        const std::pair<const char*, xcb_atom_t*> atome[] = {
            {"_KDE_NET_WM_DESKTOP_FILE", &kde_}, {"_GTK_APPLICATION_ID", &gtk_}, {"UTF8_STRING", &utf8_}};
        // All three asked for at once: one wait for the X server, not three.
        xcb_intern_atom_cookie_t fragen[3];
        for (std::size_t i = 0; i < 3; ++i)
            fragen[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(atome[i].first)), atome[i].first);
        for (std::size_t i = 0; i < 3; ++i) {
            std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> antwort(
                xcb_intern_atom_reply(c, fragen[i], nullptr), &std::free);
            *atome[i].second = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            if (auto* w = qobject_cast<QWindow*>(o); w && w->isTopLevel() && utf8_ != XCB_ATOM_NONE) {
                const auto fenster = static_cast<xcb_window_t>(w->winId());
                const auto laenge = static_cast<uint32_t>(std::strlen(DesktopId));
                for (xcb_atom_t atom : {kde_, gtk_})
                    if (atom != XCB_ATOM_NONE)
                        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, fenster, atom, utf8_, 8, laenge, DesktopId);
                xcb_flush(c_);
            }
        }
        return false;
    }

private:
    xcb_connection_t* c_;
    xcb_atom_t kde_ = XCB_ATOM_NONE, gtk_ = XCB_ATOM_NONE, utf8_ = XCB_ATOM_NONE;
};

Maustaste AlsMaustaste(Qt::MouseButton knopf) {
    switch (knopf) {
    case Qt::NoButton: return Maustaste::Keine;
    case Qt::LeftButton: return Maustaste::Links;
    case Qt::RightButton: return Maustaste::Rechts;
    default: return Maustaste::Andere;
    }
}

std::string Umgebung(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? wert : "";
}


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
      editirmodus_(hauptform_->EditirmodusAktion()) {
    bedienung_->Verbinde(hauptform_->raum(), *programm_, *this);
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
    QObject::connect(&b, &Bedienung::HauptformFreigabe, &h, &QWidget::setEnabled);
    QObject::connect(&b, &Bedienung::TextSperre, &p, &Programm::Sperren);
    QObject::connect(&b, &Bedienung::TextGesichert, &p,
                     qOverload<const std::string&>(&Programm::TextSichern));

    QObject::connect(&h, &Hauptform::Schliesst, &h, [this] { Beenden(); });
    // The tasks: the list, and the text of every room whose folder holds
    // one, beside the room; the program dialog then opens in that folder.
    QObject::connect(&h, &Hauptform::AufgabenGewaehlt, &h, [this] { ZeigeAufgaben(); });
    QObject::connect(&h, &Hauptform::RaumGeladen, &h, [this](const std::string& datei) {
        const QString ordner = QFileInfo(QtAus1252(datei)).absolutePath();
        const QString text = AufgabenText(ordner);
        if (text.isEmpty()) return;  // the reader stays as it is
        // Placed as the help is, beside the room, the first time it shows.
        if (!aufgabentext().isVisible()) {
            QList<QRect> belegt;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != aufgabentext_.get() && w->isVisible()) belegt << w->frameGeometry();
            const QMargins rahmen = Rahmenraender(*hauptform_);
            const QScreen* schirm = hauptform_->screen();
            const QRect aussen = Aussenrahmen(*hauptform_);
            // A short text is read in a smaller gap than the help: the
            // panel and the program text stay free where they can.
            const QRect platz = HilfePlatz(aufgabentext_->size().grownBy(rahmen), aussen, belegt,
                                           schirm ? schirm->availableGeometry() : aussen, QSize(300, 160));
            aufgabentext_->setGeometry(platz.marginsRemoved(rahmen));
        }
        aufgabentext_->Zeige(ordner, text);
        hauptform_->ProgrammordnerVorschlagen(ordner);
    });
    QObject::connect(&h, &Hauptform::BildBearbeitenGewaehlt, &h, [this](std::size_t nummer) {
        BildBearbeiten(BildTabelle()[nummer], modul_, meldungen_, hauptform_.get());
        hauptform_->BildBearbeitet(nummer);  // after a cancel too: shows the unchanged picture
    });

    Programmbefehle& pb = p.befehle();
    QObject::connect(&h, &Hauptform::ProgrammNeuGewaehlt, &p, [&pb] { pb.Neu(); });
    QObject::connect(&h, &Hauptform::ProgrammLadenGewaehlt, &p, [&pb] { pb.Laden(); });
    QObject::connect(&h, &Hauptform::ProgrammSpeichernGewaehlt, &p, [&pb] { pb.Speichern(); });
    QObject::connect(&h, &Hauptform::ProgrammSpeichernAlsGewaehlt, &p,
                     [&pb] { pb.SpeichernAls(); });

    QObject::connect(&h, &Hauptform::EditirmodusGewaehlt, &h,
                     [this](bool an) { EditirmodusGeklickt(an); });
    QObject::connect(&h, &Hauptform::ZielGewaehlt, &h, [this] { ZielDefinieren(); });

    // The mouse on the room; the rules themselves test the edit mode.
    Raumbearbeitung& r = *bearbeitung_;
    Raumfeld& feld = h.feld();
    // Each click that changes the room is a step to undo.
    Raumverlauf& v = h.verlauf();
    QObject::connect(&feld, &Raumfeld::FeldMausDruck, &feld,
                     [&r, &v](int index, Qt::MouseButton knopf) {
                         v.Bearbeite([&] { r.FeldMouseDown(index, AlsMaustaste(knopf)); });
                     });
    QObject::connect(&feld, &Raumfeld::FeldMausBewegung, &feld,
                     [&r](int index) { r.FeldMouseMove(index); });
    QObject::connect(&feld, &Raumfeld::BalkenMausDruck, &feld,
                     [&r, &v](Balken art, int index, Qt::MouseButton knopf) {
                         v.Bearbeite([&] { r.BalkenMouseDown(art, index, AlsMaustaste(knopf)); });
                     });
    // Ctrl+Z and Ctrl+Y from the palette too.
    palette_->addAction(v.Rueckgaengig());
    palette_->addAction(v.Wiederholen());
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

    // 12. Window positions from Form.Dat, or on a first start the three
    // side by side; both once the window manager has framed the windows.
    const bool gelesen = LoadFormPositionen(modul_.Pfad, modul_.Positionen);
    NachRahmen({&h, &p, &b}, [this, gelesen, f = modul_.Positionen] {
        if (gelesen) {
            VerschiebeSichtbar(*hauptform_, AusTwips(f.HauptformLeft), AusTwips(f.HauptformTop));
            programm_->Wiederherstellen(f);
            VerschiebeSichtbar(*bedienung_, AusTwips(f.BedienungLeft), AusTwips(f.BedienungTop));
        } else {
            ErsteAnordnungSetzen();
        }
    });

    // 13. The last room, 14. the last program; their results are ignored.
    h.raum().LoadRaum(modul_.Datei(DateiLastRaum));
    p.LoadProgramm(modul_.Datei(DateiLastProgramm));

    // 15. Last.Dat: the current file paths and the speed, then both titles.
    if (const auto speed = LastDatUebernehmen(modul_)) SetzeGeschwindigkeit(*speed);
    h.ShowCaption();
    p.ShowCaption();

    // 16. Array files left by an earlier run.
    b.interpreter().KillTempFiles();
}

void Anwendung::ErsteAnordnungSetzen() {
    QScreen* schirm = hauptform_->screen();
    if (!schirm) return;
    const Anordnung a = ErsteAnordnung(schirm->availableGeometry(), Aussenrahmen(*hauptform_).size(),
                                       Aussenrahmen(*programm_).size(),
                                       Aussenrahmen(*bedienung_).size());
    SetzeAussenrahmen(*hauptform_, a.hauptform);
    SetzeAussenrahmen(*programm_, a.programm);
    SetzeAussenrahmen(*bedienung_, a.bedienung);
    // Nothing has recorded the palette's place yet: when edit mode is first
    // entered it opens where the panel stands, not in the screen's corner
    // over the main window's menus. Form.Dat keeps 0 for it until then.
    ersterPalettenort_ = a.bedienung.topLeft();
}

void Anwendung::SetzeGeschwindigkeit(int32_t wert) {
    // The speed bar refuses a value outside its range; the speed stays.
    QScrollBar* bar = bedienung_->HScroll1();
    if (wert < bar->minimum() || wert > bar->maximum()) return;
    bar->setValue(wert);
}

void Anwendung::Beenden() {
    RahmenNichtAbwarten(*hauptform_);  // the places the windows were meant to get
    if (aufgabentext_) aufgabentext_->close();
    if (aufgabenwahl_) aufgabenwahl_->close();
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
    const QPoint ecke = Aussenrahmen(*hauptform_).topLeft();
    modul_.Positionen.HauptformLeft = InTwips(ecke.x());
    modul_.Positionen.HauptformTop = InTwips(ecke.y());
    SaveFormPositionen(modul_.Pfad, modul_.Positionen);
    // The main window closes now, and with it the program: said outright,
    // not left to the last window's close (on a loaded machine a window of
    // the program that never showed kept it running, with nothing on the
    // screen and the next start refused).
    QCoreApplication::quit();
}

void Anwendung::EndeVonAussen() {
    if (endeVonAussen_) return;  // the next signal finds the exit under way
    endeVonAussen_ = true;
    EndeVonAussenFortsetzen(0);
}

void Anwendung::EndeVonAussenFortsetzen(int versuche) {
    // A message box or modal dialog runs a nested event loop: it is closed
    // first, and the exit goes on once the code that opened it has returned
    // (a step that showed a message then ends itself). A box that will not
    // close does not hold the exit for long.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && versuche < 100) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        QTimer::singleShot(0, hauptform_.get(),
                           [this, versuche] { EndeVonAussenFortsetzen(versuche + 1); });
        return;
    }
    if (!hauptform_->isEnabled()) bedienung_->interpreter().Command2();
    hauptform_->close();
}

bool Anwendung::Editirmodus() const { return editirmodus_->isChecked(); }

QString Anwendung::EditirmodusTag() const { return editirmodus_->data().toString(); }

void Anwendung::EditirmodusGeklickt(bool an) {
    Raum& raum = hauptform_->raum();
    Bedienung& b = *bedienung_;
    editirmodus_->setChecked(an);
    raum.Editirmodus = an;
    if (an) {
        RahmenNichtAbwarten(*hauptform_);  // the panel records its place
        raum.WegVerwerfen();
        hauptform_->verlauf().Leeren();
        b.Tag = "1";
        editirmodus_->setData(b.Label1()->text());
        b.close();
        if (ersterPalettenort_) {
            modul_.Positionen.EditorBedienungLeft = InTwips(ersterPalettenort_->x());
            modul_.Positionen.EditorBedienungTop = InTwips(ersterPalettenort_->y());
            ersterPalettenort_.reset();
        }
        palette_->Oeffne(modul_.BildRoboter, modul_.BildPunkt, modul_.BildTuer1, modul_.BildTuer2);
        return;
    }
    palette_->Tag = "1";
    palette_->close();
    hauptform_->verlauf().Leeren();
    b.Oeffne();
    EditirmodusAus(raum, b.interpreter(), editirmodus_->data().toString().toStdString(),
                   [this](int16_t wert) { SetzeGeschwindigkeit(wert); });
    NachRahmen({&b}, [this] {
        VerschiebeSichtbar(*bedienung_, AusTwips(modul_.Positionen.BedienungLeft),
                           AusTwips(modul_.Positionen.BedienungTop));
    });
}

void Anwendung::ZeigeAufgaben(const QString& ordner) {
    if (!aufgabenwahl_) {
        aufgabenwahl_ = std::make_unique<Aufgabenwahl>(hauptform_.get());
        QObject::connect(aufgabenwahl_.get(), &Aufgabenwahl::Gewaehlt, hauptform_.get(), [this](const QString& o) {
            std::string pfad;
            if (!QtNach1252(QDir(o).filePath(QStringLiteral("raum.raum")), pfad)) return;
            aufgabenwahl_->accept();  // the room and its text show, not the list
            hauptform_->raumbefehle().LadeDatei(pfad);
        });
    }
    aufgabenwahl_->Lade(ordner.isEmpty() ? AufgabenOrdner(QCoreApplication::applicationDirPath()) : ordner);
    aufgabenwahl_->show();
    aufgabenwahl_->raise();
    aufgabenwahl_->activateWindow();
}

Aufgabentext& Anwendung::aufgabentext() {
    if (!aufgabentext_) aufgabentext_ = std::make_unique<Aufgabentext>();
    return *aufgabentext_;
}

bool Anwendung::LaufOrt(QRect& fenster, QRect& rudo) const {
    if (bedienung_->interpreter().Modus() == Bedienmodus::Leerlauf) return false;
    const Raummodell& m = hauptform_->raum().m;
    if (m.RoboterX < 0 || m.RoboterX > 19 || m.RoboterY < 0 || m.RoboterY > 19) return false;
    Raumfeld& feld = hauptform_->feld();
    const QRect zelle = feld.Skaliert(FeldRechteck(m.RoboterFeld()));
    fenster = Aussenrahmen(*hauptform_);
    rudo = QRect(feld.mapToGlobal(zelle.topLeft()), zelle.size());
    return true;
}

void Anwendung::ZielDefinieren() {
    const auto zeige = [this] {
        ZielDefination dialog(hauptform_->raum().m, meldungen_, *commonDialog1_, hauptform_.get(),
                              hauptform_->raum().Raumordner);
        dialog.exec();
    };
    // In edit mode a changed goal is a step to undo like a click.
    if (Editirmodus()) hauptform_->verlauf().Bearbeite(zeige);
    else zeige();
    hauptform_->ZielzeileAktualisieren();
}

std::string Anwendung::ProgrammText() { return programm_->TextZumSpeichern(); }

Raum& Anwendung::AktuellerRaum() { return hauptform_->raum(); }

std::string Anwendung::GeschwindigkeitText() {
    const QString text = Editirmodus() ? EditirmodusTag() : bedienung_->Label1()->text();
    return text.toStdString();  // digits only
}

std::string Anwendung::RaumDatei() { return modul_.RaumDatei; }

std::string Anwendung::ProgrammDatei() { return modul_.ProgrammDatei; }

void Anwendung::OeffneDatei(const QString& datei) {
    std::string pfad;
    // A name Windows-1252 cannot hold cannot be a current file: loading it fails.
    if (!QtNach1252(QFileInfo(datei).absoluteFilePath(), pfad)) pfad.clear();
    if (datei.endsWith(QStringLiteral(".programm"), Qt::CaseInsensitive))
        programm_->befehle().LadeDatei(pfad);
    else
        hauptform_->raumbefehle().LadeDatei(pfad);
}

int Main(int argc, char** argv) {
    if (const int ende = Auskunft(argc, argv); ende >= 0) return ende;
    // On X11 Qt paints through shared memory and, before each paint, waits
    // for the X server to finish reading the last one: a round trip for
    // every cell a run draws. The windows are small; sending their changed
    // pixels costs less than the wait.
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    // The desktop entry's id: docks and task bars group RUDO's windows under
    // its launcher (X11 and Wayland).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopId));
    QApplication::setWindowIcon(RudoSymbol());
    std::unique_ptr<DesktopEintragSetzen> desktopEintrag;
    if (auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>(); x11 && x11->connection()) {
        desktopEintrag = std::make_unique<DesktopEintragSetzen>(x11->connection());
        app.installEventFilter(desktopEintrag.get());
    }
    // Qt spreads tall gradient fills (a scroll bar's first paint) over pooled
    // threads, one per core, that then idle for half a minute; the windows
    // here are small, so one helper thread is plenty.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Qt has taken its own options out; what is left is at most one file.
    QStringList dateien = app.arguments().mid(1);
    if (!dateien.isEmpty() && dateien.front() == QStringLiteral("--")) dateien.pop_front();
    else if (!dateien.isEmpty() && dateien.front().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "rudo: Unbekannte Option \u201E%s\u201C.\n%s", dateien.front().toStdString().c_str(), Aufruf);
        return 2;
    }
    if (dateien.size() > 1) {
        std::fprintf(stderr, "rudo: Es kann nur eine Datei geöffnet werden.\n%s", Aufruf);
        return 2;
    }
    DeutschBeiBedarf(app);
    QtMeldungen meldungen;
    Modul modul;

    // The folder of Pfad: the executable's own, or installed the user's own,
    // made on the first start.
    const Datenordner ordner =
        WaehleDatenordner(QCoreApplication::applicationDirPath().toStdString(),
                          Umgebung("XDG_DATA_HOME"), Umgebung("HOME"));
    const bool ordnerDa = !ordner.Ordner.empty() && LegeDatenordnerAn(ordner);

    // 1. Single instance (the lock file lives in that folder).
    std::unique_ptr<Instanzsperre> sperre;
    if (ordnerDa) sperre = std::make_unique<Instanzsperre>(ordner.Ordner + "/RUDO.lock");
    if (sperre && sperre->ergebnis() == Instanzsperre::Ergebnis::AndereLaeuft) {
        meldungen.Zeige(MeldungZweiteInstanz, "Fehler");
        return 0;
    }

    // 2. Pfad: the folder with a trailing "/". 3. The write test. A folder
    // whose name Windows-1252 cannot hold cannot address the system's files
    // either.
    std::string pfad1252;
    if (!ordnerDa || !PfadAusSystemName(ordner.Ordner, pfad1252) ||
        !CheckSchreibzugriff(modul.Pfad = PfadAusVerzeichnis(pfad1252))) {
        meldungen.Zeige(MeldungSchreibschutz, "Fehler");
        return 0;
    }
    EntferneVerwaisteTempDateien(modul.Pfad);  // what saves killed part-way left
    KopiereStandardbilder(ordner);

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
    // The main window goes with the application object.
    meldungen.SetzeLaufort(anwendung, anwendung.hauptform());
    // The box that ends a run is built while the run goes, between its first
    // two steps, not when the run has ended.
    Bedienung* bedienung = &anwendung.bedienung();
    QObject::connect(bedienung, &Bedienung::TaktGestartet, bedienung, [bedienung, &meldungen] {
        QTimer::singleShot(0, bedienung, [&meldungen] { meldungen.Vorbereiten(); });
    });
    anwendung.Starten();
    Abmeldung abmeldung([&anwendung] { anwendung.EndeVonAussen(); });
    // A file named on the command line (a double click in the file manager).
    if (!dateien.isEmpty()) anwendung.OeffneDatei(dateien.front());
    return app.exec();
}

} // namespace rudo
