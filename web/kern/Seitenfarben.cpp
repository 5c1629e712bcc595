// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the page's editor: the core's rule over the editor's
// lines, which the page's script only turns into marks.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

#include "grund/Textpositionen.h"
#include "grund/Text1252.h"
#include "language/Textfarben.h"

namespace {

using rudo::ZeichenOhne1252;

// One byte for every UTF-16 unit, so the core's positions are the editor's
// (an emoji is two units, and two bytes here); what Windows-1252 cannot
// hold is a byte that no rule reads.
std::string Bytes(const std::u16string& text, std::size_t von, std::size_t bis) {
    std::string bytes(bis - von, ZeichenOhne1252);
    for (std::size_t i = von; i < bis; ++i) {
        unsigned char b = 0;
        if (rudo::ZeichenNach1252(text[i], b)) bytes[i - von] = static_cast<char>(b);
    }
    return bytes;
}

// A copy the script keeps (the memory under a view moves when it grows).
template <class T>
emscripten::val Kopie(const std::vector<T>& werte) {
    return emscripten::val::global(sizeof(T) == 1 ? "Uint8Array" : "Int32Array")
        .new_(emscripten::typed_memory_view(werte.size(), werte.data()));
}

// The colours of one line standing in section `vorher`: the section after
// it, then start, end and colour (Textfarbe) of each range.
emscripten::val Textfarben(const std::u16string& zeile, int vorher) {
    const rudo::Zeilenfarben farben = rudo::Textfarben(Bytes(zeile, 0, zeile.size()), vorher);
    std::vector<int32_t> werte{farben.abschnitt};
    for (const rudo::Farbstelle& s : farben.stellen) {
        werte.push_back(static_cast<int32_t>(s.von));
        werte.push_back(static_cast<int32_t>(s.bis));
        werte.push_back(static_cast<int32_t>(s.farbe));
    }
    return Kopie(werte);
}

// The section after each line of the editor's text (lines end at '\n'),
// followed from the first.
emscripten::val Textabschnitte(const std::u16string& text) {
    std::vector<uint8_t> abschnitte;
    int vorher = -1;
    for (std::size_t von = 0;;) {
        std::size_t bis = text.find(u'\n', von);
        if (bis == std::u16string::npos) bis = text.size();
        vorher = rudo::AbschnittNach(Bytes(text, von, bis), vorher);
        abschnitte.push_back(static_cast<uint8_t>(vorher));
        if (bis == text.size()) break;
        von = bis + 1;
    }
    return Kopie(abschnitte);
}

} // namespace

EMSCRIPTEN_BINDINGS(rudo_seitenfarben) {
    emscripten::function("textfarben", &Textfarben);
    emscripten::function("textabschnitte", &Textabschnitte);
}
