// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "grund/Zahlen.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace rudo {

namespace {

// The C locale for the calling thread while it lives: strtod and printf
// then read and write a point. The locale object is made once.
class CGebietsschema {
public:
    CGebietsschema() : alt_(uselocale(C())) {}
    ~CGebietsschema() { uselocale(alt_); }
    CGebietsschema(const CGebietsschema&) = delete;
    CGebietsschema& operator=(const CGebietsschema&) = delete;

private:
    static locale_t C() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }
    locale_t alt_;
};

bool IstLeer(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int HexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The value of "&H..." / "&O..." digits as a plain unsigned number;
// `zuGross` when it does not fit in 64 bits.
uint64_t LeseBasis(const std::string& s, std::size_t pos, unsigned basis, bool& zuGross) {
    uint64_t wert = 0;
    zuGross = false;
    for (; pos < s.size(); ++pos) {
        int ziffer = HexWert(s[pos]);
        if (ziffer < 0 || static_cast<unsigned>(ziffer) >= basis) break;
        if (wert > (std::numeric_limits<uint64_t>::max() - static_cast<unsigned>(ziffer)) / basis)
            zuGross = true;
        else
            wert = wert * basis + static_cast<unsigned>(ziffer);
    }
    return wert;
}

// Checks the rounded value against [min, max] and stores it.
bool Uebernimm(double gerundet, int64_t min, int64_t max, int64_t& wert) {
    // 2^63 is exactly representable; everything below it converts safely.
    constexpr double grenze = 9223372036854775808.0;
    if (!std::isfinite(gerundet) || gerundet >= grenze || gerundet < -grenze) return false;
    int64_t ganz = static_cast<int64_t>(gerundet);
    if (ganz < min || ganz > max) return false;
    wert = ganz;
    return true;
}

} // namespace

double RundeGerade(double wert) {
    if (!std::isfinite(wert)) return wert;
    double unten = std::floor(wert);
    double rest = wert - unten;
    if (rest > 0.5) return unten + 1.0;
    if (rest < 0.5) return unten;
    return std::fmod(unten, 2.0) == 0.0 ? unten : unten + 1.0;
}

bool LeseZahl(const std::string& zeile, int64_t min, int64_t max, int64_t& wert) {
    // Blanks, tabs and line feeds do not count wherever they stand.
    std::string s;
    s.reserve(zeile.size());
    for (char c : zeile)
        if (!IstLeer(c)) s += c;

    if (s.size() >= 2 && s[0] == '&') {
        unsigned basis = 0;
        if (s[1] == 'H' || s[1] == 'h') basis = 16;
        else if (s[1] == 'O' || s[1] == 'o') basis = 8;
        if (basis != 0) {
            bool zuGross = false;
            uint64_t u = LeseBasis(s, 2, basis, zuGross);
            if (zuGross || max < 0 || u > static_cast<uint64_t>(max)) return false;
            int64_t ganz = static_cast<int64_t>(u);
            if (ganz < min) return false;
            wert = ganz;
            return true;
        }
    }

    std::size_t pos = 0;
    bool negativ = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negativ = s[pos] == '-';
        ++pos;
    }
    // A plain integer of at most 15 digits, as every line of a room file
    // is: exact as a double, so the decimal conversion below would give this
    // very value. Read directly, it costs a room's start far less.
    {
        std::size_t ende = pos;
        int64_t ganz = 0;
        while (ende < s.size() && ende - pos < 15 && s[ende] >= '0' && s[ende] <= '9')
            ganz = ganz * 10 + (s[ende++] - '0');
        if (ende == s.size() && ende > pos) {
            if (negativ) ganz = -ganz;
            if (ganz < min || ganz > max) return false;
            wert = ganz;
            return true;
        }
    }
    std::string ziffern;  // integer and fraction digits together
    std::size_t ganzeZiffern = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ziffern += s[pos++];
    ganzeZiffern = ziffern.size();
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ziffern += s[pos++];
    }
    if (ziffern.empty()) return Uebernimm(0.0, min, max, wert);  // no number: 0

    // Exponent: E or D, an optional sign, digits; without digits it is not part
    // of the number. Saturated far beyond any double so that it never overflows.
    int64_t exponent = 0;
    if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
        std::size_t p = pos + 1;
        bool expNegativ = false;
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
            expNegativ = s[p] == '-';
            ++p;
        }
        if (p < s.size() && s[p] >= '0' && s[p] <= '9') {
            for (; p < s.size() && s[p] >= '0' && s[p] <= '9'; ++p)
                if (exponent < 1000000) exponent = exponent * 10 + (s[p] - '0');
            if (expNegativ) exponent = -exponent;
        }
    }

    std::size_t erste = ziffern.find_first_not_of('0');
    if (erste == std::string::npos) return Uebernimm(0.0, min, max, wert);
    std::size_t letzte = ziffern.find_last_not_of('0');
    // Decimal exponent of the first significant digit.
    int64_t stelle = static_cast<int64_t>(ganzeZiffern) - static_cast<int64_t>(erste) - 1 + exponent;
    if (stelle > 400) return false;                                  // far beyond any double
    if (stelle < -400) return Uebernimm(negativ ? -0.0 : 0.0, min, max, wert);  // rounds to 0

    std::string text;
    text.reserve(letzte - erste + 16);
    if (negativ) text += '-';
    text += ziffern[erste];
    if (letzte > erste) {
        text += '.';
        text.append(ziffern, erste + 1, letzte - erste);
    }
    text += 'e';
    text += std::to_string(stelle);
    double zahl = 0.0;
    bool ausserhalb = false;
    if (!LeseDezimal(text, zahl, ausserhalb)) return false;
    if (ausserhalb) {
        if (stelle > 0) return false;  // too large for a double (1E400)
        zahl = 0.0;                    // too small: rounds to 0
    }
    return Uebernimm(RundeGerade(zahl), min, max, wert);
}

bool LeseZahl16(const std::string& zeile, int16_t& wert) {
    int64_t w = 0;
    if (!LeseZahl(zeile, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), w))
        return false;
    wert = static_cast<int16_t>(w);
    return true;
}

bool LeseZahl32(const std::string& zeile, int32_t& wert) {
    int64_t w = 0;
    if (!LeseZahl(zeile, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), w))
        return false;
    wert = static_cast<int32_t>(w);
    return true;
}

bool LeseDezimal(const std::string& text, double& wert, bool& ausserhalb) {
    // Only the characters of a numeral: strtod would also take "inf", "nan",
    // hexadecimal forms and leading blanks.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            return false;
    if (text.empty()) return false;
    CGebietsschema c;
    char* ende = nullptr;
    errno = 0;
    const double zahl = std::strtod(text.c_str(), &ende);
    if (ende != text.c_str() + text.size()) return false;
    wert = zahl;
    ausserhalb = errno == ERANGE || std::isinf(zahl);
    return true;
}

std::string DezimalText(double wert, int stellen) {
    CGebietsschema c;
    char puffer[64];
    const int n = std::snprintf(puffer, sizeof puffer, "%.*g", stellen, wert);
    if (n < 0) return std::string();
    return std::string(puffer, static_cast<std::size_t>(std::min(n, static_cast<int>(sizeof puffer) - 1)));
}

std::string ZahlText(int64_t wert) {
    if (wert >= 0) return " " + std::to_string(wert);
    return std::to_string(wert);
}

} // namespace rudo
