// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up `Main`, and the application object: the main window, the
// program window, the control panel and the edit palette, wired together;
// the start-up's restore, the session save, the edit-mode switch and the exit.
#include <QPoint>
#include <QRect>
#include <memory>
#include <optional>
#include <string>

#include "app/Letzterstand.h"
#include "app/Modul.h"
#include "grund/Schnittstellen.h"
#include "ui/panels/Bedienung.h"
#include "ui/panels/EditorBedienung.h"
#include "ui/dialogs/Aufgaben.h"
#include "ui/common/QtMeldungen.h"
#include "ui/mainwindow/Hauptform.h"
#include "ui/program/Programm.h"
#include "room/Raumbearbeitung.h"

class QAction;
class QString;

namespace rudo {

// Runs the program; returns the process's exit code.
int Main(int argc, char** argv);

class Anwendung : public Sitzungsquelle, public Laufort {
public:
    // `modul` must already hold Pfad and the sprites. The dialogs replace the
    // platform's file dialogs (tests); nullptr gives the platform's.
    Anwendung(Modul& modul, Meldungen& meldungen, Dateidialog* cdRaum = nullptr,
              Dateidialog* cdProgramm = nullptr, Dateidialog* commonDialog1 = nullptr);
    ~Anwendung() override;
    Anwendung(const Anwendung&) = delete;
    Anwendung& operator=(const Anwendung&) = delete;

    // The start-up from the main window on: the windows shown, the panel
    // stopped, positions, room, program, paths and speed restored, old
    // array files deleted.
    void Starten();

    // The exit, run by the main window's close.
    void Beenden();

    // The end of the session from outside (a signal, the session manager):
    // the open message box or dialog closed, a run, single step or manual
    // control stopped as "Programmstopp" stops it (the room put back), then
    // the exit as "Ende" runs it.
    void EndeVonAussen();

    // Click of the menu item `Editirmodus` (its checked state already
    // changed, as a checkable menu item does).
    void EditirmodusGeklickt(bool an);
    bool Editirmodus() const;
    // The menu item's Tag: the speed label's text set aside in edit mode.
    QString EditirmodusTag() const;

    // Loads a file named on the command line as "Laden" would, after the
    // start-up: a *.programm as the program, anything else as a room.
    void OeffneDatei(const QString& datei);

    // The modal goal dialog "Ziel definieren".
    void ZielDefinieren();

    // While a run, single step or manual control is on (true): the main
    // window's outer frame and RUDO's cell on the screen, which its message
    // boxes leave free.
    bool LaufOrt(QRect& fenster, QRect& rudo) const override;

    // "Hilfe" > "Aufgaben...": the list of the tasks in `ordner` (by default
    // the shipped tasks' folder). Opening one loads its room as Laden does.
    void ZeigeAufgaben(const QString& ordner = QString());
    Aufgabenwahl* aufgabenwahl() { return aufgabenwahl_.get(); }
    // The reader of a task's text, made the first time a room brings one.
    Aufgabentext& aufgabentext();

    Hauptform& hauptform() { return *hauptform_; }
    Programm& programm() { return *programm_; }
    Bedienung& bedienung() { return *bedienung_; }
    EditorBedienung& palette() { return *palette_; }

    // Sitzungsquelle.
    std::string ProgrammText() override;
    Raum& AktuellerRaum() override;
    std::string GeschwindigkeitText() override;
    std::string RaumDatei() override;
    std::string ProgrammDatei() override;

private:
    void Verdrahten();
    void SetzeGeschwindigkeit(int32_t wert);
    void EndeVonAussenFortsetzen(int versuche);
    // The first start's places: the three windows side by side, and the
    // palette's where the panel stands.
    void ErsteAnordnungSetzen();

    Modul& modul_;
    Meldungen& meldungen_;
    // The panel is the room's points label, so it is made before the main
    // window (which owns the room) and destroyed after it.
    std::unique_ptr<Bedienung> bedienung_;
    std::unique_ptr<Hauptform> hauptform_;
    std::unique_ptr<Programm> programm_;
    std::unique_ptr<EditorBedienung> palette_;
    std::unique_ptr<Raumbearbeitung> bearbeitung_;
    std::unique_ptr<Aufgabenwahl> aufgabenwahl_;
    std::unique_ptr<Aufgabentext> aufgabentext_;
    std::unique_ptr<Dateidialog> eigenerZielDialog_;
    Dateidialog* commonDialog1_;
    QAction* editirmodus_;
    bool endeVonAussen_ = false;
    // The first start's place for the palette, until edit mode is entered.
    std::optional<QPoint> ersterPalettenort_;
};

} // namespace rudo
