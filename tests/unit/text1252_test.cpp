// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "grund/Text1252.h"

namespace rudo {
namespace {

TEST(Text1252, Zeichentabelle) {
    const std::pair<unsigned char, char32_t> faelle[] = {
        {0x00, 0x0000}, {'A', 'A'},     {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
        {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018},
        {0x96, 0x2013}, {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0},
        {0xFC, 0x00FC}, {0xFF, 0x00FF},
    };
    for (const auto& [byte, zeichen] : faelle) {
        EXPECT_EQ(ZeichenAus1252(byte), zeichen) << int(byte);
        unsigned char zurueck = 0;
        EXPECT_TRUE(ZeichenNach1252(zeichen, zurueck));
        EXPECT_EQ(zurueck, byte);
    }
}

TEST(Text1252, JedesByteHinUndZurueck) {
    for (int b = 0; b < 256; ++b) {
        unsigned char zurueck = 0;
        ASSERT_TRUE(ZeichenNach1252(ZeichenAus1252(static_cast<unsigned char>(b)), zurueck)) << b;
        EXPECT_EQ(zurueck, b);
    }
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    bool darstellbar = false;
    EXPECT_EQ(Utf8Nach1252(Utf8Aus1252(alle), '?', &darstellbar), alle);
    EXPECT_TRUE(darstellbar);
}

TEST(Text1252, NichtDarstellbareZeichen) {
    // Code points 1252 has no byte for: C1 controls it uses otherwise, and beyond.
    for (char32_t z : {char32_t(0x80), char32_t(0x9E), char32_t(0x100), char32_t(0x20AD), char32_t(0x1F600)}) {
        unsigned char b = 7;
        EXPECT_FALSE(ZeichenNach1252(z, b)) << uint32_t(z);
    }
}

TEST(Text1252, Utf8Umwandlung) {
    EXPECT_EQ(Utf8Aus1252("T\xFC" "r1"), "T\xC3\xBC" "r1");
    EXPECT_EQ(Utf8Aus1252("\x80"), "\xE2\x82\xAC");

    struct Fall {
        std::string utf8;
        std::string bytes;
        bool alle;
    };
    const Fall faelle[] = {
        {"Tür1", "T\xFC" "r1", true},
        {"€ ‚ Ÿ", "\x80 \x82 \x9F", true},
        {"a😀b", "a?b", false},       // outside 1252
        {"Ā", "?", false},
        {"a\xFF" "b", "a?b", false},  // a bad byte
        {"\xC3", "?", false},         // cut sequence
        {"\xC0\xAF", "??", false},    // overlong, one per byte
        {"\xED\xA0\x80", "???", false},  // surrogate
        {"\xF4\x90\x80\x80", "????", false},  // above U+10FFFF
        {"", "", true},
    };
    for (const auto& f : faelle) {
        bool alle = !f.alle;
        EXPECT_EQ(Utf8Nach1252(f.utf8, '?', &alle), f.bytes) << f.utf8;
        EXPECT_EQ(alle, f.alle) << f.utf8;
    }
    EXPECT_EQ(Utf8Nach1252("x😀", '_'), "x_");
}

} // namespace
} // namespace rudo
