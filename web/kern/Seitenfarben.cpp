// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the page's editor: the core's rule over the editor's
// lines, which the page's script only turns into marks.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Rueckgabe.h"
#include "grund/Textpositionen.h"
#include "grund/Text1252.h"
#include "language/Textfarben.h"

namespace {

using rudo::ZeichenOhne1252;

// One byte for every UTF-16 unit, so the core's positions are the editor's
// (an emoji is two units, and two bytes here); what Windows-1252 cannot
// hold is a byte that no rule reads.
std::string Bytes(const char16_t* text, std::size_t von, std::size_t bis) {
    std::string bytes(bis - von, ZeichenOhne1252);
    for (std::size_t i = von; i < bis; ++i) {
        unsigned char b = 0;
        if (rudo::ZeichenNach1252(text[i], b)) bytes[i - von] = static_cast<char>(b);
    }
    return bytes;
}

} // namespace

extern "C" {

// The colours of one line (UTF-16, `laenge` units) standing in section
// `vorher`: the section after it, then start, end and colour (Textfarbe)
// of each range.
EMSCRIPTEN_KEEPALIVE const int32_t* rudo_textfarben(const char16_t* zeile, int laenge, int vorher) {
    const rudo::Zeilenfarben farben =
        rudo::Textfarben(Bytes(zeile, 0, static_cast<std::size_t>(std::max(laenge, 0))), vorher);
    std::vector<int32_t> werte{farben.abschnitt};
    for (const rudo::Farbstelle& s : farben.stellen) {
        werte.push_back(static_cast<int32_t>(s.von));
        werte.push_back(static_cast<int32_t>(s.bis));
        werte.push_back(static_cast<int32_t>(s.farbe));
    }
    return rudo::seite::Rueckgabe(werte);
}

// The section after each line of the editor's text (UTF-16, `laenge`
// units; lines end at '\n'), followed from the first.
EMSCRIPTEN_KEEPALIVE const int32_t* rudo_textabschnitte(const char16_t* text, int laenge) {
    const std::size_t ende = static_cast<std::size_t>(std::max(laenge, 0));
    std::vector<int32_t> abschnitte;
    int vorher = -1;
    for (std::size_t von = 0;;) {
        std::size_t bis = von;
        while (bis < ende && text[bis] != u'\n') ++bis;
        vorher = rudo::AbschnittNach(Bytes(text, von, bis), vorher);
        abschnitte.push_back(vorher);
        if (bis == ende) break;
        von = bis + 1;
    }
    return rudo::seite::Rueckgabe(abschnitte);
}

} // extern "C"
