// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfen/Raumbild.h"

#include <stdexcept>
#include <vector>

namespace rudo::test {

namespace {
bool IstWandzeile(const std::string& z) {
    for (char c : z)
        if (c != ' ' && c != '-' && c != '_') return false;
    return true;
}
} // namespace

void Zeichne(Raummodell& raum, std::initializer_list<const char*> zeilen) {
    raum.LeererRaum();
    std::vector<std::string> z(zeilen.begin(), zeilen.end());
    int zellzeilen = 0;
    for (auto& s : z)
        if (!IstWandzeile(s)) ++zellzeilen;
    if (zellzeilen > 20) throw std::invalid_argument("more than 20 rows");
    int y = 20 - zellzeilen - 1;
    for (auto& s : z) {
        if (s.size() > 39) throw std::invalid_argument("row wider than 20 cells");
        if (IstWandzeile(s)) {
            if (y < 0 || y > 18) throw std::invalid_argument("wall line outside the room");
            for (std::size_t i = 0; i < s.size(); i += 2)
                if (s[i] == '-' || s[i] == '_') raum.LinksRechts[static_cast<std::size_t>(20 * y) + i / 2] = true;
            continue;
        }
        ++y;
        for (std::size_t i = 0; i < s.size(); ++i) {
            int x = static_cast<int>(i / 2);
            std::size_t feld = static_cast<std::size_t>(20 * y + x);
            if (i % 2 == 1) {
                if (s[i] == '|') raum.ObenUnten[static_cast<std::size_t>(19 * y + x)] = true;
                else if (s[i] != ' ') throw std::invalid_argument("bad separator");
                continue;
            }
            auto roboter = [&](int16_t r) {
                raum.RoboterX = x;
                raum.RoboterY = y;
                raum.RoboterRichtung = r;
            };
            switch (s[i]) {
            case '.': raum.Tag[feld] = ""; break;
            case 'P': raum.Tag[feld] = TagPunkt; break;
            case '1': raum.Tag[feld] = TagTuer1; break;
            case '2': raum.Tag[feld] = TagTuer2; break;
            case 'S': raum.Tag[feld] = TagRudo; break;
            case '^': roboter(1); break;
            case '>': roboter(2); break;
            case 'v': roboter(3); break;
            case '<': roboter(4); break;
            default: throw std::invalid_argument(std::string("bad cell '") + s[i] + "'");
            }
        }
    }
}

} // namespace rudo::test
