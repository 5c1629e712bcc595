// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace rudo::fuzz {

namespace {
struct Scratch {
    std::string pfad;
    Scratch() {
        std::string vorlage = (std::filesystem::temp_directory_path() / "rudo-fuzz-XXXXXX").string();
        if (!mkdtemp(vorlage.data())) std::abort();
        pfad = vorlage + "/";
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(pfad, ec);
    }
};
} // namespace

const std::string& Ordner() {
    static Scratch s;
    return s.pfad;
}

std::string AlsDatei(const std::string& name, const uint8_t* daten, std::size_t groesse) {
    const std::string pfad = Ordner() + name;
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) std::abort();
    if (groesse > 0 && std::fwrite(daten, 1, groesse, f) != groesse) std::abort();
    std::fclose(f);
    return pfad;
}

} // namespace rudo::fuzz
