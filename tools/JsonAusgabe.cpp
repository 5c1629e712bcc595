// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonAusgabe.h"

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
    const Laufergebnis& e = p.lauf;
    j["erreicht"] = e.erreicht;
    j["schritte"] = e.schritte;
    Json meldungen = Json::array();
    for (const Meldung& m : e.meldungen) meldungen.push_back(MeldungJson(m));
    j["meldungen"] = std::move(meldungen);
    j["roboter"] = {{"x", e.ende.RoboterX},
                    {"y", e.ende.RoboterY},
                    {"richtung", e.ende.RoboterRichtung},
                    {"punkte", e.ende.RoboterPunkte}};
    return j;
}

} // namespace

std::string JsonDokument(const Klassenergebnis& klasse) {
    Json programme = Json::array();
    for (const Programmergebnis& p : klasse.programme) programme.push_back(ProgrammJson(p));
    const Json dokument{{"raum", AlsUtf8(klasse.raum)},
                        {"programme", std::move(programme)},
                        {"zusammenfassung",
                         {{"programme", klasse.anzahl()},
                          {"erreicht", klasse.erreicht},
                          {"nicht_erreicht", klasse.nichtErreicht()},
                          {"nicht_lesbar", klasse.nichtLesbar}}}};
    // Every text is UTF-8 already; should one not be, it is replaced rather
    // than ending the check.
    return dokument.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace rudo::pruefen
