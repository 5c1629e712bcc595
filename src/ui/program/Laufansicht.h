// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program text box shows while a run holds its text: the lines in
// view, each drawn by its own text layout at the place the box gives it,
// with the run's selection in the box's selection colours. It lies over the
// box's viewport and takes no input; the box scrolls beneath it, and it
// moves its pixels along. A repaint draws the line whose mark goes, the one
// whose mark comes and what scrolls in. It paints the view as it showed it
// last: during a timed run the repaint may wait for the next frame
// (Bildtakt), and what is painted meanwhile must fit the pixels beside it.
#include <QTextBlock>
#include <QTextCharFormat>
#include <QWidget>

#include "ui/common/Bildtakt.h"

namespace rudo {

class Programmtextfeld;

class Laufansicht : public QWidget, public Nachmaler {
    Q_OBJECT
public:
    explicit Laufansicht(Programmtextfeld& feld);

    // Selects from `anker` to `position` instead of the selection until
    // now; both lines are repainted. The box has already scrolled.
    void Markieren(int anker, int position);
    int Anker() const { return anker_; }
    int Position() const { return position_; }

    // The box's top line and the offset of the text as the view shows them.
    const QTextBlock& GezeigtOben() const { return oben_; }
    QPointF GezeigterVersatz() const { return versatz_; }

    // Opens the view over the box's viewport, all of it drawn anew.
    void Oeffnen(int anker, int position);
    // The box's view moved: the pixels move along, what comes in is drawn.
    void Verschoben();
    // Brings what it shows up to the box and the selection (Bildtakt).
    void Nachmalen() override;
    // Everything is drawn anew (the text, its font or its colours changed).
    void Neu();
    // The view goes; the lines it kept shaped are let go.
    void Schliessen();

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    // The strip across the view of the line that holds `position`; empty
    // when the line is not in view.
    QRect Streifen(int position) const;
    void Merken();  // what the view shows from now: the box's view as it is
    // The selection's format as the box gives its cursor's.
    QTextCharFormat Markenformat() const;
    // Every line keeps its shaped glyphs (true) or lets them go (false).
    void Vorhalten(bool an);

    Programmtextfeld& feld_;
    int anker_ = 0, position_ = 0;
    int gezeigtAnker_ = 0, gezeigtPosition_ = 0;  // the selection painted
    QTextBlock oben_;  // the box's top line as shown, its text at `versatz_`
    QPointF versatz_;
    int waagrecht_ = 0;  // the horizontal scroll value as shown
    qreal breiteste_ = 0;  // the width of the text as shown
    QTextCharFormat format_;
};

} // namespace rudo
