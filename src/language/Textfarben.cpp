// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Textfarben.h"

#include "language/Schluesselwoerter.h"

namespace rudo {

namespace {

// Plain matching instead of regular expressions: a line is a few words, and
// every keystroke colours it again. Words match in ASCII without regard to
// case; blanks are spaces and tabs. Bytes above 127 are never part of a word.
using Pos = std::size_t;
constexpr Pos Keine = std::string_view::npos;

struct Treffer {
    Pos von = Keine, bis = Keine;
    explicit operator bool() const { return von != Keine; }
};

bool Blank(char c) { return c == ' ' || c == '\t'; }
bool Leerraum(char c) { return Blank(c) || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool Ziffer(char c) { return c >= '0' && c <= '9'; }
bool Wortzeichen(char c) { return Ziffer(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
char Gross(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

Pos NachBlanks(std::string_view s, Pos i) {
    while (i < s.size() && Blank(s[i])) ++i;
    return i;
}
bool NurBlanksAb(std::string_view s, Pos i) { return NachBlanks(s, i) == s.size(); }

// Where `wort` (capitals) ends if it stands at `i`; Keine if it does not.
Pos WortBei(std::string_view s, Pos i, const char* wort) {
    for (; *wort; ++wort, ++i)
        if (i >= s.size() || Gross(s[i]) != *wort) return Keine;
    return i;
}

// FUNCTION at the start of the line, followed by a space.
Treffer Kopf(std::string_view s) {
    const Pos a = NachBlanks(s, 0), e = WortBei(s, a, "FUNCTION");
    if (e == Keine || e >= s.size() || s[e] != ' ') return {};
    return {a, e};
}

// END FUNCTION (any blanks between, or none) alone on the line.
Treffer Ende(std::string_view s) {
    const Pos a = NachBlanks(s, 0);
    Pos e = WortBei(s, a, "END");
    if (e != Keine) e = WortBei(s, NachBlanks(s, e), "FUNCTION");
    if (e == Keine || !NurBlanksAb(s, e)) return {};
    return {a, e};
}

// A statement alone on the line.
Treffer Befehl(std::string_view s) {
    const Pos a = NachBlanks(s, 0);
    for (const char* wort : Roboterbefehle)
        if (const Pos e = WortBei(s, a, wort); e != Keine && NurBlanksAb(s, e)) return {a, e};
    return {};
}

// IF followed by spaces and something, or ELSE or END IF alone on the line.
Treffer Zweig(std::string_view s) {
    const Pos a = NachBlanks(s, 0);
    if (const Pos e = WortBei(s, a, "IF"); e != Keine) {
        Pos k = e;
        while (k < s.size() && s[k] == ' ') ++k;
        if (k > e && k < s.size() && !Leerraum(s[k])) return {a, e};
    }
    if (const Pos e = WortBei(s, a, "ELSE"); e != Keine && NurBlanksAb(s, e)) return {a, e};
    if (Pos e = WortBei(s, a, "END"); e != Keine) {
        e = WortBei(s, NachBlanks(s, e), "IF");
        if (e != Keine && NurBlanksAb(s, e)) return {a, e};
    }
    return {};
}

// Every number of the line, to `f`: digits, perhaps a point and more
// digits, with no letter, digit or _ right before or after it.
template <class F>
void Zahlen(std::string_view s, F&& f) {
    const Pos n = s.size();
    Pos i = 0;
    while (i < n) {
        if (!Ziffer(s[i]) || (i > 0 && Wortzeichen(s[i - 1]))) {
            ++i;
            continue;
        }
        Pos j = i;
        while (j < n && Ziffer(s[j])) ++j;
        Pos ende = Keine;
        if (j + 1 < n && s[j] == '.' && Ziffer(s[j + 1])) {
            Pos k = j + 1;
            while (k < n && Ziffer(s[k])) ++k;
            if (k == n || !Wortzeichen(s[k])) ende = k;
        }
        if (ende == Keine && (j == n || !Wortzeichen(s[j]))) ende = j;
        if (ende != Keine) f(Treffer{i, ende});
        i = ende != Keine ? ende : j;  // no number starts inside a run of digits
    }
}

// The line without its blanks is `marke` (capitals).
bool DichtGleich(std::string_view s, std::string_view marke) {
    Pos k = 0;
    for (char c : s) {
        if (Blank(c)) continue;
        if (k >= marke.size() || Gross(c) != marke[k]) return false;
        ++k;
    }
    return k == marke.size();
}

// The section after the line and, with `stellen`, its colours.
int Lies(std::string_view zeile, int vorher, std::vector<Farbstelle>* stellen) {
    // A ' or ` starts a comment that runs to the end of the line.
    const Pos kommentar = zeile.find_first_of("'`");
    const std::string_view code = zeile.substr(0, kommentar);

    auto faerbe = [&](Treffer t, Textfarbe farbe) {
        if (!t) return false;
        if (stellen && t.bis > t.von) stellen->push_back({t.von, t.bis, farbe});
        return true;
    };
    auto faerbeZeile = [&](Textfarbe farbe) {
        const Pos von = NachBlanks(code, 0);
        Pos bis = code.size();
        while (bis > von && Blank(code[bis - 1])) --bis;
        faerbe({von, bis}, farbe);
    };

    // A mark is coloured only where it takes effect (":START" before
    // ":VARIABLEN" stays plain), statements only where they are statements
    // (not as names in the declarations).
    int abschnitt = vorher >= Vorspann && vorher <= Hauptteil ? vorher : Vorspann;
    switch (abschnitt) {
    case Vorspann:
        if (DichtGleich(code, ":VARIABLEN")) {
            faerbeZeile(Textfarbe::Abschnitt);
            abschnitt = Deklarationen;
        } else if (faerbe(Kopf(code), Textfarbe::Abschnitt)) {
            abschnitt = Funktion;
        }
        break;
    case Deklarationen:
        if (DichtGleich(code, ":START")) {
            faerbeZeile(Textfarbe::Abschnitt);
            abschnitt = Hauptteil;
        }
        break;
    case Funktion:
        if (faerbe(Ende(code), Textfarbe::Abschnitt)) {
            abschnitt = Vorspann;
            break;
        }
        [[fallthrough]];
    default:
        // Statements and branches are only colour: the section stays.
        if (stellen && !faerbe(Befehl(code), Textfarbe::Befehl)) faerbe(Zweig(code), Textfarbe::Verzweigung);
        break;
    }
    if (stellen) {
        Zahlen(code, [&](Treffer t) { faerbe(t, Textfarbe::Zahl); });
        if (kommentar != Keine) faerbe({kommentar, zeile.size()}, Textfarbe::Kommentar);
    }
    return abschnitt;
}

} // namespace

Zeilenfarben Textfarben(std::string_view zeile, int vorher) {
    Zeilenfarben farben;
    farben.abschnitt = Lies(zeile, vorher, &farben.stellen);
    return farben;
}

int AbschnittNach(std::string_view zeile, int vorher) { return Lies(zeile, vorher, nullptr); }

} // namespace rudo
