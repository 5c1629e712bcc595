// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Letzterstand.h"

#include <array>
#include <utility>

#include "grund/Dateien.h"
#include "grund/Zahlen.h"
#include "editor/Programmdatei.h"
#include "room/Raum.h"

namespace rudo {

const std::string DateiForm = "Form.Dat";
const std::string DateiLast = "Last.Dat";
const std::string DateiLastRaum = "LastRaum.Dat";
const std::string DateiLastProgramm = "LastProgramm.Dat";

namespace {

// The 32-bit members in file order; the window state (16 bits) is line 7.
constexpr std::size_t ZeileWindowState = 6;
std::array<int32_t FensterPositionen::*, 10> Glieder32() {
    return {&FensterPositionen::HauptformLeft,       &FensterPositionen::HauptformTop,
            &FensterPositionen::ProgrammLeft,        &FensterPositionen::ProgrammTop,
            &FensterPositionen::ProgrammWidth,       &FensterPositionen::ProgrammHeight,
            &FensterPositionen::BedienungLeft,       &FensterPositionen::BedienungTop,
            &FensterPositionen::EditorBedienungLeft, &FensterPositionen::EditorBedienungTop};
}

// A last-state file that is there but was not read (too large, no plain
// file, not readable) is not replaced: its content was never shown, and
// writing the empty state over it would lose it.
bool Ueberschreibbar(const std::string& datei) {
    return NachsehenDatei(datei) == DateiStatus::Fehlt || DateiLesbar(datei);
}

bool SchreibeLetztenStand(const std::string& datei, const std::string& inhalt) {
    return Ueberschreibbar(datei) && SchreibeDateiSicher(datei, inhalt);
}

std::string Zeile(const std::string& wert) {
    if (wert.find('\r') != std::string::npos) return "\r\n";
    return wert + "\r\n";
}

} // namespace

bool LoadFormPositionen(const std::string& pfad, FensterPositionen& positionen) {
    const std::string datei = pfad + DateiForm;
    if (NachsehenDatei(datei) != DateiStatus::Vorhanden) return false;
    std::string inhalt;
    if (!LeseDatei(datei, inhalt)) return false;

    FensterPositionen neu;
    Zeilenleser leser(inhalt);
    const auto glieder = Glieder32();
    std::size_t naechstes32 = 0;
    for (std::size_t nr = 0; nr < 11; ++nr) {
        std::string zeile;
        if (!leser.Naechste(zeile)) zeile.clear();  // a missing line reads as 0
        if (nr == ZeileWindowState) {
            int16_t wert = 0;
            if (!LeseZahl16(zeile, wert) || wert < 0 || wert > 2) wert = 0;
            neu.ProgrammWindowState = wert;
        } else {
            int32_t wert = 0;
            if (!LeseZahl32(zeile, wert)) wert = 0;
            neu.*glieder[naechstes32++] = wert;
        }
    }
    positionen = neu;
    return true;
}

bool SaveFormPositionen(const std::string& pfad, const FensterPositionen& positionen) {
    std::string text;
    const auto glieder = Glieder32();
    std::size_t naechstes32 = 0;
    for (std::size_t nr = 0; nr < 11; ++nr) {
        const int64_t wert = nr == ZeileWindowState ? positionen.ProgrammWindowState
                                                    : positionen.*glieder[naechstes32++];
        text += ZahlText(wert) + "\r\n";
    }
    return SchreibeLetztenStand(pfad + DateiForm, text);
}

bool SaveLastDat(const std::string& pfad, const std::string& raumPfad,
                 const std::string& programmPfad, const std::string& speedText) {
    return SchreibeLetztenStand(pfad + DateiLast, Zeile(raumPfad) + Zeile(programmPfad) + Zeile(speedText));
}

LastStand LoadLastDat(const std::string& pfad) {
    LastStand stand;
    std::string inhalt;
    if (!LeseDatei(pfad + DateiLast, inhalt)) {
        stand.Geschwindigkeit = 0;  // as if every line were empty
        return stand;
    }
    Zeilenleser leser(inhalt);
    std::string zeile;
    if (!leser.Naechste(stand.RaumPfad)) stand.RaumPfad.clear();
    if (!leser.Naechste(stand.ProgrammPfad)) stand.ProgrammPfad.clear();
    int16_t speed = 0;
    if (leser.Naechste(zeile) && LeseZahl16(zeile, speed) && speed >= 0 && speed <= 100)
        stand.Geschwindigkeit = speed;
    return stand;
}

std::optional<int16_t> LastDatUebernehmen(Modul& modul) {
    LastStand letzter = LoadLastDat(modul.Pfad);
    modul.RaumDatei = std::move(letzter.RaumPfad);
    modul.ProgrammDatei = std::move(letzter.ProgrammPfad);
    return letzter.Geschwindigkeit;
}

bool SaveSitzung(const std::string& pfad, Sitzungsquelle& quelle) {
    if (Ueberschreibbar(pfad + DateiLastProgramm)) SaveProgramm(pfad + DateiLastProgramm, quelle.ProgrammText());
    const bool raum = Ueberschreibbar(pfad + DateiLastRaum) && quelle.AktuellerRaum().SaveRaum(pfad + DateiLastRaum);
    SaveLastDat(pfad, quelle.RaumDatei(), quelle.ProgrammDatei(), quelle.GeschwindigkeitText());
    return raum;
}

} // namespace rudo
