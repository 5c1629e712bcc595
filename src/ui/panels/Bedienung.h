// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The control panel "Bedienungsschaltfläche": run, stop, single step, manual
// control, the speed bar and the points the robot carries. It hosts the
// interpreter and drives its execution step with the timer `Ausführung`.
#include <QElapsedTimer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "app/Letzterstand.h"
#include "app/Modul.h"
#include "grund/Schnittstellen.h"
#include "language/Bedienfenster.h"
#include "language/Interpreter.h"
#include "grund/Taktraster.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;
class QShortcut;
class QToolButton;

namespace rudo {

class Bedienung : public QWidget, public Bedienfenster, public Punkteanzeige {
    Q_OBJECT
public:
    // `pfad` is the application folder (where LastRaum.Dat and the array
    // files live); the close handler records the panel's left and top edge
    // (twips) in `positionen.BedienungLeft/Top`.
    Bedienung(Meldungen& meldungen, FensterPositionen& positionen, std::string pfad,
              QWidget* eltern = nullptr);
    ~Bedienung() override;

    // The room is made with this panel as its points label, so the
    // interpreter joins once the room and the program text exist. `sitzung`
    // is what the session save before a run writes.
    void Verbinde(Raum& raum, Programmtext& programmtext, Sitzungsquelle& sitzung);
    Interpreter& interpreter() { return *interpreter_; }

    // The client area holds every control at its place; without window
    // decorations it is also the outer size.
    static constexpr int Breite = 248;
    static constexpr int Hoehe = 222;

    // "" while a close request comes from the user (refused); the system
    // sets "1" before it closes the panel. Opening clears it.
    std::string Tag;

    // Loading: Tag cleared, the panel centred on the screen and shown.
    void Oeffne();

    // Bedienfenster.
    void ZeigeModus(const Bedienfreigabe& freigabe) override;
    void SichereProgrammtext(const std::string& text) override;
    bool SaveSitzung() override;
    int32_t Geschwindigkeit() override;
    void SetzeLabel1(const std::string& text) override;
    void StarteTimer(int32_t millisekunden) override;
    void StoppeTimer() override;

    // Punkteanzeige: Label3.
    void SetzeLabel3(const std::string& text) override;

    QScrollBar* HScroll1() const { return hScroll1_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label3() const { return label3_; }
    // The run's ticks: a single-shot precise timer set for each tick anew
    // from the grid of the run's interval (Taktraster).
    QTimer* Ausfuehrung() const { return ausfuehrung_; }

signals:
    // What the shell connects: the main window's input (true = enabled), the
    // program text box's lock, and its copy for undoing changes while locked
    // (the bytes the run read).
    void HauptformFreigabe(bool an);
    void TextSperre(bool an);
    void TextGesichert(const std::string& text);
    // The run's timer started: what the run's end shows can be made ready.
    void TaktGestartet();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QPushButton* Knopf(const char* name, const QString& text, int x, int y);
    QToolButton* Pfeilknopf(const char* name, int richtung, int x, int y);
    // A click reaches the interpreter only once it has joined.
    void Klick(QAbstractButton* knopf, void (Interpreter::*aktion)());
    // A tick: one step, then the timer set for the next tick of the grid.
    void Takt();

    Meldungen& meldungen_;
    FensterPositionen& positionen_;
    std::string pfad_;
    Sitzungsquelle* sitzung_ = nullptr;
    std::unique_ptr<Interpreter> interpreter_;

    QToolButton* nachoben_;
    QToolButton* nachlinks_;
    QToolButton* nachrechts_;
    QToolButton* nachunten_;
    QPushButton* command_[8]{};
    // The keys of the buttons (Esc, F5, F6, F7, the arrows).
    std::vector<std::pair<QShortcut*, QAbstractButton*>> tasten_;
    QLabel* label2_;
    QLabel* label3_;
    QGroupBox* frame1_;
    QScrollBar* hScroll1_;
    QLabel* label1_;
    QTimer* ausfuehrung_;
    bool taktAn_ = false;  // between StarteTimer and StoppeTimer
    bool imTakt_ = false;
    Taktraster raster_;
    QElapsedTimer uhr_;
};

} // namespace rudo
