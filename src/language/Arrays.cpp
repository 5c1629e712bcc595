// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Array files: each declared array is a scratch file of ten-character
// fields in the application folder. Nothing reads them back.
#include <algorithm>
#include <fstream>
#include <limits>

#include "grund/Dateien.h"
#include "language/Interpreter.h"

namespace rudo {

namespace {

std::string DreiStellen(int16_t groesse) {
    std::string s = "000" + std::to_string(groesse);
    return s.substr(s.size() - 3);
}

// Opens for reading and writing without truncating; creates the file first
// when it is missing. Bytes beyond what is written later stay in place.
bool OeffneOhneKuerzen(const std::string& name, std::fstream& datei) {
    datei.open(name, std::ios::in | std::ios::out | std::ios::binary);
    if (datei.is_open()) return true;
    { std::ofstream neu(name, std::ios::out | std::ios::binary | std::ios::app); }
    datei.clear();
    datei.open(name, std::ios::in | std::ios::out | std::ios::binary);
    return datei.is_open();
}

} // namespace

std::string Interpreter::ArrayDatei(int32_t n) const {
    return pfad_ + "Array" + std::to_string(n) + ".tmp";
}

bool Interpreter::NewArray(const std::string& arrayName, int16_t dimensionen, int16_t dimension1,
                           int16_t dimension2, int16_t dimension3) {
    Programmtabellen& t = *tab_;
    // Every array line counts, also the refused ones; held at the 16-bit
    // limit so a flood of array lines cannot wrap the counter.
    if (t.ArrayAnzahl < std::numeric_limits<int16_t>::max()) ++t.ArrayAnzahl;
    const int16_t n = t.ArrayAnzahl;
    if (n > MaxArrays) return false;
    if (dimensionen < 1 || dimensionen > 3) return false;
    t.ArrayNamen[static_cast<std::size_t>(n)] = arrayName;

    const int16_t d[3] = {dimension1, dimension2, dimension3};
    std::string kopf = std::to_string(dimensionen);
    int64_t elemente = 1;
    for (int i = 0; i < dimensionen; ++i) {
        kopf += DreiStellen(d[i]);
        elemente *= std::max<int64_t>(d[i], 0) + 1;
    }

    std::fstream datei;
    // A file that cannot be written is not reported (the folder was tested
    // for writing at start-up); the result says so.
    if (!OeffneOhneKuerzen(SystemName(ArrayDatei(n)), datei)) return false;
    datei.seekp(0);
    datei.write(kopf.data(), static_cast<std::streamsize>(kopf.size()));
    // The fields are all "0000000000": written in large blocks, not ten
    // bytes at a time.
    static const std::string block(1 << 20, '0');
    int64_t rest = elemente * 10;
    while (rest > 0 && datei) {
        const int64_t stueck = std::min<int64_t>(rest, static_cast<int64_t>(block.size()));
        datei.write(block.data(), static_cast<std::streamsize>(stueck));
        rest -= stueck;
    }
    datei.close();
    return !datei.fail();
}

void Interpreter::KillTempFiles() {
    // Stops at the first missing number: files behind a gap stay.
    for (int32_t n = 1; n < std::numeric_limits<int32_t>::max(); ++n) {
        const std::string datei = ArrayDatei(n);
        if (NachsehenDatei(datei) != DateiStatus::Vorhanden) break;
        LoescheDatei(datei);
    }
    tab_->ArrayAnzahl = 0;
}

} // namespace rudo
