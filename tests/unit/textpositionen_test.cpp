// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The mapping between a text box's positions (UTF-16, one per line break)
// and the parser's (Windows-1252 bytes, CR LF two), which the desktop's text
// box and the page's editor both go through.
#include <gtest/gtest.h>

#include "grund/Textpositionen.h"

namespace rudo {
namespace {

TEST(Textpositionen, BytesFuerDenParserUndDieDatei) {
    const std::u16string text = u"vor\n\u20AC\u2029\U0001F600x\r\nIF\u240A";
    EXPECT_EQ(ProgrammBytes(text), std::string("vor\r\n\x80\r\n\x7Fx\r\nIF\n"));
    EXPECT_EQ(ProgrammBytes(text, '?'), std::string("vor\r\n\x80\r\n?x\r\nIF\n"));
}

TEST(Textpositionen, BytesAlsText) {
    // CR LF and a lone CR break the line; a lone LF stays in it as its symbol.
    EXPECT_EQ(ProgrammAusBytes(std::string("a\r\nb\nc\rd\x80")), std::u16string(u"a\nb\u240Ac\nd\u20AC"));
}

TEST(Textpositionen, OffsetsAlsPositionen) {
    // "vor" CR LF (an emoji: two units, one byte) "x" CR LF "ende"
    const Positionsindex index(u"vor\n\U0001F600x\nende");
    struct Fall {
        int64_t offset;
        int32_t position;
    };
    const Fall faelle[] = {
        {0, 0}, {3, 3}, {4, 3},  // inside the CR LF: the line break's position
        {5, 4}, {6, 6},          // after the emoji two units on
        {7, 7}, {9, 8}, {13, 12},
        {99, 12},                // past the end: clamped
    };
    for (const Fall& f : faelle) EXPECT_EQ(index.Position(f.offset), f.position) << "offset " << f.offset;
}

TEST(Textpositionen, AuswahlUndNichtsGesammelt) {
    // Long enough for several marks, so a lookup starts from one of them.
    std::u16string text;
    for (int i = 0; i < 40; ++i) text += u"linksdrehen\n";
    const Positionsindex index(text);
    const Textauswahl zeile = index.Auswahl(13 * 20, 11);  // line 21
    EXPECT_EQ(zeile.anker, 12 * 20);
    EXPECT_EQ(zeile.position, 12 * 20 + 11);
    const Textauswahl nichts = index.Auswahl(-1, 14);
    EXPECT_EQ(nichts.anker, nichts.position);
    EXPECT_EQ(nichts.position, index.Position(13));
}

} // namespace
} // namespace rudo
