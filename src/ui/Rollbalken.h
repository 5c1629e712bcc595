#pragma once
// A scroll bar that repaints on a change of its value only where the slider
// was and is, and not at all while the slider stays on the same pixels.
// A run moves the program text one line per step; a plain scroll bar would
// repaint all of itself each time (and its tall fills would wake Qt's pooled
// painting threads). What it shows is the same as a plain one's.
#include <QRect>
#include <QScrollBar>
#include <functional>

namespace rudo {

class Rollbalken : public QScrollBar {
public:
    explicit Rollbalken(Qt::Orientation richtung, QWidget* eltern = nullptr);

    // Called at every new value, also one set while the bar's signals are
    // blocked (as a text box sets it when it scrolls its cursor into view).
    std::function<void()> BeiNeuemWert;

protected:
    void sliderChange(SliderChange aenderung) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QRect Schieber() const;
    QRect gemalt_;  // the slider as last painted; empty when unknown
    bool amRand_ = false;  // the value at its minimum or maximum when painted
};

} // namespace rudo
