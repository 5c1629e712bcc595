// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the menu bar and the room (Raumfeld) below it. It owns the
// room and the room commands and runs the menu items that are its own; the
// others it announces as signals, which the shell connects to the windows
// that carry them out.
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "app/Modul.h"
#include "grund/Schnittstellen.h"
#include "room/Raumbefehle.h"
#include "room/Raum.h"
#include "ui/mainwindow/Raumfeld.h"
#include "ui/mainwindow/Raumverlauf.h"

class QAction;
class QLabel;
class QString;

namespace rudo {

class Hilfe;
class QtDateidialog;

class Hauptform : public QMainWindow {
    Q_OBJECT
public:
    // `modul` holds Pfad, the sprites the room is drawn from and the current
    // file paths. `cdRaum` / `cdProgramm` replace the platform dialogs
    // (tests); nullptr gives the platform's file dialog.
    Hauptform(Modul& modul, Meldungen& meldungen, Punkteanzeige& punkte,
              Dateidialog* cdRaum = nullptr, Dateidialog* cdProgramm = nullptr,
              QWidget* eltern = nullptr);
    ~Hauptform() override;

    // The grid builder: empty room, robot on cell 380 facing up, window sized
    // to the grid and centred on the screen. Runs once, right after the first show.
    void RasterAufbauen();

    Raum& raum() { return raum_; }
    Raumfeld& feld() { return *feld_; }
    // Undo and redo of the room's edits.
    Raumverlauf& verlauf() { return verlauf_; }
    Raumbefehle& raumbefehle() { return befehle_; }
    Dateidialog& CDRaum() { return *cdRaum_; }
    Dateidialog& CDProgramm() { return *cdProgramm_; }
    // The checkable item "Editirmodus"; its data keeps the speed label's
    // text while edit mode is on.
    QAction* EditirmodusAktion() const { return editirmodus_; }

    void ShowCaption() { befehle_.ShowCaption(); }

    // The redraw after an item of "Bilder bearbeiten" (`nummer` in BildTabelle()).
    void BildBearbeitet(std::size_t nummer);

    // The options of "Umgebung" beyond the edit mode and the goal dialog,
    // as kept in the settings: "Weg anzeigen", "Ziel anzeigen", "Raumgröße".
    void SetzeWegAnzeigen(bool an);
    void SetzeZielAnzeigen(bool an);
    // 1, 2 or 3; a scale the screen cannot hold is refused (false).
    bool SetzeMassstab(int massstab);
    // The largest scale that fits on the window's screen.
    int GroessterMassstab() const;
    // The program's file dialog opens in `ordner` next time (a task's folder).
    void ProgrammordnerVorschlagen(const QString& ordner);
    // The line under the room that names the goal, while "Ziel anzeigen"
    // is on; redrawn with the room (after the goal dialog too).
    void ZielzeileAktualisieren();

    // The help window of "Hilfe" > "Allgemein" and "Index", made when first asked for.
    Hilfe& HilfeFenster();

signals:
    // "Editirmodus" clicked; the item's checked state has already changed.
    void EditirmodusGewaehlt(bool an);
    void ZielGewaehlt();
    void ProgrammNeuGewaehlt();
    void ProgrammLadenGewaehlt();
    void ProgrammSpeichernGewaehlt();
    void ProgrammSpeichernAlsGewaehlt();
    // An item of "Bilder bearbeiten" was chosen (`nummer` in BildTabelle()):
    // whoever opens the sprite editor calls BildBearbeitet afterwards.
    void BildBearbeitenGewaehlt(std::size_t nummer);
    // The exit: the main window closes (close box or "Ende").
    void Schliesst();
    // "Hilfe" > "Aufgaben..." was chosen.
    void AufgabenGewaehlt();
    // A room file was loaded through "Raum" > "Laden" or a file named on
    // the command line (`datei` as the system keeps it, Windows-1252).
    void RaumGeladen(const std::string& datei);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void MenueBauen();
    // The items of "Umgebung" and "Hilfe" beyond the system's own.
    void AnsichtMenueBauen(QMenu* umgebung);
    void GroesseAnpassen();
    void ZielzeileSetzen();

    Raumfeld* feld_;
    Raum raum_;
    Raumverlauf verlauf_;
    QLabel* zielzeile_ = nullptr;
    std::unique_ptr<Dateidialog> eigenerRaumDialog_, eigenerProgrammDialog_;
    Dateidialog* cdRaum_;
    Dateidialog* cdProgramm_;
    QtDateidialog* eigenerProgrammQt_;
    Raumbefehle befehle_;
    QAction* editirmodus_ = nullptr;
    // The items of "Umgebung" that the room's options set when changed elsewhere.
    QAction* wegAnzeigen_ = nullptr;
    QAction* zielAnzeigen_ = nullptr;
    std::array<QAction*, 3> raumgroesse_{};  // 1x, 2x, 3x
    bool aufgebaut_ = false;
    std::unique_ptr<Hilfe> hilfe_;
};

} // namespace rudo
