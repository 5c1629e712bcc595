// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Rahmen.h"

#include <QApplication>
#include <QPainter>
#include <QRegion>
#include <cmath>

namespace rudo {

namespace {
constexpr int Oben = 6;    // the line, below the top
constexpr int Einzug = 6;  // where the line breaks for the caption
constexpr int Luft = 4;    // the line's distance from the caption
} // namespace

Rahmen::Rahmen(QWidget* eltern) : QGroupBox(eltern) {
    // The frame's own font is its controls'; the caption takes the window's.
    setFont(QApplication::font());
}

void Rahmen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFont schrift = parentWidget() ? parentWidget()->font() : font();
    const QFontMetricsF metrik(schrift);
    // The caption's width in whole pixels (a half rounds down); the text
    // stands centred in it, so its glyphs may sit between two pixels.
    const qreal text = metrik.horizontalAdvance(title());
    const int breite = static_cast<int>(std::ceil(text - 0.5));
    const QRect titel(Einzug, 0, breite + 2 * Luft, static_cast<int>(std::ceil(metrik.height())));
    // The line goes round the caption, not through it.
    p.setClipRegion(title().isEmpty() ? QRegion(rect()) : QRegion(rect()).subtracted(QRegion(titel)));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, Oben, -1, -1));
    p.setClipping(false);
    p.setFont(schrift);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRectF(Einzug + Luft + (breite - text) / 2, 0, text, QFontMetrics(schrift).height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, title());
}

} // namespace rudo
