// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program text box shows while a run holds its text: the lines in
// view, each drawn by its own text layout at the place the box gives it,
// with the run's selection in the box's selection colours. It lies over the
// box's viewport and takes no input; the box scrolls beneath it, and it
// moves its pixels along. A step repaints the line whose mark goes, the one
// whose mark comes and what scrolls in.
#include <QTextBlock>
#include <QWidget>

namespace rudo {

class Programmtextfeld;

class Laufansicht : public QWidget {
    Q_OBJECT
public:
    explicit Laufansicht(Programmtextfeld& feld);

    // Shows the selection from `anker` to `position` instead of the one
    // shown until now; both lines are repainted. The box has already
    // scrolled.
    void Markieren(int anker, int position);
    int Anker() const { return anker_; }
    int Position() const { return position_; }

    // Opens the view over the box's viewport, all of it drawn anew.
    void Oeffnen(int anker, int position);
    // The box's view moved: the pixels move along, what comes in is drawn.
    void Verschoben();
    // Everything is drawn anew (the text, its font or its colours changed).
    void Neu();

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    // The strip across the view of the line that holds `position`; empty
    // when the line is not in view.
    QRect Streifen(int position) const;
    void Merken();  // the place of the top line, for the next move

    Programmtextfeld& feld_;
    int anker_ = 0, position_ = 0;
    QTextBlock oben_;  // the box's top line, at `obenY_` down the view
    qreal obenY_ = 0;
    int waagrecht_ = 0;  // the horizontal scroll value
};

} // namespace rudo
