// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Rollbalken.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace rudo {

Rollbalken::Rollbalken(Qt::Orientation richtung, QWidget* eltern) : QScrollBar(richtung, eltern) {}

QRect Rollbalken::Schieber() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void Rollbalken::sliderChange(SliderChange aenderung) {
    if (aenderung != SliderValueChange) ganz_ = aenderung;
    Bildtakt::Instanz().Melden(*this);
}

void Rollbalken::Nachmalen() {
    const bool amRand = value() == minimum() || value() == maximum();
    // Anything but a new value, or a value that reaches or leaves an end (a
    // style may draw the arrows by it), repaints all of the bar, as does a
    // slider under the mouse or pressed, which a style may light up.
    if (ganz_) {
        QScrollBar::sliderChange(*ganz_);
        ganz_.reset();
        return;
    }
    if (gemalt_.isEmpty() || amRand != amRand_ || isSliderDown() || underMouse()) {
        QScrollBar::sliderChange(SliderValueChange);
        return;
    }
    const QRect neu = Schieber();
    if (neu == gemalt_) return;
    // A style draws the slider's edge a pixel or two beyond its rectangle.
    update(neu.united(gemalt_).adjusted(-2, -2, 2, 2));
    gemalt_ = neu;
}

void Rollbalken::paintEvent(QPaintEvent* ereignis) {
    QScrollBar::paintEvent(ereignis);
    gemalt_ = Schieber();
    amRand_ = value() == minimum() || value() == maximum();
}

} // namespace rudo
