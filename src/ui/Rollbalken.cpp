#include "ui/Rollbalken.h"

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
    if (aenderung == SliderValueChange && BeiNeuemWert) BeiNeuemWert();
    const bool amRand = value() == minimum() || value() == maximum();
    // Anything but a new value, or a value that reaches or leaves an end
    // (a style may draw the arrows by it), repaints all of the bar.
    if (aenderung != SliderValueChange || gemalt_.isEmpty() || amRand != amRand_) {
        QScrollBar::sliderChange(aenderung);
        return;
    }
    const QRect neu = Schieber();
    if (neu == gemalt_) return;
    // A style draws the slider's edge a pixel beyond its rectangle.
    update(neu.united(gemalt_).adjusted(-2, -2, 2, 2));
    gemalt_ = neu;
}

void Rollbalken::paintEvent(QPaintEvent* ereignis) {
    QScrollBar::paintEvent(ereignis);
    gemalt_ = Schieber();
    amRand_ = value() == minimum() || value() == maximum();
}

} // namespace rudo
