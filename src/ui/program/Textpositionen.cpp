// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Textpositionen.h"

#include <algorithm>
#include <utility>

#include "grund/Text1252.h"

namespace rudo {

namespace {

bool IstZeilenumbruch(char16_t z) {
    return z == u'\n' || z == u'\u2029' || z == u'\u2028';
}

// The character at `i`: how many UTF-16 units it takes and its bytes.
struct Zeichen {
    qsizetype einheiten = 1;
    int bytes = 1;
    char byte = 0;  // when bytes == 1
};

Zeichen Lies(const QString& text, qsizetype i, char ersatz) {
    Zeichen z;
    const char16_t c = text.at(i).unicode();
    if (IstZeilenumbruch(c) || c == u'\r') {
        z.bytes = 2;
        // A CR LF pair (only a '\n' text holds one) is one line break.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') z.einheiten = 2;
        return z;
    }
    if (c == ZeichenZeilenvorschub) {
        z.byte = '\n';
        return z;
    }
    char32_t codepunkt = c;
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        codepunkt = QChar::surrogateToUcs4(c, text.at(i + 1).unicode());
        z.einheiten = 2;
    }
    unsigned char b = 0;
    const bool imZeichensatz = !QChar::isSurrogate(codepunkt) && ZeichenNach1252(codepunkt, b);
    // The replacement must also not be a line break, or it would make a line.
    z.byte = imZeichensatz && b != '\r' && b != '\n' ? static_cast<char>(b) : ersatz;
    return z;
}

} // namespace

std::string ProgrammBytes(const QString& rohtext, char ersatz) {
    std::string aus;
    aus.reserve(static_cast<std::size_t>(rohtext.size()) + 16);
    for (qsizetype i = 0; i < rohtext.size();) {
        const Zeichen z = Lies(rohtext, i, ersatz);
        if (z.bytes == 2) aus += "\r\n";
        else aus += z.byte;
        i += z.einheiten;
    }
    return aus;
}

QString ProgrammAusBytes(const std::string& bytes) {
    QString aus;
    aus.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r') {
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            aus += u'\n';
        } else if (b == '\n') {
            aus += QChar(ZeichenZeilenvorschub);
        } else {
            const char32_t z = ZeichenAus1252(b);
            aus += QChar(static_cast<char16_t>(z));  // 1252 lies in the BMP
        }
    }
    return aus;
}

namespace {
constexpr qsizetype MarkenAbstand = 64;  // characters
} // namespace

Positionsindex::Positionsindex(QString rohtext) : text_(std::move(rohtext)) {
    marken_.push_back({0, 0});
    qsizetype naechste = MarkenAbstand;
    int64_t byte = 0;
    for (qsizetype i = 0; i < text_.size();) {
        // Marks only where a scan from the start stops between characters.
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
    // The last mark at or before the offset (the first is at 0).
    auto marke = std::upper_bound(marken_.begin(), marken_.end(), offset,
                                  [](int64_t o, const Stand& m) { return o < m.byte; });
    if (marke != marken_.begin()) --marke;
    return Weiter(*marke, offset);
}

int Positionsindex::Position(int64_t offset) const { return static_cast<int>(Suche(offset).zeichen); }

Dokumentauswahl Positionsindex::Auswahl(int64_t start, int64_t laenge) const {
    Dokumentauswahl a;
    const int64_t ende = start + std::max<int64_t>(laenge, 0);
    if (start < 0) {
        a.anker = a.position = Position(ende);
        return a;
    }
    // The end lies after the start, mostly in the same line: on from there.
    const Stand anfang = Suche(start);
    a.anker = static_cast<int>(anfang.zeichen);
    a.position = static_cast<int>(Weiter(anfang, ende).zeichen);
    return a;
}

} // namespace rudo
