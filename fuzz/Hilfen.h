// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target needs: a scratch folder of the process's own and
// the input written into a file there.
#include <cstddef>
#include <cstdint>
#include <string>

namespace rudo::fuzz {

// The folder, ending in "/"; made on first use, removed at exit.
const std::string& Ordner();
// Writes the input to Ordner() + name and returns the full path.
std::string AlsDatei(const std::string& name, const uint8_t* daten, std::size_t groesse);

} // namespace rudo::fuzz
