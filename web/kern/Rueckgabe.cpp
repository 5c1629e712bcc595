// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rueckgabe.h"

#include <cstdint>

namespace rudo::seite {

namespace {
// Keeps the last result of each kind in these variables, so that the pointer handed out stays
// valid after the call returns.
std::string text_;
std::vector<int32_t> zahlen_;
std::vector<std::string> texte_;
std::vector<int32_t> adressen_;

int32_t Adresse(const void* p) { return static_cast<int32_t>(reinterpret_cast<uintptr_t>(p)); }
} // namespace

const char* Rueckgabe(std::string text) {
    text_ = std::move(text);
    return text_.c_str();
}

const int32_t* Rueckgabe(const std::vector<int32_t>& zahlen) {
    // The count comes first, as a bare pointer carries no length: {7, 9} becomes 2, 7, 9.
    zahlen_.assign(1, static_cast<int32_t>(zahlen.size()));
    zahlen_.insert(zahlen_.end(), zahlen.begin(), zahlen.end());
    return zahlen_.data();
}

const int32_t* Rueckgabe(std::vector<std::string> texte) {
    texte_ = std::move(texte);
    // Addresses are taken only after the move, since a short text's characters can lie inside the
    // string object itself.
    adressen_.assign(1, static_cast<int32_t>(texte_.size()));
    for (const std::string& t : texte_) adressen_.push_back(Adresse(t.c_str()));
    return adressen_.data();
}

} // namespace rudo::seite
