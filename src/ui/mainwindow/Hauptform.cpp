// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/Hauptform.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "ui/common/Aufgaben.h"
#include "ui/common/Einstellungen.h"
#include "ui/mainwindow/Hilfe.h"
#include "ui/common/QtDateidialog.h"
#include "ui/common/Text.h"

namespace rudo {

namespace {
// The platform's dialog, opening beside the current file of its kind
// (`datei`) or in the task folder.
std::unique_ptr<QtDateidialog> EigenerDialog(QWidget* eltern, const QString& filter,
                                           const QString& endung, Meldungen& meldungen,
                                           const std::string& datei) {
    auto dialog = std::make_unique<QtDateidialog>(eltern, filter, endung, meldungen);
    // The lambda holds a reference to `datei`, not a copy, so it yields the path as it is when
    // asked, even after another file was loaded. The string must therefore outlive the dialog; the
    // constructor passes members of Modul.
    dialog->SetzeOrdner(AufgabenOrdner(QCoreApplication::applicationDirPath()),
                        [&datei] { return datei; });
    return dialog;
}
} // namespace

// Members are built in the order the class declares them, whatever the order of this list. That
// order matters here: raum_ and verlauf_ use members named before them, and cdRaum_ must be set
// before befehle_ dereferences it. A dialog passed in by the caller is used as it is; for a null
// pointer the window builds and owns one.
Hauptform::Hauptform(Modul& modul, Meldungen& meldungen, Punkteanzeige& punkte,
                     Dateidialog* cdRaum, Dateidialog* cdProgramm, QWidget* eltern)
    : QMainWindow(eltern),
      feld_(new Raumfeld(raum_.m, Bilder{&modul.BildRoboter, &modul.BildPunkt, &modul.BildTuer1,
                                         &modul.BildTuer2})),
      raum_(meldungen, *feld_, punkte),
      verlauf_(raum_, this),
      eigenerRaumDialog_(cdRaum ? nullptr
                                : EigenerDialog(this, QStringLiteral("RUDO-Raum (*.raum)"),
                                                QStringLiteral("raum"), meldungen, modul.RaumDatei)),
      eigenerProgrammDialog_(
          cdProgramm ? nullptr
                     : EigenerDialog(this, QStringLiteral("RUDO-Programm (*.programm)"),
                                     QStringLiteral("programm"), meldungen,
                                     modul.ProgrammDatei)),
      cdRaum_(cdRaum ? cdRaum : eigenerRaumDialog_.get()),
      cdProgramm_(cdProgramm ? cdProgramm : eigenerProgrammDialog_.get()),
      eigenerProgrammQt_(cdProgramm ? nullptr : static_cast<QtDateidialog*>(eigenerProgrammDialog_.get())),
      befehle_(raum_, *cdRaum_, modul.RaumDatei,
               [this](const std::string& titel) { setWindowTitle(QtText(titel)); }) {
    setObjectName("Hauptform");
    // Fixed single border, no maximise and no minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    feld_->SetzeWeg(&raum_.weg());
    // The slot is ZielzeileSetzen because it only sets the text. ZielzeileAktualisieren would also
    // call update() on the very field that sends this signal.
    connect(feld_, &Raumfeld::Gezeichnet, this, &Hauptform::ZielzeileSetzen);
    // The undo history belongs to the room before, so it is emptied before listeners hear of the
    // new one.
    befehle_.Geladen = [this](const std::string& datei) {
        verlauf_.Leeren();
        emit RaumGeladen(datei);
    };
    // This also applies the saved view options to feld_, which must exist by now. The window size
    // is left alone until RasterAufbauen.
    MenueBauen();
    setCentralWidget(feld_);
    ShowCaption();
}

Hauptform::~Hauptform() = default;

void Hauptform::MenueBauen() {
    QMenuBar* leiste = menuBar();
    auto menue = [&](const char* name, const QString& titel) {
        QMenu* m = leiste->addMenu(titel);
        m->setObjectName(QString::fromUtf8(name));
        // A menu and its action in the bar are separate objects; both get the name, so either can
        // be found by it.
        m->menuAction()->setObjectName(QString::fromUtf8(name));
        return m;
    };
    auto eintrag = [](QMenu* m, const char* name, const QString& titel) {
        QAction* a = m->addAction(titel);
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    auto trenner = [](QMenu* m, const char* name) { m->addSeparator()->setObjectName(name); };

    // The "&" marks each title's and item's key for Alt and the open menu.
    QMenu* m1 = menue("M1", QStringLiteral("&Umgebung"));
    editirmodus_ = eintrag(m1, "Editirmodus", QStringLiteral("&Editirmodus"));
    editirmodus_->setCheckable(true);
    connect(editirmodus_, &QAction::triggered, this, &Hauptform::EditirmodusGewaehlt);
    connect(eintrag(m1, "UmgebungZiel", QStringLiteral("&Ziel definieren")), &QAction::triggered,
            this, &Hauptform::ZielGewaehlt);
    AnsichtMenueBauen(m1);
    trenner(m1, "S1");
    connect(eintrag(m1, "Ende", QStringLiteral("E&nde")), &QAction::triggered, this, &QWidget::close);

    QMenu* m2 = menue("M2", QStringLiteral("&Raum"));
    // "Neu" empties the undo history itself, while "Laden" relies on the Geladen callback set in
    // the constructor.
    connect(eintrag(m2, "RaumNeu", QStringLiteral("&Neu")), &QAction::triggered, this, [this] {
        verlauf_.Leeren();
        befehle_.Neu();
    });
    connect(eintrag(m2, "RaumLaden", QStringLiteral("&Laden")), &QAction::triggered, this,
            [this] { befehle_.Laden(); });
    connect(eintrag(m2, "RaumSpeichern", QStringLiteral("&Speichern")), &QAction::triggered, this,
            [this] { befehle_.Speichern(); });
    connect(eintrag(m2, "RaumSpeichernAls", QStringLiteral("Speichern &als")), &QAction::triggered,
            this, [this] { befehle_.SpeichernAls(); });

    QMenu* m3 = menue("M3", QStringLiteral("&Programm"));
    connect(eintrag(m3, "ProgrammNeu", QStringLiteral("&Neu")), &QAction::triggered, this,
            &Hauptform::ProgrammNeuGewaehlt);
    connect(eintrag(m3, "ProgrammLaden", QStringLiteral("&Laden")), &QAction::triggered, this,
            &Hauptform::ProgrammLadenGewaehlt);
    connect(eintrag(m3, "ProgrammSpeichern", QStringLiteral("&Speichern")), &QAction::triggered,
            this, &Hauptform::ProgrammSpeichernGewaehlt);
    connect(eintrag(m3, "ProgrammSpeichernAls", QStringLiteral("Speichern &als")),
            &QAction::triggered, this, &Hauptform::ProgrammSpeichernAlsGewaehlt);

    QMenu* m4 = menue("M4", QStringLiteral("&Bilder bearbeiten"));
    const char* const namen[] = {"BilderRUDO", "BilderPunkt", "BilderTür1", "BilderTür2"};
    const char* const titel[] = {"&RUDO", "&Punkt", "Tür&1", "Tür&2"};
    // The lambda copies `nummer`, since the loop variable is gone when the item is chosen.
    // Choosing "Tür&1", the third entry, emits BildBearbeitenGewaehlt(2).
    for (std::size_t nummer = 0; nummer < 4; ++nummer) {
        connect(eintrag(m4, namen[nummer], QString::fromUtf8(titel[nummer])), &QAction::triggered,
                this, [this, nummer] { emit BildBearbeitenGewaehlt(nummer); });
    }

    QMenu* m5 = menue("M5", QStringLiteral("&Hilfe"));
    QAction* allgemein = eintrag(m5, "HilfeAllgemein", QStringLiteral("&Allgemein"));
    // F1 from any of the program's windows.
    allgemein->setShortcut(QKeySequence(Qt::Key_F1));
    allgemein->setShortcutContext(Qt::ApplicationShortcut);
    connect(allgemein, &QAction::triggered, this, [this] { HilfeFenster().ZeigeAllgemein(); });
    connect(eintrag(m5, "HilfeIndex", QStringLiteral("&Index")), &QAction::triggered, this,
            [this] { HilfeFenster().ZeigeIndex(); });
    connect(eintrag(m5, "HilfeAufgaben", QStringLiteral("Auf&gaben…")), &QAction::triggered, this,
            &Hauptform::AufgabenGewaehlt);
    trenner(m5, "S2");
    connect(eintrag(m5, "HilfeÜber", QStringLiteral("Ü&ber...")), &QAction::triggered, this,
            [this] { UeberRudo(this); });
}

Hilfe& Hauptform::HilfeFenster() {
    // The help window is made at its first use and then kept, so hilfe_ stays null for a user who
    // never opens it.
    if (!hilfe_) hilfe_ = std::make_unique<Hilfe>(this);
    return *hilfe_;
}

// The window gets its size and place here. Before this call SetzeMassstab and SetzeZielAnzeigen
// leave the size alone. The guard also matters for the content: running the body again would empty
// the room.
void Hauptform::RasterAufbauen() {
    if (aufgebaut_) return;  // the grid is built exactly once
    aufgebaut_ = true;
    // All cells empty, no wall, the start marker and the robot on cell 380.
    raum_.m.LeererRaum();
    raum_.AllesZeichnen();
    // A scale kept from a larger screen: as large as this one holds.
    if (feld_->Massstab() > GroessterMassstab()) feld_->SetzeMassstab(GroessterMassstab());
    // The size must be final before centring, because frameGeometry() is read next.
    GroesseAnpassen();
    if (QScreen* schirm = screen()) {
        const QRect s = schirm->geometry();
        const QSize aussen = frameGeometry().size();
        // The outer size with the frame is centred: 420 x 460 on a 1920 x 1080 screen at (0, 0)
        // goes to x = 750, y = 310.
        move(s.x() + (s.width() - aussen.width()) / 2, s.y() + (s.height() - aussen.height()) / 2);
    }
}

void Hauptform::GroesseAnpassen() {
    // Inner area exactly the grid (at its scale), below the menu bar, and
    // the goal's line under it while it is shown.
    const int breite = FeldSeite * feld_->Massstab();
    // A narrow menu bar can wrap into more rows, so its height is asked for this width. When it
    // gives no such height (zero or less), its size hint serves instead.
    const int menueHoehe = menuBar()->heightForWidth(breite) > 0 ? menuBar()->heightForWidth(breite)
                                                                : menuBar()->sizeHint().height();
    const int zeile = zielzeile_ ? statusBar()->sizeHint().height() : 0;
    // The grid is square, so `breite` is also its height; menu bar and goal line are added below
    // each other. Whatever changes the scale or the goal line must call this again, as the fixed
    // size does not follow by itself.
    setFixedSize(breite, breite + menueHoehe + zeile);
}

void Hauptform::AnsichtMenueBauen(QMenu* m1) {
    m1->addSeparator()->setObjectName(QStringLiteral("S1a"));
    QAction* weg = wegAnzeigen_ = m1->addAction(QStringLiteral("&Weg anzeigen"));
    weg->setObjectName(QStringLiteral("WegAnzeigen"));
    weg->setCheckable(true);
    // triggered comes from the user's choice and not from setChecked(). So the setting is stored
    // here alone, and the setChecked() inside SetzeWegAnzeigen does not lead back to this lambda.
    connect(weg, &QAction::triggered, this, [this](bool an) {
        Einstellungen::SetzeWahr(QStringLiteral("Raum/WegAnzeigen"), an);
        SetzeWegAnzeigen(an);
    });
    QAction* ziel = zielAnzeigen_ = m1->addAction(QStringLiteral("Zie&l anzeigen"));
    ziel->setObjectName(QStringLiteral("ZielAnzeigen"));
    ziel->setCheckable(true);
    connect(ziel, &QAction::triggered, this, [this](bool an) {
        Einstellungen::SetzeWahr(QStringLiteral("Raum/ZielAnzeigen"), an);
        SetzeZielAnzeigen(an);
    });
    QMenu* groesse = m1->addMenu(QStringLiteral("Raum&größe"));
    groesse->setObjectName(QStringLiteral("Raumgroesse"));
    // An action group is exclusive by default: checking one scale unchecks the others.
    auto* gruppe = new QActionGroup(groesse);
    for (int z = 1; z <= 3; ++z) {
        QAction* a = raumgroesse_[static_cast<std::size_t>(z - 1)] =
            groesse->addAction(QString::number(z) + QStringLiteral(" \u00D7"));
        a->setObjectName(QStringLiteral("Raumgroesse%1").arg(z));
        a->setCheckable(true);
        a->setChecked(z == 1);
        gruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, z] {
            // A scale that SetzeMassstab refuses is not stored.
            if (SetzeMassstab(z)) Einstellungen::SetzeZahl(QStringLiteral("Raum/Massstab"), z);
        });
    }
    // Only the scales the screen can hold can be chosen.
    connect(groesse, &QMenu::aboutToShow, this, [this] {
        // Worked out at each opening, since the window may be on another screen by then. With a
        // largest scale of 2, "3 ×" is disabled and the other two stay enabled.
        for (int z = 1; z <= 3; ++z) raumgroesse_[static_cast<std::size_t>(z - 1)]->setEnabled(z <= GroessterMassstab());
    });
    m1->addSeparator()->setObjectName(QStringLiteral("S1b"));
    m1->addAction(verlauf_.Rueckgaengig());
    m1->addAction(verlauf_.Wiederholen());

    // As the user left them.
    const bool wegAn = Einstellungen::Wahr(QStringLiteral("Raum/WegAnzeigen"));
    const bool zielAn = Einstellungen::Wahr(QStringLiteral("Raum/ZielAnzeigen"));
    weg->setChecked(wegAn);
    ziel->setChecked(zielAn);
    SetzeWegAnzeigen(wegAn);
    SetzeZielAnzeigen(zielAn);
    const int z = Einstellungen::Zahl(QStringLiteral("Raum/Massstab"), 1);
    // The grid is not built yet, so a stored 3 is accepted here whatever the screen, and
    // RasterAufbauen lowers it if needed. A stored value outside 1 to 3, such as 7, is refused and
    // the scale stays as it was.
    if (z != 1) SetzeMassstab(z);
}

void Hauptform::SetzeWegAnzeigen(bool an) {
    feld_->SetzeWegAnzeigen(an);
    if (wegAnzeigen_) wegAnzeigen_->setChecked(an);
}

void Hauptform::SetzeZielAnzeigen(bool an) {
    feld_->SetzeZielAnzeigen(an);
    if (zielAnzeigen_) zielAnzeigen_->setChecked(an);
    // zielzeile_ tells whether the line exists, so a repeated call with the same value neither
    // adds a second label nor removes anything twice.
    if (an && !zielzeile_) {
        zielzeile_ = new QLabel;
        zielzeile_->setObjectName(QStringLiteral("Zielzeile"));
        // The status bar takes ownership of the label, which was made without a parent.
        statusBar()->addWidget(zielzeile_, 1);
        statusBar()->setSizeGripEnabled(false);
        // Called after zielzeile_ is set; with a null pointer ZielzeileSetzen would return without
        // writing the text.
        ZielzeileAktualisieren();
    } else if (!an && zielzeile_) {
        setStatusBar(nullptr);  // the window is as without the option
        // The label went with the status bar, so the pointer must be cleared. The next statusBar()
        // call creates a new bar.
        zielzeile_ = nullptr;
    }
    // The line changes the height needed, so the fixed size is worked out again.
    if (aufgebaut_) GroesseAnpassen();
}

void Hauptform::ZielzeileAktualisieren() {
    // The goal may be drawn in the field as well, so field and text are refreshed together.
    feld_->update();
    ZielzeileSetzen();
}

void Hauptform::ZielzeileSetzen() {
    // Without the option there is no label, and the call does nothing.
    if (!zielzeile_) return;
    const Raummodell& m = raum_.m;
    QStringList teile;
    // Only the active conditions are listed. A goal at X=3, Y=5 with one point and no next room
    // reads "Ziel: Feld X=3 Y=5, genau 1 Punkt"; with none active just "Ziel: " remains.
    if (m.ZielOrtAktiv) teile << QStringLiteral("Feld X=%1 Y=%2").arg(m.ZielX).arg(m.ZielY);
    if (m.ZielPunkteAktiv)
        teile << (m.ZielPunkte == 1 ? QStringLiteral("genau 1 Punkt")
                                    : QStringLiteral("genau %1 Punkte").arg(m.ZielPunkte));
    if (m.ZielRaumAktiv) teile << QStringLiteral("dann der nächste Raum");
    zielzeile_->setText(QStringLiteral("Ziel: ") + teile.join(QStringLiteral(", ")));
}

void Hauptform::ProgrammordnerVorschlagen(const QString& ordner) {
    // The pointer is null when the caller supplied the program dialog; the suggestion is then
    // dropped.
    if (eigenerProgrammQt_) eigenerProgrammQt_->SetzeVorschlag(ordner);
}

int Hauptform::GroessterMassstab() const {
    const QScreen* schirm = screen();
    if (!schirm) return 1;
    const QSize platz = schirm->availableGeometry().size();
    // What the window has around the grid: its frame, the menu bar, the goal's line.
    const QSize drumherum = frameGeometry().size() - feld_->size();
    // Tried from the largest down, and both directions must fit. Scale 1 is not tested: it is the
    // answer even on a screen too small for it.
    for (int z = 3; z > 1; --z)
        if (FeldSeite * z + drumherum.width() <= platz.width() && FeldSeite * z + drumherum.height() <= platz.height())
            return z;
    return 1;
}

bool Hauptform::SetzeMassstab(int massstab) {
    // Before the grid is built only the range 1 to 3 is checked, because the window's surroundings
    // have no final size yet. Scale 1 is accepted on any screen.
    if (massstab < 1 || massstab > 3 || (massstab > 1 && aufgebaut_ && massstab > GroessterMassstab())) return false;
    feld_->SetzeMassstab(massstab);
    // Scale 1 is at index 0. The check mark follows calls from the program too, and as
    // setChecked() does not send triggered, nothing is stored.
    if (QAction* a = raumgroesse_[static_cast<std::size_t>(massstab - 1)]) a->setChecked(true);
    if (aufgebaut_) GroesseAnpassen();
    return true;
}

void Hauptform::BildBearbeitet(std::size_t nummer) {
    BildNeuZeigen(static_cast<int>(nummer), raum_.m, *feld_);
}

void Hauptform::closeEvent(QCloseEvent* ereignis) {
    // While a run, a single step or manual control holds the main window
    // disabled, the exit cannot save a stopped state: the close is refused.
    if (!isEnabled()) {
        ereignis->ignore();
        return;
    }
    // Sent before the event is accepted, so directly connected receivers still find the window
    // open.
    emit Schliesst();
    // The help window is a window of its own and is closed along with this one, if it was ever
    // made.
    if (hilfe_) hilfe_->close();
    ereignis->accept();
}

} // namespace rudo
