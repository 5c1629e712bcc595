// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scroll bar that repaints on a change of its value only where the slider
// was and is, and not at all while the slider stays on the same pixels.
// A run moves the program text one line per step; a plain scroll bar would
// repaint all of itself each time (and its tall fills would wake Qt's pooled
// painting threads). What it shows is the same as a plain one's.
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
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
    void changeEvent(QEvent* ereignis) override;

private:
    QRect Schieber() const;
    // Paints the region from a picture of the groove and the slider over it;
    // false where the region is not only groove and slider.
    bool NurSchieber(QPaintEvent* ereignis);
    QRect Band(const QStyleOptionSlider& option) const;  // what the slider's paint covers
    const QImage& SchieberBild(QStyleOptionSlider& option);  // the band with the slider

    QRect gemalt_;  // the slider as last painted; empty when unknown
    bool amRand_ = false;  // the value at its minimum or maximum when painted
    // The groove as the style paints it without slider and arrows, and what
    // it was painted for.
    struct Rinne {
        QImage bild;
        QRect rechteck;
        QStyle::State zustand;
        qint64 farben = 0;
        Qt::LayoutDirection richtung = Qt::LeftToRight;
        bool deckend = false;  // paints every pixel of the bar itself
    };
    Rinne rinne_;
    // The band of the slider as last painted over the groove, and where.
    struct Schieberband {
        QImage bild;
        QRect band;
    };
    Schieberband schieber_;
};

} // namespace rudo
