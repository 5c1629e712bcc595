// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// What a call of the page's script gets back beyond one number: a text
// (UTF-8, ended by a 0 byte), numbers ([count, the numbers]) or texts
// ([count, the address of each text]). Each is held here until the next
// call of its kind; the script copies it at once (kernschnittstelle.js).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rudo::seite {

const char* Rueckgabe(std::string text);
const int32_t* Rueckgabe(const std::vector<int32_t>& zahlen);
const int32_t* Rueckgabe(std::vector<std::string> texte);

} // namespace rudo::seite
