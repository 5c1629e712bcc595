// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "room/Raum.h"

#include <string>

#include "grund/Dateien.h"
#include "grund/Text1252.h"

namespace rudo {

namespace {
const std::string TitelFehler = "Fehler";

bool IstFeld(int index) { return index >= 0 && index < FeldAnzahl; }
} // namespace

bool Raum::RoboterVor() {
    Nachbar vorne = NachbarVorne(m.Roboter(), m.RoboterRichtung);
    // The edge stops the robot exactly like a wall.
    if (!vorne.vorhanden ||
        (vorne.art == Balken::LinksRechts ? m.LinksRechts : m.ObenUnten)[static_cast<std::size_t>(vorne.balken)]) {
        meldungen_.Zeige("Rudo ist gegen eine Wand gelaufen.", TitelFehler);
        return false;
    }
    const std::string& tag = m.Tag[static_cast<std::size_t>(GetIndex(vorne.feld, 20))];
    if (m.RoboterPunkte == 0 && tag == TagTuer1) {
        meldungen_.Zeige("Rudo braucht mindestens 1 Punkt, um diese Tür zu passieren.", TitelFehler);
        return false;
    }
    if (m.RoboterPunkte != 0 && tag == TagTuer2) {
        meldungen_.Zeige("Rudo darf keinen Punkt besitzen, um diese Tür zu passieren.", TitelFehler);
        return false;
    }
    int verlassen = m.RoboterFeld();
    m.RoboterX = vorne.feld.X;
    m.RoboterY = vorne.feld.Y;
    if (weg_.Aufzeichnen) weg_.Felder.push_back(static_cast<int16_t>(m.RoboterFeld()));
    ansicht_.FeldZeichnen(verlassen);
    ansicht_.FeldZeichnen(m.RoboterFeld());
    return true;
}

void Raum::RoboterDrehen(int16_t vierteldrehungen) {
    int richtung = m.RoboterRichtung + vierteldrehungen;
    if (richtung > 4) richtung -= 4;
    m.RoboterRichtung = static_cast<int16_t>(richtung);
    if (IstFeld(m.RoboterFeld())) ansicht_.FeldZeichnen(m.RoboterFeld());
}

bool Raum::RoboterNimmAuf() {
    int feld = m.RoboterFeld();
    if (!IstFeld(feld) || m.Tag[static_cast<std::size_t>(feld)] != TagPunkt || m.RoboterPunkte >= INT16_MAX) {
        meldungen_.Zeige("Rudo kann hier keinen Punkt aufsammeln, da hier kein Punkt ist.", TitelFehler);
        return false;
    }
    // The robot covers the cell, so it is not redrawn here.
    m.Tag[static_cast<std::size_t>(feld)].clear();
    ++m.RoboterPunkte;
    punkte_.SetzeLabel3(std::to_string(m.RoboterPunkte));
    return true;
}

// A cell whose tag is neither a point nor a door (the start marker "RUDO",
// any unknown text) counts as empty everywhere, so a point may be put there.
bool Raum::RoboterGibAb() {
    if (m.RoboterPunkte <= 0) {
        meldungen_.Zeige("Rudo hat im Moment keine Punkte zum ablegen.", TitelFehler);
        return false;
    }
    int feld = m.RoboterFeld();
    if (!IstFeld(feld)) return false;  // cannot happen: loading checks the robot
    std::string& tag = m.Tag[static_cast<std::size_t>(feld)];
    if (tag == TagPunkt) {
        meldungen_.Zeige("Rudo kann hier kein Punkt hinlegen, da hier bereits ein Punkt liegt.", TitelFehler);
        return false;
    }
    if (tag == TagTuer1 || tag == TagTuer2) {
        meldungen_.Zeige("Rudo kann in einer Tür keinen Punkt ablegen.", TitelFehler);
        return false;
    }
    tag = TagPunkt;
    --m.RoboterPunkte;
    punkte_.SetzeLabel3(std::to_string(m.RoboterPunkte));
    return true;
}

bool Raum::CheckZiel() {
    if (m.ZielOrtAktiv && !IsGleicherOrt(m.Roboter(), Ort{m.ZielX, m.ZielY})) return false;
    if (m.ZielPunkteAktiv && m.RoboterPunkte != m.ZielPunkte) return false;
    if (m.ZielRaumAktiv) {
        // Kept aside: a load that fails late has already replaced ZielRaumDatei
        // with the next room's own, and the message must name the file that failed.
        std::string datei = m.ZielRaumDatei;
        const std::string gefunden = FindeFolgeraum(datei, Raumordner);
        // The way so far belongs to the room the run started in, which the
        // stop puts back.
        WegBeenden();
        if (LoadRaum(gefunden)) {
            Raumordner = OrdnerDerDatei(gefunden);
            return false;
        }
        meldungen_.Zeige(
            "Das Ziel des aktuellen Raums wurde erreicht. Das Ziel wurde so definiert, das jetzt der Raum + \"" +
                Utf8Aus1252(datei) +
                "\" geladen werden sollte. Beim Laden dieses Raumes ist ein Fehler aufgetreten.",
            TitelFehler);
        return true;
    }
    meldungen_.Zeige("Rudo hat das Ziel ereicht!", "Hinweis");
    return true;
}

void Raum::AllesZeichnen() {
    for (int n = 0; n < FeldAnzahl; ++n) ansicht_.FeldZeichnen(n);
    for (int k = 0; k < BalkenAnzahl; ++k) ansicht_.BalkenZeichnen(Balken::LinksRechts, k);
    for (int k = 0; k < BalkenAnzahl; ++k) ansicht_.BalkenZeichnen(Balken::ObenUnten, k);
}

void Raum::WegBeginnen() {
    weg_.Felder.clear();
    if (IstFeld(m.RoboterFeld())) weg_.Felder.push_back(static_cast<int16_t>(m.RoboterFeld()));
    weg_.Aufzeichnen = true;
    ansicht_.WegZeichnen();
}

void Raum::WegBeenden() {
    if (!weg_.Aufzeichnen) return;
    weg_.Aufzeichnen = false;
    ansicht_.WegZeichnen();
}

void Raum::WegVerwerfen() {
    if (weg_.Felder.empty() && !weg_.Aufzeichnen) return;
    weg_ = Weg{};
    ansicht_.WegZeichnen();
}

std::string OrdnerDerDatei(const std::string& pfad) {
    if (pfad.empty()) return "";
    const std::size_t schnitt = pfad.rfind('/');
    return schnitt == std::string::npos ? std::string("./") : pfad.substr(0, schnitt + 1);
}

std::string FindeFolgeraum(const std::string& datei, const std::string& ordner) {
    if (ordner.empty() || datei.empty()) return datei;
    const std::string wieGespeichert = datei[0] == '/' ? datei : ordner + datei;
    if (DateiVorhanden(wieGespeichert)) return wieGespeichert;
    const std::size_t schnitt = datei.find_last_of("/\\");
    const std::string name = schnitt == std::string::npos ? datei : datei.substr(schnitt + 1);
    if (!name.empty() && DateiVorhanden(ordner + name)) return ordner + name;
    return wieGespeichert;
}

std::string PruefeZielEingabe(bool ortAktiv, bool punkteAktiv, bool raumAktiv, const std::string& datei,
                              const std::string& ordner) {
    if (!ortAktiv && !punkteAktiv)
        return "Es muß mindestens ein Ziel definiert werden (entweder Standort oder Punkte).";
    if (!raumAktiv) return "";
    if (datei.empty()) return "Sie müssen eine Datei angeben.";
    switch (NachsehenDatei(FindeFolgeraum(datei, ordner))) {
    case DateiStatus::Fehlt: return "Die angegebe Datei wurde nicht gefunden.";
    case DateiStatus::Ungueltig: return "Der Dateiname ist ungültig.";
    case DateiStatus::Vorhanden: break;
    }
    return "";
}

} // namespace rudo
