// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program text box (the desktop's text document, the page's code editor)
// and the program text as the parser sees it. A text box holds UTF-16 text
// and counts one position per line break ('\n', '\r' or CR LF, U+2028,
// U+2029) and one per UTF-16 unit of any other character (an emoji counts
// two); the parser reads Windows-1252 bytes, every line break the two bytes
// CR LF, and counts those bytes. This is the one mapping between the two.
#include <cstdint>
#include <string>
#include <vector>

namespace rudo {

// Stands for a character that Windows-1252 cannot hold, in the text given to
// the parser: a byte above 126 that is no line break, so the parser ignores
// it and no position after it moves.
constexpr char ZeichenOhne1252 = '\x7F';
// A line feed without carriage return (kept in a line by the program file
// reader) shows as this symbol, so the text box shows one line where the
// parser reads one; it turns back into the byte 10.
constexpr char16_t ZeichenZeilenvorschub = u'\u240A';

// The text box's text as bytes: line breaks CR LF, every other character one
// byte; characters that Windows-1252 cannot hold become `ersatz`
// (ZeichenOhne1252 for the parser, '?' for a file).
std::string ProgrammBytes(const std::u16string& text, char ersatz = ZeichenOhne1252);

// Bytes of a program file or the last state as text for the box: CR LF or a lone
// CR is a line break, a lone LF is ZeichenZeilenvorschub.
std::u16string ProgrammAusBytes(const std::string& bytes);

struct Textauswahl {
    int32_t anker = 0;
    int32_t position = 0;
};

// Byte offsets of ProgrammBytes(text) as text box positions, many times for
// one text (a run selects a line at every step): a mark every few dozen
// characters, a lookup goes on from the last mark before its offset.
class Positionsindex {
public:
    explicit Positionsindex(std::u16string text);
    // An offset inside a CR LF gives that line break's position; offsets
    // outside the text are clamped to it.
    int32_t Position(int64_t offset) const;
    // From `start`, `laenge` bytes; a negative start (the parser's "nothing
    // collected yet") selects nothing and puts the caret where the range
    // would end.
    Textauswahl Auswahl(int64_t start, int64_t laenge) const;
    const std::u16string& Text() const { return text_; }

private:
    struct Stand {
        std::size_t zeichen;
        int64_t byte;
    };
    Stand Suche(int64_t offset) const;
    Stand Weiter(Stand ab, int64_t offset) const;
    std::u16string text_;
    std::vector<Stand> marken_;
};

} // namespace rudo
