// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The parser: one pass over the program text, character by character.
#include <algorithm>
#include <limits>

#include "language/Interpreter.h"

namespace rudo {

namespace {

enum class Zustand {
    Vorspann = 0,
    Funktionskopf = 1,
    Parameterliste = 2,
    Funktionsrumpf = 3,
    Variablenteil = 10,
    Referenzziel = 11,
    Dimensionsliste = 12,
    Hauptteil = 20,
};

const char* const MeldungStruktur = "Programmstruktur ungültig.";

bool IstBuchstabe(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IstZiffer(unsigned char c) { return c >= '0' && c <= '9'; }

// The decimal value of a string of digits, held at 101 once it passes 100,
// so no length of digits can overflow.
int32_t Groesse(const std::string& ziffern) {
    int32_t wert = 0;
    for (char c : ziffern) {
        wert = wert * 10 + (c - '0');
        if (wert > 100) return 101;
    }
    return wert;
}

} // namespace

void Interpreter::MarkiereText(int32_t startZeichen, int32_t endZeichen) {
    // A range whose start was never collected (startZeichen 0) selects
    // nothing: the caret goes before the character at endZeichen, where the
    // fault was found. The selection never starts before the text.
    if (startZeichen < 1) {
        programmtext_.Auswahl(std::max<int32_t>(endZeichen - 1, 0), 0);
        return;
    }
    programmtext_.Auswahl(startZeichen - 1, std::max<int32_t>(endZeichen - startZeichen, 0));
}

bool Interpreter::Fehler(const std::string& meldung, int32_t startZeichen, int32_t endZeichen) {
    MarkiereText(startZeichen, endZeichen);
    meldungen_.Zeige(meldung, "Fehler");
    return false;
}

bool Interpreter::Auslesen() {
    Programmtabellen& t = *tab_;
    t.Zuruecksetzen();

    const std::string quelle = programmtext_.Text();
    // Positions are 32-bit; a text beyond that is read up to the limit.
    const int32_t laenge = static_cast<int32_t>(
        std::min<std::size_t>(quelle.size(), static_cast<std::size_t>(std::numeric_limits<int32_t>::max() - 1)));

    Zustand zustand = Zustand::Vorspann;
    std::string text;
    int32_t startZeichen = 0;
    int32_t endZeichen = 0;
    std::string arrayName;
    int32_t groessenAnzahl = 0;  // wider than the sizes: a list of any length is counted safely
    int16_t groesse[3] = {1, 1, 1};

    auto leeren = [&] {
        text.clear();
        startZeichen = 0;
    };
    auto anhaengen = [&](char c, int32_t position) {
        text.push_back(c);
        if (startZeichen == 0) startZeichen = position;
    };
    auto fehler = [&](const std::string& meldung) { return Fehler(meldung, startZeichen, endZeichen); };

    auto funktionDeklarieren = [&]() -> bool {
        ++t.FunktionAnzahl;
        if (t.FunktionAnzahl > MaxFunktionen)
            return fehler("Es können maximal nur 100 Funktionen erstellt werden.");
        const auto f = static_cast<std::size_t>(t.FunktionAnzahl);
        t.FunktionName[f] = text;
        t.ParameterAnzahl[f] = 0;
        t.FunktionZeilenAnzahl[f] = 0;
        return true;
    };
    auto parameterNehmen = [&]() -> bool {
        const int16_t f = t.FunktionAnzahl;
        if (text.empty()) return fehler(MeldungStruktur);
        if (!t.CheckName(text, f))
            return fehler("Der Name des Parameters wird bereits von einem anderen Parameter benutzt.");
        const auto fi = static_cast<std::size_t>(f);
        ++t.ParameterAnzahl[fi];
        if (t.ParameterAnzahl[fi] > MaxParameter)
            return fehler("Es können maximal nur 10 Parameter vordefiniert werden.");
        t.ParameterName[fi][static_cast<std::size_t>(t.ParameterAnzahl[fi])] = text;
        return true;
    };
    auto referenzDeklarieren = [&]() -> bool {
        if (!t.CheckName(text, 0))
            return fehler("Der Name der Referenz wird bereits von einer anderen Variable, Referenz, Array oder Funtion benutzt.");
        ++t.ReferenzAnzahl;
        if (t.ReferenzAnzahl > MaxReferenzen)
            return fehler("Es können maximal nur 100 Referenzen erstellt werden.");
        t.ReferenzName[static_cast<std::size_t>(t.ReferenzAnzahl)] = text;
        return true;
    };
    auto arrayOeffnen = [&]() -> bool {
        if (!t.CheckName(text, 0))
            return fehler("Der Name des Arrays wird bereits von einer anderen Variable, Referenz, Array oder Funtion benutzt.");
        arrayName = text;
        groessenAnzahl = 0;
        groesse[0] = groesse[1] = groesse[2] = 1;
        return true;
    };
    auto groesseNehmen = [&]() -> bool {
        if (text.empty()) return fehler(MeldungStruktur);
        const int32_t wert = Groesse(text);
        if (wert > 100) return fehler("Eine Dimension eines Arrays kann maximal nur bis 100 gehen.");
        if (groessenAnzahl < 4) ++groessenAnzahl;  // beyond 3 only "too many" matters
        if (groessenAnzahl <= 3) groesse[groessenAnzahl - 1] = static_cast<int16_t>(wert);
        return true;
    };
    auto rumpfZeileSpeichern = [&]() -> bool {
        const auto f = static_cast<std::size_t>(t.FunktionAnzahl);
        ++t.FunktionZeilenAnzahl[f];
        if (t.FunktionZeilenAnzahl[f] > MaxFunktionsZeilen)
            return fehler("Es können maximal nur 1000 Zeilen Code in einer Funktion stehen.");
        t.FunktionZeile[f][static_cast<std::size_t>(t.FunktionZeilenAnzahl[f])] = {text, startZeichen, endZeichen};
        return true;
    };
    auto variableDeklarieren = [&]() -> bool {
        if (!t.CheckName(text, 0))
            return fehler("Der Name der Variable wird bereits von einer anderen Variable, Referenz, Array oder Funtion benutzt.");
        ++t.VariableAnzahl;
        if (t.VariableAnzahl > MaxVariablen)
            return fehler("Es können maximal nur 100 Variablen deklariert werden.");
        t.VariableName[static_cast<std::size_t>(t.VariableAnzahl)] = text;
        t.VariableWert[static_cast<std::size_t>(t.VariableAnzahl)] = 0;
        return true;
    };
    auto hauptteilZeileSpeichern = [&]() -> bool {
        ++t.HauptteilZeilenAnzahl;
        if (t.HauptteilZeilenAnzahl > MaxHauptteilZeilen)
            return fehler("Es können maximal nur 1000 Zeilen Code in Haupteil stehen.");
        t.HauptteilZeile[static_cast<std::size_t>(t.HauptteilZeilenAnzahl)] = {text, startZeichen, endZeichen};
        return true;
    };

    auto zeilenende = [&]() -> bool {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (text.empty()) {
            startZeichen = 0;
            return true;
        }
        switch (zustand) {
        case Zustand::Vorspann:
            if (text == ":VARIABLEN") zustand = Zustand::Variablenteil;
            break;
        case Zustand::Funktionskopf:
            if (!funktionDeklarieren()) return false;
            zustand = Zustand::Funktionsrumpf;
            break;
        case Zustand::Parameterliste:
        case Zustand::Dimensionsliste:
            return true;  // the list goes on in the next line
        case Zustand::Funktionsrumpf:
            if (text == "END FUNCTION" || text == "ENDFUNCTION") zustand = Zustand::Vorspann;
            else if (!rumpfZeileSpeichern()) return false;
            break;
        case Zustand::Variablenteil:
            if (text[0] == ':') {
                if (text != ":START") return fehler(MeldungStruktur);
                zustand = Zustand::Hauptteil;
            } else if (!variableDeklarieren()) {
                return false;
            }
            break;
        case Zustand::Referenzziel: {
            const auto r = static_cast<std::size_t>(t.ReferenzAnzahl);
            t.ReferenzVariable[r] = t.ExistVariable(text);
            if (t.ReferenzVariable[r] == 0) return fehler("Die angegebene Variable wurde nicht gefunden.");
            zustand = Zustand::Variablenteil;
            break;
        }
        case Zustand::Hauptteil:
            if (!hauptteilZeileSpeichern()) return false;
            break;
        }
        leeren();
        return true;
    };

    auto sichtbar = [&](unsigned char c, int32_t position) -> bool {
        const char z = static_cast<char>(c);
        switch (zustand) {
        case Zustand::Vorspann:
        case Zustand::Funktionsrumpf:
        case Zustand::Referenzziel:
        case Zustand::Hauptteil:
            anhaengen(z, position);
            return true;
        case Zustand::Funktionskopf:
            if (c == '(') {
                if (!funktionDeklarieren()) return false;
                zustand = Zustand::Parameterliste;
                leeren();
            } else if (IstBuchstabe(c) || IstZiffer(c)) {
                anhaengen(z, position);
            }
            return true;
        case Zustand::Parameterliste:
            if (c == ',') {
                if (!parameterNehmen()) return false;
                leeren();
            } else if (c == ')') {
                if (!text.empty() && !parameterNehmen()) return false;
                zustand = Zustand::Funktionsrumpf;
                leeren();
            } else if (IstBuchstabe(c) || IstZiffer(c)) {
                anhaengen(z, position);
            }
            return true;
        case Zustand::Variablenteil:
            if (IstZiffer(c) && text.empty())
                return fehler("Variablennamen dürfen nicht mit einer Zahl beginnen.");
            if (c == '>') {
                if (!referenzDeklarieren()) return false;
                zustand = Zustand::Referenzziel;
                leeren();
            } else if (c == '(') {
                if (!arrayOeffnen()) return false;
                zustand = Zustand::Dimensionsliste;
                leeren();
            } else if (IstBuchstabe(c) || IstZiffer(c) || (c == ':' && text.empty())) {
                anhaengen(z, position);
            }
            return true;
        case Zustand::Dimensionsliste:
            if (c == ',') {
                if (!groesseNehmen()) return false;
                leeren();
            } else if (c == ')') {
                if (!groesseNehmen()) return false;
                if (groessenAnzahl > 3) return fehler("Ein Array kann maximal nur 3 Dimensionen haben.");
                NewArray(arrayName, static_cast<int16_t>(groessenAnzahl), groesse[0], groesse[1], groesse[2]);
                zustand = Zustand::Variablenteil;
                leeren();
            } else if (IstZiffer(c)) {
                anhaengen(z, position);
            }
            return true;
        }
        return true;
    };

    for (int32_t position = 1; position <= laenge; ++position) {
        unsigned char c = static_cast<unsigned char>(quelle[static_cast<std::size_t>(position - 1)]);
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        endZeichen = position;
        if (c == ' ') {
            if (zustand == Zustand::Vorspann) {
                if (text == "FUNCTION") {
                    zustand = Zustand::Funktionskopf;
                    leeren();
                }
            } else if (zustand == Zustand::Funktionsrumpf || zustand == Zustand::Hauptteil) {
                if (!text.empty() && text.back() != ' ' && text[0] != ':') text.push_back(' ');
            }
        } else if (c == '\r') {
            if (!zeilenende()) return false;
        } else if (c == '\'' || c == '`') {
            // The comment runs to the carriage return, which the loop then
            // steps over; the line ends at the comment character.
            while (position < laenge && quelle[static_cast<std::size_t>(position - 1)] != '\r') ++position;
            if (!zeilenende()) return false;
        } else if (c >= 33 && c <= 126) {
            if (!sichtbar(c, position)) return false;
        }
        // every other code is dropped
    }

    if (text.find_first_not_of(' ') != std::string::npos) {
        endZeichen = laenge + 1;
        if (!zeilenende()) return false;
    }
    return true;
}

} // namespace rudo
