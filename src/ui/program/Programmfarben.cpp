// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Programmfarben.h"

#include <QTextDocument>

#include "language/Textfarben.h"
#include "ui/common/Text.h"

namespace rudo {

namespace {

// Only the colour of the letters: no bold or italic, which would change the
// widths of the glyphs, and no background, which the selection must own.
QTextCharFormat Format(const QColor& farbe) {
    QTextCharFormat f;
    f.setForeground(farbe);
    return f;
}

} // namespace

QColor Programmfarben::Farbe(Art art) {
    switch (art) {
    case Art::Abschnitt: return QColor(0x1a, 0x3f, 0xc0);
    case Art::Befehl: return QColor(0x00, 0x80, 0x30);
    case Art::Verzweigung: return QColor(0xa0, 0x20, 0xb0);
    case Art::Kommentar: return QColor(0x70, 0x70, 0x70);  // 4.9:1 on white, as every colour here at least 4.5:1
    case Art::Zahl: break;
    }
    return QColor(0xc0, 0x50, 0x00);
}

Programmfarben::Programmfarben(QTextDocument* dokument)
    : QSyntaxHighlighter(dokument),
      abschnitt_(Format(Farbe(Art::Abschnitt))),
      befehl_(Format(Farbe(Art::Befehl))),
      verzweigung_(Format(Farbe(Art::Verzweigung))),
      kommentar_(Format(Farbe(Art::Kommentar))),
      zahl_(Format(Farbe(Art::Zahl))) {
    if (!dokument) return;
    // A document reports its changes, which the highlighter colours, only
    // once it has a layout.
    dokument->documentLayout();
    // A document that already holds text is coloured now, not at the
    // highlighter's first pass of the event loop.
    if (!dokument->isEmpty()) rehighlight();
}

void Programmfarben::highlightBlock(const QString& zeile) {
    // One byte for every character, so the core's positions are the block's.
    const Zeilenfarben farben = Textfarben(QtZeichenweiseNach1252(zeile), previousBlockState());
    for (const Farbstelle& s : farben.stellen) {
        const QTextCharFormat* f = &zahl_;
        switch (s.farbe) {
        case Textfarbe::Abschnitt: f = &abschnitt_; break;
        case Textfarbe::Befehl: f = &befehl_; break;
        case Textfarbe::Verzweigung: f = &verzweigung_; break;
        case Textfarbe::Kommentar: f = &kommentar_; break;
        case Textfarbe::Zahl: break;
        }
        setFormat(int(s.von), int(s.bis - s.von), *f);
    }
    setCurrentBlockState(farben.abschnitt);
}

} // namespace rudo
