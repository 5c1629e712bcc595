// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfen/Fakes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace rudo::test {

TempOrdner::TempOrdner() {
    std::string vorlage = (std::filesystem::temp_directory_path() / "rudo-test-XXXXXX").string();
    if (!mkdtemp(vorlage.data())) throw std::runtime_error("mkdtemp failed");
    pfad_ = vorlage + "/";
}

TempOrdner::~TempOrdner() {
    std::error_code ec;
    std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(pfad_, ec);
}

std::string LeseAlles(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void SchreibeAlles(const std::string& pfad, const std::string& inhalt) {
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out << inhalt;
}

} // namespace rudo::test
