// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's PNG pictures where there is no libpng (the browser's
// WebAssembly build): 8-bit RGB, not interlaced, compressed with deflate's
// fixed codes and matches one pixel back or one row up, which is most of a
// room's picture.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "PngDatei.h"
#include "grund/Dateien.h"

namespace rudo::pruefen {

namespace {

// Turns a Rasterbild into the bytes of a PNG file and writes them out. PngBytes lays the pixels
// out as rows of bytes, Deflate packs them through Symbol and Treffer into a Bitstrom, and
// Abschnitt frames the result with its length and checksum. The Bitstrom fills each byte from its
// lowest bit up and moves it to the output once eight bits are in. Ende must come last and once,
// as it adds the unfinished byte without resetting it.
class Bitstrom {
public:
    // `anzahl` bits of `wert`, the lowest first (deflate's order for
    // everything but Huffman codes).
    void Bits(uint32_t wert, int anzahl) {
        for (int i = 0; i < anzahl; ++i) Bit((wert >> i) & 1u);
    }
    // A Huffman code of `laenge` bits, its highest bit first.
    void Code(uint32_t code, int laenge) {
        for (int i = laenge - 1; i >= 0; --i) Bit((code >> i) & 1u);
    }
    std::string Ende() {
        if (anzahl_ > 0) bytes_ += static_cast<char>(byte_);
        return bytes_;
    }

private:
    void Bit(uint32_t b) {
        byte_ = static_cast<uint8_t>(byte_ | (b << anzahl_));
        if (++anzahl_ == 8) {
            bytes_ += static_cast<char>(byte_);
            byte_ = 0;
            anzahl_ = 0;
        }
    }
    std::string bytes_;
    uint8_t byte_ = 0;
    int anzahl_ = 0;
};

// Literal or length symbol 0..287 in the fixed code.
void Symbol(Bitstrom& s, int v) {
    // The four ranges have codes of different lengths, so that no code is the start of another.
    // Literal 200 gives 0x190 + 56 = 0x1C8 in 9 bits.
    if (v < 144) s.Code(static_cast<uint32_t>(0x30 + v), 8);
    else if (v < 256) s.Code(static_cast<uint32_t>(0x190 + v - 144), 9);
    else if (v < 280) s.Code(static_cast<uint32_t>(v - 256), 7);
    else s.Code(static_cast<uint32_t>(0xC0 + v - 280), 8);
}

constexpr std::array<int, 29> LaengeBasis = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
                                             35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LaengeExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                                             3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> AbstandBasis = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129,
                                              193, 257, 385, 513, 769, 1025, 1537, 2049, 3073,
                                              4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> AbstandExtra = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                              6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Expects a length of 3 to 258 and a distance of 1 to 32768; below the smallest base the searches
// would run off the tables.
void Treffer(Bitstrom& s, int laenge, int abstand) {
    // Searching from the top gives length 258 its own symbol 285 without extra bits. Length 20
    // stops at base 19 (i = 12): symbol 269, then the remainder 1 in 2 bits.
    int i = 28;
    while (LaengeBasis[static_cast<std::size_t>(i)] > laenge) --i;
    Symbol(s, 257 + i);
    s.Bits(static_cast<uint32_t>(laenge - LaengeBasis[static_cast<std::size_t>(i)]), LaengeExtra[static_cast<std::size_t>(i)]);
    int d = 29;
    while (AbstandBasis[static_cast<std::size_t>(d)] > abstand) --d;
    // A distance code is a Huffman code too, so it goes highest bit first, while its extra bits go
    // lowest first.
    s.Code(static_cast<uint32_t>(d), 5);
    s.Bits(static_cast<uint32_t>(abstand - AbstandBasis[static_cast<std::size_t>(d)]), AbstandExtra[static_cast<std::size_t>(d)]);
}

// One final block with the fixed codes.
std::string Deflate(const std::vector<uint8_t>& daten, int zeile) {
    Bitstrom s;
    s.Bits(1, 1);  // final block
    s.Bits(1, 2);  // fixed Huffman codes
    const std::size_t n = daten.size();
    std::size_t i = 0;
    while (i < n) {
        int besteLaenge = 0, besterAbstand = 0;
        // 3 bytes back is the same colour channel one pixel to the left, `zeile` back the same
        // byte one row up. On equal lengths the 3 stays, which needs fewer extra bits than a long
        // row's distance.
        for (int abstand : {3, zeile}) {
            if (static_cast<std::size_t>(abstand) > i) continue;
            int l = 0;
            // A match may run past i into the bytes it produces itself: the unpacker copies byte
            // by byte, so one pixel can fill a whole run.
            while (l < 258 && i + static_cast<std::size_t>(l) < n &&
                   daten[i + static_cast<std::size_t>(l)] == daten[i + static_cast<std::size_t>(l) - static_cast<std::size_t>(abstand)])
                ++l;
            if (l > besteLaenge) {
                besteLaenge = l;
                besterAbstand = abstand;
            }
        }
        if (besteLaenge >= 3) {
            Treffer(s, besteLaenge, besterAbstand);
            i += static_cast<std::size_t>(besteLaenge);
        } else {
            Symbol(s, daten[i]);
            ++i;
        }
    }
    // The end-of-block symbol, needed even when there is no data.
    Symbol(s, 256);
    return s.Ende();
}

uint32_t Crc(const std::string& bytes) {
    static const std::array<uint32_t, 256> tabelle = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t k = 0; k < 256; ++k) {
            uint32_t c = k;
            for (int j = 0; j < 8; ++j) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[k] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) c = tabelle[(c ^ static_cast<uint8_t>(b)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Highest byte first, as PNG and the zlib checksum need it, whatever the machine's own byte order.
void Zahl32(std::string& aus, uint32_t v) {
    for (int i = 3; i >= 0; --i) aus += static_cast<char>((v >> (8 * i)) & 0xFFu);
}

// `art` must have at least four characters. The checksum covers the type and the content but not
// the length.
void Abschnitt(std::string& png, const char* art, const std::string& inhalt) {
    Zahl32(png, static_cast<uint32_t>(inhalt.size()));
    const std::string teil = std::string(art, 4) + inhalt;
    png += teil;
    Zahl32(png, Crc(teil));
}

} // namespace

std::string PngBytes(const Rasterbild& bild) {
    const int seite = Rasterbild::Seite, zeile = 1 + 3 * seite;
    std::vector<uint8_t> roh;
    roh.reserve(static_cast<std::size_t>(zeile * seite));
    for (int y = 0; y < seite; ++y) {
        roh.push_back(0);  // no filter
        for (int x = 0; x < seite; ++x) {
            const uint32_t p = bild.bei(x, y);
            roh.push_back(static_cast<uint8_t>(p >> 16));
            roh.push_back(static_cast<uint8_t>(p >> 8));
            roh.push_back(static_cast<uint8_t>(p));
        }
    }
    // Adler-32 over the uncompressed rows, filter bytes included; reducing at each step keeps both
    // sums below 65521, so b fits the upper 16 bits.
    uint32_t a = 1, b = 0;
    for (uint8_t v : roh) {
        a = (a + v) % 65521u;
        b = (b + a) % 65521u;
    }
    std::string zlib = "\x78\x01";
    zlib += Deflate(roh, zeile);
    Zahl32(zlib, (b << 16) | a);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string kopf;
    Zahl32(kopf, static_cast<uint32_t>(seite));
    Zahl32(kopf, static_cast<uint32_t>(seite));
    // The explicit length keeps the zero bytes, at the first of which a plain C string would end.
    kopf += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bit, RGB, deflate, no filter choice, no interlace
    Abschnitt(png, "IHDR", kopf);
    Abschnitt(png, "IDAT", zlib);
    Abschnitt(png, "IEND", "");
    return png;
}

bool SchreibePng(const std::string& pfad, const Rasterbild& bild) {
    return SchreibeDateiSicher(pfad, PngBytes(bild));
}

} // namespace rudo::pruefen
