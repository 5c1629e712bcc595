// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Rollbalken.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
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

bool Rollbalken::NurSchieber(QPaintEvent* ereignis) {
    // Fusion paints its groove alike along the bar, the slider over it and
    // the arrows in their own rectangles. The slider looks different only
    // under the mouse or while pressed.
    if (qstrcmp(style()->metaObject()->className(), "QFusionStyle") != 0) return false;
    if (isSliderDown() || underMouse() || QGuiApplication::mouseButtons() != Qt::NoButton) return false;
    QStyleOptionSlider option;
    initStyleOption(&option);
    for (auto pfeil : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        const QRect r = style()->subControlRect(QStyle::CC_ScrollBar, &option, pfeil, this);
        if (ereignis->region().intersects(r.adjusted(-2, -2, 2, 2))) return false;
    }
    QPainter painter(this);
    // The picture must be of the painter's own pixel format to come out the same.
    const QPaintDevice* geraet = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!geraet || geraet->devType() != QInternal::Image) return false;
    const QImage& ziel = *static_cast<const QImage*>(geraet);

    option.activeSubControls = QStyle::SC_None;
    option.subControls = QStyle::SC_ScrollBarGroove;
    if (rinne_.bild.isNull() || rinne_.rechteck != option.rect || rinne_.zustand != option.state ||
        rinne_.farben != option.palette.cacheKey() || rinne_.richtung != option.direction ||
        rinne_.bild.format() != ziel.format() || rinne_.bild.devicePixelRatio() != ziel.devicePixelRatio()) {
        const auto rinne = [&](Qt::GlobalColor grund) {
            QImage bild(option.rect.size() * ziel.devicePixelRatio(), ziel.format());
            bild.setDevicePixelRatio(ziel.devicePixelRatio());
            bild.fill(grund);
            QPainter p(&bild);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &p, this);
            return bild;
        };
        rinne_.bild = rinne(Qt::black);
        // A groove that lets anything through cannot stand for what lies under it.
        rinne_.deckend = rinne_.bild == rinne(Qt::white);
        // A groove that covers every pixel covers the bar: what lies behind
        // it (the text box's frame) need not be painted first.
        setAttribute(Qt::WA_OpaquePaintEvent, rinne_.deckend);
        rinne_.rechteck = option.rect;
        rinne_.zustand = option.state;
        rinne_.farben = option.palette.cacheKey();
        rinne_.richtung = option.direction;
        schieber_ = {};
    }
    if (!rinne_.deckend) return false;
    painter.drawImage(option.rect.topLeft(), rinne_.bild);
    painter.drawImage(Band(option), SchieberBild(option));
    return true;
}

QRect Rollbalken::Band(const QStyleOptionSlider& option) const {
    // The slider and the pixels by it that a style draws its edge on.
    const QRect s = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    const QRect band = orientation() == Qt::Vertical ? QRect(0, s.top() - 2, width(), s.height() + 4)
                                                     : QRect(s.left() - 2, 0, s.width() + 4, height());
    return band & option.rect;
}

const QImage& Rollbalken::SchieberBild(QStyleOptionSlider& option) {
    // Fusion draws the slider alike wherever it is: a slider of the same
    // size over the same groove pixels comes from the picture of the last.
    const QRect band = Band(option);
    const qreal dpr = rinne_.bild.devicePixelRatio();
    const auto teil = [&](const QRect& r) {
        return rinne_.bild.copy(QRect(r.topLeft() * dpr, r.size() * dpr));
    };
    if (schieber_.bild.isNull() || schieber_.band.size() != band.size() || teil(band) != teil(schieber_.band)) {
        schieber_.bild = teil(band);
        schieber_.bild.setDevicePixelRatio(dpr);
        QPainter p(&schieber_.bild);
        p.translate(-band.topLeft());
        option.subControls = QStyle::SC_ScrollBarSlider;
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &p, this);
    }
    schieber_.band = band;
    return schieber_.bild;
}

void Rollbalken::paintEvent(QPaintEvent* ereignis) {
    // A change of the value repaints where the slider was and is; the groove
    // there comes from its picture, and only the slider is painted anew.
    if (!NurSchieber(ereignis)) QScrollBar::paintEvent(ereignis);
    gemalt_ = Schieber();
    amRand_ = value() == minimum() || value() == maximum();
}

void Rollbalken::changeEvent(QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::EnabledChange:
        case QEvent::ActivationChange:
            // Measured anew at the next move of the slider.
            rinne_ = {};
            schieber_ = {};
            setAttribute(Qt::WA_OpaquePaintEvent, false);
            break;
        default:
            break;
    }
    QScrollBar::changeEvent(ereignis);
}

} // namespace rudo
