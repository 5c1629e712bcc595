// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Text.h"

#include "grund/Dateien.h"
#include "grund/Text1252.h"

namespace rudo {

// Converts between Qt strings and Windows-1252 bytes. Whole names go through UTF-8, while
// QtZeichenweiseNach1252 works unit by unit to keep positions.
QString QtAus1252(const std::string& bytes) { return QtText(Utf8Aus1252(bytes)); }

bool QtNach1252(const QString& text, std::string& bytes) {
    return PfadAusSystemName(text.toStdString(), bytes);
}

std::string QtZeichenweiseNach1252(const QString& text, char ersatz) {
    // Every place starts as the substitute, so the loop writes just the units that convert.
    std::string bytes(std::size_t(text.size()), ersatz);
    for (qsizetype i = 0; i < text.size(); ++i) {
        unsigned char b = 0;
        if (ZeichenNach1252(text[i].unicode(), b)) bytes[std::size_t(i)] = static_cast<char>(b);
    }
    return bytes;
}

} // namespace rudo
