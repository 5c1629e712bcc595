// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "grund/Text1252.h"

namespace rudo {

namespace {
// 0x80..0x9F; the undefined bytes keep their own number (C1 controls).
constexpr char32_t Tabelle80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void HaengeUtf8An(std::string& aus, char32_t z) {
    if (z < 0x80) {
        aus += static_cast<char>(z);
    } else if (z < 0x800) {
        aus += static_cast<char>(0xC0 | (z >> 6));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        aus += static_cast<char>(0xE0 | (z >> 12));
        aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        aus += static_cast<char>(0xF0 | (z >> 18));
        aus += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    }
}

} // namespace

std::size_t DekodiereUtf8(const std::string& s, std::size_t pos, char32_t& z) {
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = b(pos);
    std::size_t laenge;
    char32_t minimum;
    if (c < 0x80) { z = c; return 1; }
    if (c >= 0xC2 && c <= 0xDF) { laenge = 2; z = c & 0x1Fu; minimum = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { laenge = 3; z = c & 0x0Fu; minimum = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { laenge = 4; z = c & 0x07u; minimum = 0x10000; }
    else return 0;
    if (s.size() - pos < laenge) return 0;
    for (std::size_t i = 1; i < laenge; ++i) {
        unsigned char f = b(pos + i);
        if ((f & 0xC0) != 0x80) return 0;
        z = (z << 6) | (f & 0x3Fu);
    }
    if (z < minimum || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return 0;
    return laenge;
}

char32_t ZeichenAus1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return Tabelle80[byte - 0x80];
    return byte;
}

bool ZeichenNach1252(char32_t zeichen, unsigned char& byte) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) {
        byte = static_cast<unsigned char>(zeichen);
        return true;
    }
    for (unsigned i = 0; i < 32; ++i) {
        if (Tabelle80[i] == zeichen) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::string Utf8Aus1252(const std::string& bytes) {
    std::string aus;
    aus.reserve(bytes.size());
    for (char c : bytes) HaengeUtf8An(aus, ZeichenAus1252(static_cast<unsigned char>(c)));
    return aus;
}

std::string Utf8Nach1252(const std::string& utf8, char ersatz, bool* alleDarstellbar) {
    std::string aus;
    aus.reserve(utf8.size());
    bool alle = true;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t z = 0;
        std::size_t laenge = DekodiereUtf8(utf8, pos, z);
        unsigned char byte = 0;
        if (laenge == 0) {
            aus += ersatz;  // one replacement per bad byte
            alle = false;
            ++pos;
            continue;
        }
        if (ZeichenNach1252(z, byte)) {
            aus += static_cast<char>(byte);
        } else {
            aus += ersatz;
            alle = false;
        }
        pos += laenge;
    }
    if (alleDarstellbar) *alleDarstellbar = alle;
    return aus;
}

} // namespace rudo
