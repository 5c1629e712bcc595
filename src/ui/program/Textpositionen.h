// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one mapping between the program text box and the program text as the
// parser sees it. The parser reads Windows-1252 bytes, one byte per
// character, every line break the two bytes CR LF, and its positions count
// those bytes. The text box's document counts one position per line break and
// one per UTF-16 code unit of any other character (an emoji counts two).
//
// The document's raw text (QTextDocument::toRawText) is what these functions
// take: its line breaks are U+2029 (and U+2028 for Shift+Enter); '\n' is
// accepted as well.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace rudo {

// Stands for a character that Windows-1252 cannot hold, in the text given to
// the parser: a byte above 126 that is no line break, so the parser ignores
// it (as it ignores umlauts) and no position after it moves.
constexpr char ZeichenOhne1252 = '\x7F';

// In the text box a line feed without carriage return (kept in a line by the
// program file reader) shows as this symbol, so the box shows one line where
// the parser reads one line; it turns back into the byte 10.
constexpr char16_t ZeichenZeilenvorschub = u'\u240A';

// The box's raw text as bytes: line breaks CR LF, every other character one
// byte; characters that Windows-1252 cannot hold become `ersatz`
// (ZeichenOhne1252 for the parser, '?' for a file).
std::string ProgrammBytes(const QString& rohtext, char ersatz = ZeichenOhne1252);

// Bytes from a program file or the last state as text for the box: CR LF or a
// lone CR is a line break ('\n'), a lone LF is ZeichenZeilenvorschub.
QString ProgrammAusBytes(const std::string& bytes);

// A selection as document positions (anker .. position).
struct Dokumentauswahl {
    int anker = 0;
    int position = 0;
};

// The document positions of byte offsets in ProgrammBytes(rohtext), many
// times for one text (a run highlights a line each step): one pass over the
// text leaves a mark every few dozen characters, and a lookup scans on from
// the last mark before its offset instead of from the text's start.
class Positionsindex {
public:
    explicit Positionsindex(QString rohtext);
    // The document position of the 0-based byte offset `offset`. An offset
    // inside a CR LF gives the position of that line break; offsets outside
    // the text are clamped to it.
    int Position(int64_t offset) const;
    // Selection from byte offset `start`, `laenge` bytes long. A negative
    // start (the parser's "nothing collected yet") selects nothing and puts
    // the caret where the range would end.
    Dokumentauswahl Auswahl(int64_t start, int64_t laenge) const;

private:
    // A character index and the byte offset where that character starts.
    struct Stand {
        qsizetype zeichen;
        int64_t byte;
    };
    Stand Suche(int64_t offset) const;
    Stand Weiter(Stand ab, int64_t offset) const;
    QString text_;
    std::vector<Stand> marken_;  // ascending; the first is the text's start
};

} // namespace rudo
