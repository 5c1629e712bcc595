// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one number reader and the one number writer of every file the
// system reads and writes (room files, Form.Dat, Last.Dat, the speed kept
// aside in edit mode).
#include <cstdint>
#include <string>

namespace rudo {

// Reads the number in `zeile`: blanks, tabs and line feeds are ignored
// wherever they stand; then an optional sign, digits, an optional decimal
// point with digits and an optional exponent (E or D, optional sign, digits),
// ending at the first character that does not fit; or "&H" + hexadecimal
// digits, "&O" + octal digits. No number at all reads as 0. The value is
// rounded to the nearest integer, halves to the even neighbour.
// Returns false when the result lies outside [min, max] (or is not finite);
// `wert` is then left alone.
bool LeseZahl(const std::string& zeile, int64_t min, int64_t max, int64_t& wert);
bool LeseZahl16(const std::string& zeile, int16_t& wert);
bool LeseZahl32(const std::string& zeile, int32_t& wert);

// " 19", " 0", "-3": one blank before a value >= 0, "-" before a negative.
std::string ZahlText(int64_t wert);

// Round half to even, as every conversion of the system does.
double RundeGerade(double wert);

// A decimal numeral made of digits, a point and an exponent ("1.25e-3"),
// read whole as the nearest double, whatever locale the process has set
// (the windows set the user's, where the decimal point may be a comma).
// False when `text` is not such a numeral as a whole. `ausserhalb` tells
// that the value lies beyond the double range: `wert` is then infinite
// (too large) or 0 or subnormal (too small).
bool LeseDezimal(const std::string& text, double& wert, bool& ausserhalb);

// printf's %.<stellen>g of `wert`, with a point whatever the locale.
std::string DezimalText(double wert, int stellen);

} // namespace rudo
