// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Datenordner.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <sys/types.h>

#include "app/Modul.h"
#include "grund/Dateien.h"

namespace rudo {

namespace {

namespace fs = std::filesystem;

std::string OhneSchraegstrich(std::string ordner) {
    while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
    return ordner;
}

bool Absolut(const std::string& pfad) { return !pfad.empty() && pfad[0] == '/'; }

} // namespace

Datenordner WaehleDatenordner(const std::string& programmOrdner, const std::string& xdgDataHome,
                              const std::string& home,
                              const std::function<bool(const std::string&)>& istOrdner) {
    const std::string ordner = OhneSchraegstrich(programmOrdner);
    const std::size_t schnitt = ordner.rfind('/');
    const bool inBin = schnitt != std::string::npos && ordner.compare(schnitt + 1, std::string::npos, "bin") == 0;
    const std::string vorlagen = inBin ? ordner.substr(0, schnitt) + "/share/rudo" : std::string();
    const bool installiert =
        inBin && (istOrdner ? istOrdner(vorlagen) : [&] {
            std::error_code ec;
            return fs::is_directory(vorlagen, ec);
        }());
    if (!installiert) return {ordner, ""};

    std::string daten;
    if (Absolut(xdgDataHome)) daten = OhneSchraegstrich(xdgDataHome);
    else if (Absolut(home)) daten = OhneSchraegstrich(home) + "/.local/share";
    else return {"", vorlagen};
    return {(daten == "/" ? "" : daten) + "/rudo", vorlagen};
}

bool LegeDatenordnerAn(const Datenordner& ordner) {
    if (!ordner.Installiert()) return true;
    if (ordner.Ordner.empty()) return false;
    // Each missing folder from the top down, made 0700 at once: no moment in
    // which another user could look in.
    std::string weg;
    std::size_t pos = 0;
    while (pos < ordner.Ordner.size()) {
        const std::size_t naechster = ordner.Ordner.find('/', pos + 1);
        weg = ordner.Ordner.substr(0, naechster);
        pos = naechster == std::string::npos ? ordner.Ordner.size() : naechster;
        if (::mkdir(weg.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    std::error_code ec;
    return fs::is_directory(ordner.Ordner, ec);
}

void KopiereStandardbilder(const Datenordner& ordner) {
    if (!ordner.Installiert() || ordner.Ordner.empty()) return;
    std::string ziel1252, quelle1252;
    if (!PfadAusSystemName(ordner.Ordner, ziel1252) || !PfadAusSystemName(ordner.Vorlagen, quelle1252))
        return;
    const std::string ziel = PfadAusVerzeichnis(ziel1252), quelle = PfadAusVerzeichnis(quelle1252);
    for (const BildEintrag& e : BildTabelle()) {
        if (NachsehenDatei(ziel + e.datei) != DateiStatus::Fehlt) continue;
        std::string inhalt;
        if (LeseDatei(quelle + e.datei, inhalt)) SchreibeDateiSicher(ziel + e.datei, inhalt);
    }
}

} // namespace rudo
