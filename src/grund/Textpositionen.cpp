// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "grund/Textpositionen.h"

#include <algorithm>

#include "grund/Text1252.h"

namespace rudo {

namespace {

bool IstHochSurrogat(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IstTiefSurrogat(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The character at `i`: how many UTF-16 units it takes and its bytes.
struct Zeichen {
    std::size_t einheiten = 1;
    int bytes = 1;
    char byte = 0;  // when bytes == 1
};

Zeichen Lies(const std::u16string& text, std::size_t i, char ersatz) {
    Zeichen z;
    const char16_t c = text[i];
    if (c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029') {
        z.bytes = 2;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') z.einheiten = 2;
        return z;
    }
    if (c == ZeichenZeilenvorschub) {
        z.byte = '\n';
        return z;
    }
    char32_t codepunkt = c;
    bool surrogat = IstHochSurrogat(c) || IstTiefSurrogat(c);
    if (IstHochSurrogat(c) && i + 1 < text.size() && IstTiefSurrogat(text[i + 1])) {
        codepunkt = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00);
        z.einheiten = 2;
        surrogat = false;
    }
    unsigned char b = 0;
    const bool imZeichensatz = !surrogat && ZeichenNach1252(codepunkt, b);
    // The replacement must also not be a line break, or it would make a line.
    z.byte = imZeichensatz && b != '\r' && b != '\n' ? static_cast<char>(b) : ersatz;
    return z;
}

constexpr std::size_t MarkenAbstand = 64;  // characters

} // namespace

std::string ProgrammBytes(const std::u16string& text, char ersatz) {
    std::string aus;
    aus.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size();) {
        const Zeichen z = Lies(text, i, ersatz);
        if (z.bytes == 2) aus += "\r\n";
        else aus += z.byte;
        i += z.einheiten;
    }
    return aus;
}

std::u16string ProgrammAusBytes(const std::string& bytes) {
    std::u16string aus;
    aus.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r') {
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            aus += u'\n';
        } else if (b == '\n') {
            aus += ZeichenZeilenvorschub;
        } else {
            aus += static_cast<char16_t>(ZeichenAus1252(b));  // 1252 lies in the BMP
        }
    }
    return aus;
}

Positionsindex::Positionsindex(std::u16string text) : text_(std::move(text)) {
    marken_.push_back({0, 0});
    std::size_t naechste = MarkenAbstand;
    int64_t byte = 0;
    for (std::size_t i = 0; i < text_.size();) {
        if (i >= naechste) {
            marken_.push_back({i, byte});
            naechste = i + MarkenAbstand;
        }
        const Zeichen z = Lies(text_, i, ZeichenOhne1252);
        byte += z.bytes;
        i += z.einheiten;
    }
}

Positionsindex::Stand Positionsindex::Weiter(Stand ab, int64_t offset) const {
    while (ab.zeichen < text_.size() && ab.byte < offset) {
        const Zeichen z = Lies(text_, ab.zeichen, ZeichenOhne1252);
        if (ab.byte + z.bytes > offset) break;  // inside a CR LF
        ab.byte += z.bytes;
        ab.zeichen += z.einheiten;
    }
    return ab;
}

Positionsindex::Stand Positionsindex::Suche(int64_t offset) const {
    auto marke = std::upper_bound(marken_.begin(), marken_.end(), offset,
                                  [](int64_t o, const Stand& m) { return o < m.byte; });
    if (marke != marken_.begin()) --marke;
    return Weiter(*marke, offset);
}

int32_t Positionsindex::Position(int64_t offset) const { return static_cast<int32_t>(Suche(offset).zeichen); }

Textauswahl Positionsindex::Auswahl(int64_t start, int64_t laenge) const {
    Textauswahl a;
    const int64_t ende = start + std::max<int64_t>(laenge, 0);
    if (start < 0) {
        a.anker = a.position = Position(ende);
        return a;
    }
    const Stand anfang = Suche(start);
    a.anker = static_cast<int32_t>(anfang.zeichen);
    a.position = static_cast<int32_t>(Weiter(anfang, ende).zeichen);
    return a;
}

} // namespace rudo
