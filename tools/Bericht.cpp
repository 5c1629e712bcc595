// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bericht.h"

#include "grund/Text1252.h"
#include "grund/Version.h"

namespace rudo::pruefen {

namespace {

std::string Base64(const std::string& bytes) {
    static const char* const Zeichen = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string aus;
    aus.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t rest = bytes.size() - i;
        uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest > 1) n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (rest > 2) n |= static_cast<unsigned char>(bytes[i + 2]);
        aus += Zeichen[(n >> 18) & 63];
        aus += Zeichen[(n >> 12) & 63];
        aus += rest > 1 ? Zeichen[(n >> 6) & 63] : '=';
        aus += rest > 2 ? Zeichen[n & 63] : '=';
    }
    return aus;
}

// A name or message for the page: as one line (a line break in a file name
// shows as \n), then escaped.
std::string Anzeige(const std::string& utf8) { return HtmlText(Einzeilig(utf8)); }

// The page's look on screen and on paper. A long name or message without a
// space wraps anywhere within its cell rather than widening the table. A
// picture is shown small; a click makes its cell the target, which shows it
// full size over the page, and "Schließen" goes back to the row.
const char* const Stil = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 1.5em; color: #111; background: #fff; }
h1 { font-size: 1.4em; margin: 0 0 .3em; }
.unter { color: #555; margin: 0 0 1em; }
.zusammenfassung { display: flex; gap: .8em; margin: 0 0 1.2em; padding: 0; list-style: none; }
.zusammenfassung li { border: 1px solid #bbb; border-radius: 4px; padding: .4em .8em; }
.zusammenfassung b { font-size: 1.3em; display: block; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 1px solid #bbb; padding: .35em .5em; text-align: left; vertical-align: top; }
td.name, td.meldungen { overflow-wrap: anywhere; }
th { background: #eee; }
td.schritte { text-align: right; }
td.name { font-family: "DejaVu Sans Mono", monospace; width: 25%; }
tr.erreicht td.ergebnis { background: #d8f0d8; }
tr.nicht-erreicht td.ergebnis { background: #f6dada; }
tr.nicht-lesbar td.ergebnis { background: #e4e4e4; }
ul.meldungen { margin: 0; padding-left: 1.1em; }
code { font-family: "DejaVu Sans Mono", monospace; background: #f3f3f3; white-space: pre-wrap; }
.bild img { width: 119px; height: 119px; display: block; border: 1px solid #999; }
.bild .schliessen { display: none; }
.bild:target { position: fixed; inset: 0; background: rgba(0, 0, 0, .7); z-index: 10;
  display: flex; flex-direction: column; align-items: center; justify-content: center; }
.bild:target img { width: 476px; height: 476px; image-rendering: pixelated; border: 0; }
.bild:target .schliessen { display: block; color: #fff; margin-top: .6em; font-size: 1.1em; }
@media print {
  body { margin: 0; font-size: 10pt; }
  .zusammenfassung li { border-color: #000; }
  th, td { border-color: #000; }
  th, tr.erreicht td.ergebnis, tr.nicht-erreicht td.ergebnis, tr.nicht-lesbar td.ergebnis { background: none; }
  tr { break-inside: avoid; }
  a { color: inherit; text-decoration: none; }
  .bild img, .bild:target img { width: 3cm; height: 3cm; }
  .bild:target { position: static; background: none; display: block; }
  .bild .schliessen, .bild:target .schliessen { display: none; }
}
)";

void Zeilen(std::string& html, const Programmergebnis& p, int nummer) {
    const std::string n = std::to_string(nummer);
    const std::string name = Anzeige(AlsUtf8(p.name));
    const bool lesbar = p.grund.empty();
    const char* klasse = !lesbar ? "nicht-lesbar" : p.erreicht ? "erreicht" : "nicht-erreicht";
    html += "<tr id=\"p" + n + "\" class=\"" + klasse + "\">\n<td class=\"name\">" + name + "</td>\n";
    html += "<td class=\"ergebnis\">";
    html += !lesbar ? "nicht lesbar (" + HtmlText(p.grund) + ")" : p.erreicht ? "Ziel erreicht" : "Ziel nicht erreicht";
    html += "</td>\n<td class=\"meldungen\">";
    if (lesbar && !p.meldungen.empty()) {
        html += "<ul class=\"meldungen\">";
        for (const Meldung& m : p.meldungen) {
            html += "<li><b>" + Anzeige(m.titel) + ":</b> " + Anzeige(m.text);
            if (m.mitStelle)
                html += "<br>Zeile " + std::to_string(m.stelle.zeile) + ", Zeichen " + std::to_string(m.stelle.von) +
                        "\u2013" + std::to_string(m.stelle.bis) + ": <code>" +
                        Anzeige(Utf8Aus1252(m.stelle.text)) + "</code>" + (m.stelle.gekuerzt ? " (gekürzt)" : "");
            html += "</li>";
        }
        html += "</ul>";
    }
    html += "</td>\n<td class=\"schritte\">" + (lesbar ? std::to_string(p.schritte) : std::string("\u2013")) +
            "</td>\n<td>";
    if (lesbar && !p.bild.empty())
        html += "<div class=\"bild\" id=\"bild" + n + "\"><a href=\"#bild" + n +
                "\" title=\"groß zeigen\"><img alt=\"Raum am Ende von " + name +
                "\" width=\"476\" height=\"476\" src=\"data:image/png;base64," + Base64(p.bild) +
                "\"></a><a class=\"schliessen\" href=\"#p" + n + "\">Schließen</a></div>";
    html += "</td>\n</tr>\n";
}

} // namespace

std::string HtmlText(const std::string& text) {
    std::string aus;
    aus.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"': aus += "&quot;"; break;
        case '\'': aus += "&#39;"; break;
        default: aus += c;
        }
    }
    return aus;
}

std::string BerichtHtml(const Klassenergebnis& k) {
    const std::string raum = Anzeige(AlsUtf8(k.raum));
    // The page is made in one piece: room for it from the start, so that a
    // class of thousands does not need it twice over while it grows.
    std::size_t schaetzung = 4096;
    for (const Programmergebnis& p : k.programme) {
        schaetzung += 1024 + p.bild.size() / 3 * 4 + 3 * p.name.size();
        for (const Meldung& m : p.meldungen) schaetzung += 64 + m.titel.size() + m.text.size() + 2 * m.stelle.text.size();
    }
    std::string html;
    html.reserve(schaetzung);
    html += "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>RUDO: " + raum +
            "</title>\n<style>" + Stil + "</style>\n</head>\n<body>\n";
    html += "<h1>RUDO: Ergebnisse im Raum " + raum + "</h1>\n";
    html += "<p class=\"unter\">geprüft mit rudo-pruefen " + std::string(RudoVersion) + "</p>\n";
    html += "<ul class=\"zusammenfassung\">\n";
    const Zaehlung& z = k.zaehlung;
    const std::pair<int, const char*> zahlen[] = {{z.anzahl, "Programme"},
                                                  {z.erreicht, "erreicht"},
                                                  {z.nichtErreicht(), "nicht erreicht"},
                                                  {z.nichtLesbar, "davon nicht lesbar"}};
    for (const auto& [zahl, text] : zahlen)
        html += "<li><b>" + std::to_string(zahl) + "</b>" + text + "</li>\n";
    html += "</ul>\n<table>\n<thead><tr><th>Programm</th><th>Ergebnis</th><th>Meldungen</th><th>Schritte</th>"
            "<th>Raum am Ende</th></tr></thead>\n<tbody>\n";
    int nummer = 0;
    for (const Programmergebnis& p : k.programme) Zeilen(html, p, ++nummer);
    html += "</tbody>\n</table>\n</body>\n</html>\n";
    return html;
}

} // namespace rudo::pruefen
