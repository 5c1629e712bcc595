// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The UI edge of the text conversions: the core keeps UTF-8 texts and
// Windows-1252 paths and tags; Qt wants QString.
#include <QString>
#include <string>

namespace rudo {

inline QString QtText(const std::string& utf8) { return QString::fromStdString(utf8); }
// A path or tag held as Windows-1252 bytes.
QString QtAus1252(const std::string& bytes);
// A name from Qt as Windows-1252 bytes; false when it holds a character that
// Windows-1252 cannot hold (`bytes` is then left alone).
bool QtNach1252(const QString& text, std::string& bytes);
// One Windows-1252 byte for every UTF-16 unit of `text`, so positions stay
// the same; what 1252 cannot hold (each half of a surrogate pair too)
// becomes `ersatz`.
std::string QtZeichenweiseNach1252(const QString& text, char ersatz = '?');

} // namespace rudo
