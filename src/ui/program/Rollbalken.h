// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scroll bar that repaints on a change of its value only where the slider
// was and is, and not at all while the slider stays on the same pixels.
// A run moves the program text one line per step; a plain scroll bar would
// repaint all of itself each time. What it shows is the same as a plain one's.
// During a timed run its repaint waits for the frame (Bildtakt).
#include <QRect>
#include <QScrollBar>
#include <optional>

#include "ui/common/Bildtakt.h"

namespace rudo {

class Rollbalken : public QScrollBar, public Nachmaler {
public:
    explicit Rollbalken(Qt::Orientation richtung, QWidget* eltern = nullptr);

    void Nachmalen() override;

protected:
    void sliderChange(SliderChange aenderung) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QRect Schieber() const;

    QRect gemalt_;  // the slider as last painted; empty when unknown
    bool amRand_ = false;  // the value at its minimum or maximum when painted
    std::optional<SliderChange> ganz_;  // a change that repaints all of the bar
};

} // namespace rudo
