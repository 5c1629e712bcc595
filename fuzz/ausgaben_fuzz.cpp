// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's three outputs with hostile names and texts. The input is a
// program file's name, a next room's name and a program text, split at the
// first two NUL bytes. Three programs go through the text lines, the JSON
// document and the class report: the text under that name, a program that
// reaches the goal at once (whose next room, under the hostile name, fails
// to load and is named in the message), and a file that cannot be read.
// Any of these makes the target fail:
// - the text has other than one line per message (two for a parser error),
//   one result line per program and the summary, or a result line other
//   than those;
// - the JSON does not parse, or does not hold the names;
// - the report has an element, an attribute or a character reference that
//   the report does not make itself.
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Bericht.h"
#include "Ergebnis.h"
#include "Hilfen.h"
#include "JsonAusgabe.h"
#include "Pruefung.h"
#include "Textausgabe.h"
#include "grund/Text1252.h"

namespace {

using namespace rudo;
using namespace rudo::pruefen;

void Fehlschlag(const char* was, const std::string& wo) {
    std::fprintf(stderr, "%s\n----\n%s\n----\n", was, wo.substr(0, 4000).c_str());
    std::abort();
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) Fehlschlag("text without a final line break", text);
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return zeilen;
}

bool EndetMit(const std::string& s, const std::string& ende) {
    return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

// Every element and attribute the report makes.
const std::set<std::string> Elemente = {"!doctype", "html", "head", "meta", "title", "style", "body", "h1",
                                        "p", "ul", "li", "b", "table", "thead", "tbody", "tr", "th", "td",
                                        "br", "code", "div", "a", "img"};
const std::set<std::string> Attribute = {"lang", "charset", "class", "id", "href", "title",
                                         "alt", "width", "height", "src"};
const std::set<std::string> Referenzen = {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};

bool IstBuchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Reads the page as a browser's tokenizer would, as far as it matters here:
// tags with their attributes, quoted values, character references outside
// of <style>. Every input text is escaped, so each of these is the
// report's own.
void PruefeHtml(const std::string& html) {
    std::size_t i = 0;
    bool imStil = false;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '&' && !imStil) {
            const std::size_t ende = html.find(';', i);
            if (ende == std::string::npos || !Referenzen.count(html.substr(i, ende - i + 1)))
                Fehlschlag("a character reference the report does not make", html.substr(i, 40));
            i = ende + 1;
            continue;
        }
        if (c != '<') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        const bool schluss = j < html.size() && html[j] == '/';
        if (schluss) ++j;
        if (j >= html.size() || !(IstBuchstabe(html[j]) || html[j] == '!')) {
            if (!imStil) Fehlschlag("a bare '<' in the page", html.substr(i, 40));
            ++i;
            continue;
        }
        std::size_t k = j;
        while (k < html.size() && (IstBuchstabe(html[k]) || (html[k] >= '0' && html[k] <= '9') || html[k] == '!')) ++k;
        std::string name = html.substr(j, k - j);
        for (char& z : name) z = static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
        if (imStil && !(schluss && name == "style")) {
            ++i;
            continue;
        }
        if (!Elemente.count(name)) Fehlschlag("an element the report does not make", html.substr(i, 80));
        // The attributes up to the tag's end.
        while (k < html.size() && html[k] != '>') {
            if (html[k] == ' ' || html[k] == '\n' || html[k] == '/') {
                ++k;
                continue;
            }
            std::size_t a = k;
            while (k < html.size() && html[k] != '=' && html[k] != ' ' && html[k] != '>') ++k;
            const std::string attribut = html.substr(a, k - a);
            if (name != "!doctype" && !Attribute.count(attribut))
                Fehlschlag("an attribute the report does not make", html.substr(a, 80));
            if (k < html.size() && html[k] == '=') {
                ++k;
                if (k >= html.size() || html[k] != '"') Fehlschlag("an unquoted attribute value", html.substr(a, 80));
                const std::size_t zu = html.find('"', k + 1);
                if (zu == std::string::npos) Fehlschlag("an attribute value without its end", html.substr(a, 80));
                const std::string wert = html.substr(k + 1, zu - k - 1);
                if (wert.find('<') != std::string::npos || wert.find('>') != std::string::npos)
                    Fehlschlag("a raw '<' or '>' in an attribute value", wert);
                k = zu + 1;
            }
        }
        if (k >= html.size()) Fehlschlag("a tag without its end", html.substr(i, 80));
        if (name == "style") imStil = !schluss;
        i = k + 1;
    }
}

Raummodell Zielraum(const std::string& folgeraum) {
    Raummodell m;
    m.LeererRaum();
    // Reached after any step; the next room is the hostile name.
    m.ZielOrtAktiv = false;
    m.ZielPunkteAktiv = false;
    m.ZielRaumAktiv = true;
    m.ZielRaumDatei = folgeraum;
    return m;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    static std::ostringstream meldungen;
    static Pruefer pruefer(meldungen);
    static const bool bereit = (pruefer.SetzeRaumordner(rudo::fuzz::Ordner()), pruefer.Bereit());
    if (!bereit) std::abort();

    const std::string eingabe(reinterpret_cast<const char*>(daten), groesse);
    const std::size_t erste = eingabe.find('\0');
    const std::size_t zweite = erste == std::string::npos ? std::string::npos : eingabe.find('\0', erste + 1);
    const std::string name = eingabe.substr(0, erste);
    const std::string folgeraum = erste == std::string::npos ? std::string() : eingabe.substr(erste + 1, zweite - erste - 1);
    const std::string programm = zweite == std::string::npos ? std::string() : eingabe.substr(zweite + 1);

    const Raummodell start = Zielraum(folgeraum);
    const std::string texte[] = {programm, ":VARIABLEN\r\n:START\r\nLINKSDREHEN\r\n"};
    Klassenergebnis klasse;
    klasse.raum = name;
    std::ostringstream text;
    std::size_t erwarteteZeilen = 1;  // the summary
    for (const std::string& t : texte) {
        meldungen.str("");
        Laufergebnis lauf = pruefer.Pruefe(start, t, false);
        Programmergebnis p = AusDemLauf(name, lauf);
        text << meldungen.str();
        SchreibeErgebnis(text, p.name, "", p.erreicht);
        for (const Meldung& m : p.meldungen) erwarteteZeilen += m.mitStelle ? 2 : 1;
        ++erwarteteZeilen;
        klasse.Dazu(std::move(p));
    }
    Programmergebnis fehlt;
    fehlt.name = name;
    fehlt.grund = "nicht vorhanden";
    SchreibeErgebnis(text, fehlt.name, fehlt.grund, false);
    ++erwarteteZeilen;
    klasse.Dazu(std::move(fehlt));
    const Zaehlung& z = klasse.zaehlung;
    SchreibeZusammenfassung(text, z.anzahl, z.erreicht, z.nichtLesbar);

    // Text: one line for each thing, and a result line only where a result is.
    const std::vector<std::string> zeilen = Zeilen(text.str());
    if (zeilen.size() != erwarteteZeilen) Fehlschlag("a text line too many or too few", text.str());
    const std::string kopf = Einzeilig(name) + ": ";
    std::size_t ergebnisse = 0;
    for (const std::string& z : zeilen) {
        if (z == kopf + "Ziel erreicht" || z == kopf + "Ziel nicht erreicht" || z == kopf + "nicht lesbar (nicht vorhanden)")
            ++ergebnisse;
        else if (EndetMit(z, ": Ziel erreicht") || EndetMit(z, ": Ziel nicht erreicht"))
            Fehlschlag("a line that passes for a result", z);
    }
    if (ergebnisse != 3) Fehlschlag("not one result line per program", text.str());

    // JSON: parses, and names what it was given.
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(JsonDokument(klasse));
    } catch (const std::exception& e) {
        Fehlschlag("the JSON does not parse", e.what());
    }
    if (j.at("raum") != AlsUtf8(name)) Fehlschlag("the room's name changed in the JSON", name);
    if (j.at("programme").size() != 3) Fehlschlag("not three programs in the JSON", name);
    for (const auto& p : j.at("programme"))
        if (p.at("datei") != AlsUtf8(name)) Fehlschlag("a program's name changed in the JSON", name);

    PruefeHtml(BerichtHtml(klasse));
    return 0;
}
