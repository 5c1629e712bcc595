// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 bytes in and out. Files, tags, paths and program text are
// kept as the bytes read; only the UI edge converts to Unicode.
// The five bytes 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the C1 controls of the same number, so every byte string round-trips.
#include <cstdint>
#include <string>

namespace rudo {

// The Unicode code point of one Windows-1252 byte.
char32_t ZeichenAus1252(unsigned char byte);
// The byte of a code point; false when 1252 has no such character.
bool ZeichenNach1252(char32_t zeichen, unsigned char& byte);

// Decodes one well-formed UTF-8 sequence at `pos` (no overlong forms, no
// surrogates, nothing above U+10FFFF); returns its length, 0 when malformed.
std::size_t DekodiereUtf8(const std::string& s, std::size_t pos, char32_t& z);

// Whole strings: 1252 bytes to UTF-8, and UTF-8 to 1252 bytes.
std::string Utf8Aus1252(const std::string& bytes);
// Characters that 1252 cannot hold become `ersatz`; `alleDarstellbar`
// (if given) tells whether that happened. Invalid UTF-8 counts as such a
// character, one per bad byte.
std::string Utf8Nach1252(const std::string& utf8, char ersatz = '?',
                         bool* alleDarstellbar = nullptr);

} // namespace rudo
