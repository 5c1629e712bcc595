// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Value lookup: an operand is one non-negative numeral or one name.
#include <cmath>
#include <algorithm>
#include <cstdint>

#include "grund/Text1252.h"
#include "grund/Zahlen.h"
#include "language/Interpreter.h"

namespace rudo {

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The leading numeral: digits, an optional point with digits, an optional
// exponent (E or D, optional sign, at least one digit).
std::string Zahlanfang(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && IstZiffer(s[i])) ++i;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IstZiffer(s[i])) ++i;
    }
    if (i < s.size() && (s[i] == 'E' || s[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IstZiffer(s[j])) {
            while (j < s.size() && IstZiffer(s[j])) ++j;
            i = j;
        }
    }
    return s.substr(0, i);
}

// The short form of a double: 15 significant digits, no trailing zeros,
// exponent form from 1E+15 on ("2147483647.5", "1E+15",
// "1.23456789012346E+19"). Locale-independent.
std::string KurzForm(double wert) {
    std::string s = DezimalText(wert, 15);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

// True when a numeral that does not fit a double is too small rather than
// too large: its first non-zero digit stands below the units place once the
// exponent is applied. Such a value rounds to 0.
bool Unterlauf(const std::string& zahl) {
    const std::size_t e = zahl.find_first_of("ED");
    const std::string mantisse = zahl.substr(0, e);
    const std::size_t punkt = std::min(mantisse.find('.'), mantisse.size());
    const std::size_t ersteZiffer = mantisse.find_first_of("123456789");
    if (ersteZiffer == std::string::npos) return true;  // all zeros
    // Decimal exponent of the first non-zero digit, before the exponent part.
    int64_t stelle = ersteZiffer < punkt ? static_cast<int64_t>(punkt - ersteZiffer) - 1
                                         : -static_cast<int64_t>(ersteZiffer - punkt);
    if (e != std::string::npos) {
        std::size_t i = e + 1;
        const bool negativ = i < zahl.size() && zahl[i] == '-';
        if (i < zahl.size() && (zahl[i] == '+' || zahl[i] == '-')) ++i;
        int64_t exponent = 0;
        for (; i < zahl.size(); ++i) exponent = std::min<int64_t>(exponent * 10 + (zahl[i] - '0'), 1000000000);
        stelle += negativ ? -exponent : exponent;
    }
    return stelle < 0;
}

} // namespace

int32_t Interpreter::GetWert(std::string text, bool& fehler) {
    return GetOneWert(text, fehler);
}

int32_t Interpreter::GetOneWert(const std::string& text, bool& fehler) {
    std::string s;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        s.push_back(c);
    }

    if (!s.empty() && IstZiffer(s[0])) {
        std::string zahl = Zahlanfang(s);
        std::string lesbar = zahl;
        for (char& c : lesbar)
            if (c == 'D') c = 'E';
        double wert = 0;
        bool ausserhalb = false;
        if (!LeseDezimal(lesbar, wert, ausserhalb)) wert = 0;
        // A numeral beyond the double range (1E999) fails like any other
        // numeral that does not fit; its message names it as written.
        if (ausserhalb && Unterlauf(zahl)) {
            fehler = false;
            return 0;
        }
        const bool zuGross = ausserhalb || !std::isfinite(wert);
        if (!zuGross) {
            const double gerundet = RundeGerade(wert);
            if (gerundet >= -2147483648.0 && gerundet <= 2147483647.0) {
                fehler = false;
                return static_cast<int32_t>(gerundet);
            }
        }
        const std::string n = zuGross ? zahl : KurzForm(wert);
        meldungen_.Zeige("Die Zahl " + n +
                             " ist zu gross oder zu klein, um in einer Variable gespeichert werden zu können.",
                         "Fehler");
        fehler = true;
        return 0;
    }

    const Programmtabellen& t = *tab_;
    for (int i = 1; i <= std::min<int>(t.ReferenzAnzahl, MaxReferenzen); ++i) {
        if (t.ReferenzName[static_cast<std::size_t>(i)] != s) continue;
        const int16_t v = t.ReferenzVariable[static_cast<std::size_t>(i)];
        fehler = false;
        return (v >= 1 && v <= MaxVariablen) ? t.VariableWert[static_cast<std::size_t>(v)] : 0;
    }
    for (int i = 1; i <= std::min<int>(t.VariableAnzahl, MaxVariablen); ++i) {
        if (t.VariableName[static_cast<std::size_t>(i)] != s) continue;
        fehler = false;
        return t.VariableWert[static_cast<std::size_t>(i)];
    }
    // The text is 1252 bytes; the message is UTF-8.
    meldungen_.Zeige("Es wurde keine Variable oder Referenz mit dem Namen " + Utf8Aus1252(s) + " gefunden.",
                     "Fehler");
    fehler = true;
    return 0;
}

} // namespace rudo
