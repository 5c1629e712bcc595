// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Programmtabellen.h"

#include <algorithm>

namespace rudo {

namespace {
// The entries a counter reaches, never more than the table holds.
int Gespeichert(int16_t anzahl, int16_t max) {
    return std::clamp<int>(anzahl, 0, max);
}
} // namespace

void Programmtabellen::Zuruecksetzen() {
    FunktionAnzahl = 0;
    HauptteilZeilenAnzahl = 0;
    ArrayAnzahl = 0;
    VariableAnzahl = 0;
    ReferenzAnzahl = 0;
    AufrufTiefe = 0;
}

bool Programmtabellen::CheckName(const std::string& text, int16_t funktionP) const {
    if (funktionP != 0) {
        if (funktionP < 1 || funktionP > MaxFunktionen) return true;
        const auto f = static_cast<std::size_t>(funktionP);
        for (int p = 1; p <= Gespeichert(ParameterAnzahl[f], MaxParameter); ++p)
            if (ParameterName[f][static_cast<std::size_t>(p)] == text) return false;
        return true;
    }
    for (int i = 1; i <= Gespeichert(FunktionAnzahl, MaxFunktionen); ++i)
        if (FunktionName[static_cast<std::size_t>(i)] == text) return false;
    // ArrayAnzahl also counts the refused arrays beyond the 100 stored ones.
    for (int i = 1; i <= Gespeichert(ArrayAnzahl, MaxArrays); ++i)
        if (ArrayNamen[static_cast<std::size_t>(i)] == text) return false;
    for (int i = 1; i <= Gespeichert(VariableAnzahl, MaxVariablen); ++i)
        if (VariableName[static_cast<std::size_t>(i)] == text) return false;
    for (int i = 1; i <= Gespeichert(ReferenzAnzahl, MaxReferenzen); ++i)
        if (ReferenzName[static_cast<std::size_t>(i)] == text) return false;
    return true;
}

int16_t Programmtabellen::ExistVariable(const std::string& text) const {
    for (int i = 1; i <= Gespeichert(VariableAnzahl, MaxVariablen); ++i)
        if (VariableName[static_cast<std::size_t>(i)] == text) return static_cast<int16_t>(i);
    return 0;
}

} // namespace rudo
