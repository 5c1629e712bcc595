// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonAusgabe.h"

#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "grund/Text1252.h"

namespace rudo::pruefen {

namespace {

using Json = nlohmann::ordered_json;

Json MeldungJson(const Meldung& m) {
    Json j{{"titel", m.titel}, {"text", m.text}};
    if (m.mitStelle) {
        j["zeile"] = m.stelle.zeile;
        j["von"] = m.stelle.von;
        j["bis"] = m.stelle.bis;
        j["markiert"] = Utf8Aus1252(m.stelle.text);
        if (m.stelle.gekuerzt) j["gekuerzt"] = true;
    }
    return j;
}

Json ProgrammJson(const Programmergebnis& p) {
    Json j{{"datei", AlsUtf8(p.name)}};
    if (!p.grund.empty()) {
        j["nicht_lesbar"] = p.grund;
        return j;
    }
    j["erreicht"] = p.erreicht;
    j["schritte"] = p.schritte;
    Json meldungen = Json::array();
    for (const Meldung& m : p.meldungen) meldungen.push_back(MeldungJson(m));
    j["meldungen"] = std::move(meldungen);
    j["roboter"] = {{"x", p.roboterX}, {"y", p.roboterY}, {"richtung", p.roboterRichtung}, {"punkte", p.roboterPunkte}};
    return j;
}

// A value as it stands inside the document, `tiefe` levels in: indented by
// two blanks a level, as a dump of the whole document would be. Every
// text is UTF-8 already; should one not be, it is replaced rather than
// ending the check.
std::string Eingerueckt(const Json& j, int tiefe) {
    const std::string text = j.dump(2, ' ', false, Json::error_handler_t::replace);
    const std::string einzug(static_cast<std::size_t>(2 * tiefe), ' ');
    std::string aus;
    for (char c : text) {
        aus += c;
        if (c == '\n') aus += einzug;
    }
    return aus;
}

} // namespace

JsonAusgabe::JsonAusgabe(std::ostream& aus, const std::string& raum) : aus_(aus) {
    aus_ << "{\n  \"raum\": " << Eingerueckt(Json(AlsUtf8(raum)), 1) << ",\n  \"programme\": [";
}

void JsonAusgabe::Programm(const Programmergebnis& p) {
    aus_ << (erstes_ ? "\n    " : ",\n    ") << Eingerueckt(ProgrammJson(p), 2);
    erstes_ = false;
}

void JsonAusgabe::Ende(const Zaehlung& z) {
    const Json zusammenfassung{{"programme", z.anzahl},
                               {"erreicht", z.erreicht},
                               {"nicht_erreicht", z.nichtErreicht()},
                               {"nicht_lesbar", z.nichtLesbar}};
    aus_ << (erstes_ ? "]" : "\n  ]") << ",\n  \"zusammenfassung\": " << Eingerueckt(zusammenfassung, 1) << "\n}\n";
}

std::string JsonDokument(const Klassenergebnis& klasse) {
    std::ostringstream aus;
    JsonAusgabe json(aus, klasse.raum);
    for (const Programmergebnis& p : klasse.programme) json.Programm(p);
    json.Ende(klasse.zaehlung);
    return aus.str();
}

} // namespace rudo::pruefen
