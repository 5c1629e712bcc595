// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The goal dialog "Ziel definieren": target cell, number of points and the
// next room, read from and stored into the room model. Modal; created each
// time it is opened, so it always starts from the current goal.
#include <QDialog>
#include <string>

#include "grund/Schnittstellen.h"
#include "room/Raummodell.h"
#include "room/Zieleingabe.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace rudo {

// The 80 x 80 preview: the room at 4 x 4 pixels a cell, the goal cell black.
class Zielvorschau : public QWidget {
public:
    explicit Zielvorschau(QWidget* parent);
    void Setze(int spalte, int zeile);
protected:
    void paintEvent(QPaintEvent*) override;
private:
    int spalte_ = 0;
    int zeile_ = 0;
};

class ZielDefination : public QDialog {
    Q_OBJECT
public:
    // `commonDialog1` is the next-room file dialog (filter "RUDO-Raum (*.raum)",
    // default extension "raum"); messages go to `meldungen`.
    // `raumordner`: where the room's next room is looked for (Raum::Raumordner).
    ZielDefination(Raummodell& raum, Meldungen& meldungen, Dateidialog& commonDialog1,
                   QWidget* parent = nullptr, const std::string& raumordner = {});

    // The dialog's own client size; every control lies inside it.
    static constexpr int Breite = 314;
    static constexpr int Hoehe = 220;

    // "Durchsuchen", "OK", "Abbrechen".
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    void ZeigeOrt();
    void ZeigePunkte();

    Raummodell& raum_;
    Meldungen& meldungen_;
    Dateidialog& commonDialog1_;
    // The controls' values and OK's rules (a value outside a bar's range is
    // stored again unless the user moves that bar).
    Zieleingabe eingabe_;

    QGroupBox* frame1_;
    QCheckBox* check1_;
    Zielvorschau* picture1_;
    QScrollBar* vScroll1_;
    QScrollBar* hScroll1_;
    QLabel* label1_;
    QGroupBox* frame2_;
    QCheckBox* check2_;
    QLabel* label2_;
    QScrollBar* hScroll2_;
    QGroupBox* frame3_;
    QCheckBox* check3_;
    QLabel* label3_;
    QPushButton* command1_;
    QLineEdit* text1_;
    QPushButton* command2_;
    QPushButton* command3_;
};

} // namespace rudo
