// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translated program: 1-based tables of fixed limits filled by the parser
// and read by value lookup, statement execution and the execution step.
#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

namespace rudo {

struct CodeZeile {
    std::string Text;          // upper case, single blanks between words
    int32_t StartZeichen = 0;  // 1-based position of the first character
    int32_t EndZeichen = 0;    // position of the CR / comment char / length + 1
};

struct AufrufEintrag {
    int16_t Zeile = 0;     // next line of the function, 1-based
    int16_t Funktion = 0;  // index into the function table
};

constexpr int16_t MaxFunktionen = 100;
constexpr int16_t MaxParameter = 10;
constexpr int16_t MaxFunktionsZeilen = 1000;
constexpr int16_t MaxHauptteilZeilen = 1000;
constexpr int16_t MaxVariablen = 100;
constexpr int16_t MaxReferenzen = 100;
constexpr int16_t MaxArrays = 100;
constexpr int16_t MaxAufrufe = 100;

// A table indexed 1..N. Index 0 exists but is never used, so that the
// indices read exactly as the counters count. It holds only the entries up
// to the highest index written so far: an empty program costs nothing, a
// long one what it needs. An entry not yet written reads as T(); writing
// one beyond N is a fault of the caller (the counters stop at their limits).
template <typename T, std::size_t N>
class Tabelle1 {
public:
    T& operator[](std::size_t i) {
        assert(i <= N);
        if (i >= eintraege_.size()) eintraege_.resize(i + 1);
        return eintraege_[i];
    }
    const T& operator[](std::size_t i) const {
        assert(i <= N);
        static const T leer{};
        return i < eintraege_.size() ? eintraege_[i] : leer;
    }

private:
    std::vector<T> eintraege_;
};

struct Programmtabellen {
    Tabelle1<std::string, MaxFunktionen> FunktionName;
    Tabelle1<int16_t, MaxFunktionen> ParameterAnzahl;
    Tabelle1<Tabelle1<std::string, MaxParameter>, MaxFunktionen> ParameterName;
    Tabelle1<int16_t, MaxFunktionen> FunktionZeilenAnzahl;
    Tabelle1<Tabelle1<CodeZeile, MaxFunktionsZeilen>, MaxFunktionen> FunktionZeile;
    Tabelle1<CodeZeile, MaxHauptteilZeilen> HauptteilZeile;
    Tabelle1<std::string, MaxVariablen> VariableName;
    Tabelle1<int32_t, MaxVariablen> VariableWert;
    Tabelle1<std::string, MaxReferenzen> ReferenzName;
    Tabelle1<int16_t, MaxReferenzen> ReferenzVariable;
    Tabelle1<std::string, MaxArrays> ArrayNamen;
    Tabelle1<AufrufEintrag, MaxAufrufe> AufrufStapel;

    // A counter whose limit was exceeded stands one above it; the entry
    // beyond the limit is never stored.
    int16_t FunktionAnzahl = 0;
    int16_t HauptteilZeilenAnzahl = 0;
    int16_t VariableAnzahl = 0;
    int16_t ReferenzAnzahl = 0;
    int16_t ArrayAnzahl = 0;  // counts refused arrays too, may exceed 100
    int16_t AufrufTiefe = 0;

    // Counters to 0; the entries stay but are out of every reader's reach.
    void Zuruecksetzen();

    // True when `text` is free: with funktionP 0 among functions, arrays,
    // variables and references (in that order); else among the parameters
    // of function funktionP.
    bool CheckName(const std::string& text, int16_t funktionP) const;
    // Index of the first variable named `text`, 0 when none.
    int16_t ExistVariable(const std::string& text) const;
};

} // namespace rudo
