// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// LoadProgramm on any bytes; saving the text and loading it again gives the
// same text.
#include <cstdlib>

#include "Hilfen.h"
#include "editor/Programmdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    std::string text = "alt";
    if (!rudo::LoadProgramm(rudo::fuzz::AlsDatei("p.programm", daten, groesse), text)) std::abort();
    const std::string zweite = rudo::fuzz::Ordner() + "zwei.programm";
    if (!rudo::SaveProgramm(zweite, text)) std::abort();
    std::string wieder;
    if (!rudo::LoadProgramm(zweite, wieder)) std::abort();
    // A text that ends in CR LF gains nothing; one that ends in a lone CR
    // keeps it (the written break ends that line). Only empty first lines
    // are dropped, and those were dropped the first time.
    if (wieder != text) std::abort();
    return 0;
}
