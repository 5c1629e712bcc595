// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The goal dialog and the sprite editor on the page, and where on the room
// a click lies: the page shows the dialog's controls and the editor's cells
// and hands over the clicks; the rules are the core's (Zieleingabe, the
// sprite files, the picture's layout), as on the desktop.
#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rueckgabe.h"
#include "Seite.h"
#include "grund/Dateien.h"
#include "grund/Text1252.h"
#include "room/Raum.h"
#include "room/Zieleingabe.h"
#include "sprites/Bild.h"

namespace rudo::seite {

namespace {

struct Bearbeitung {
    explicit Bearbeitung(Seitenteile& t) : teile(t) {}
    Seitenteile& teile;
    std::optional<Zieleingabe> ziel;
    bool zielGespeichert = false;
};

std::unique_ptr<Bearbeitung> bearbeitung;

Bearbeitung* Jetzt() {
    Seitenteile* t = Teile();
    if (!t) return nullptr;
    if (!bearbeitung || &bearbeitung->teile != t) bearbeitung = std::make_unique<Bearbeitung>(*t);
    return bearbeitung.get();
}

// What lies under pixel (x, y) of the room's picture: [feld] for a cell,
// [balken: 0 LinksRechts, 1 ObenUnten, index] for a bar, [] for neither.
std::vector<int32_t> Treffer(int x, int y) {
    const Bildtreffer t = TrefferImBild(x, y);
    if (t.art == Bildtreffer::Art::Nichts) return {};
    if (t.art == Bildtreffer::Art::Feld) return {t.index};
    return {t.balken == Balken::LinksRechts ? 0 : 1, t.index};
}

// --- The goal dialog -----------------------------------------------------------

void ZielOeffnen() {
    Bearbeitung* b = Jetzt();
    if (!b) return;
    b->ziel.emplace(b->teile.raum.m, b->teile.raum.Raumordner);
    b->zielGespeichert = false;
}

bool ZielCheck(int n) {
    Bearbeitung* b = Jetzt();
    if (!b || !b->ziel) return false;
    return n == 1 ? b->ziel->Check1 : n == 2 ? b->ziel->Check2 : b->ziel->Check3;
}

void ZielSetzeCheck(int n, bool an) {
    Bearbeitung* b = Jetzt();
    if (!b || !b->ziel) return;
    (n == 1 ? b->ziel->Check1 : n == 2 ? b->ziel->Check2 : b->ziel->Check3) = an;
}

// 1 HScroll1 (column), 2 VScroll1 (row), 3 HScroll2 (points).
int ZielBalken(int n) {
    Bearbeitung* b = Jetzt();
    if (!b || !b->ziel) return 0;
    return n == 1 ? b->ziel->HScroll1() : n == 2 ? b->ziel->VScroll1() : b->ziel->HScroll2();
}

void ZielSetzeBalken(int n, int wert) {
    Bearbeitung* b = Jetzt();
    if (!b || !b->ziel) return;
    if (n == 1) b->ziel->SetzeHScroll1(wert);
    else if (n == 2) b->ziel->SetzeVScroll1(wert);
    else b->ziel->SetzeHScroll2(wert);
}

// 1 Label1, 2 Label2, 3 Text1 (UTF-8).
std::string ZielText(int n) {
    Bearbeitung* b = Jetzt();
    if (!b || !b->ziel) return "";
    if (n == 1) return b->ziel->Label1();
    if (n == 2) return b->ziel->Label2();
    return Utf8Aus1252(b->ziel->Text1());
}

// The preview's black square: [left, top], 4 x 4 pixels.
std::vector<int32_t> ZielVorschau() {
    Bearbeitung* b = Jetzt();
    if (!b || !b->ziel) return {};
    return {b->ziel->VorschauLinks(), b->ziel->VorschauOben()};
}

// The dialog closed, by OK or not: its file box no longer names a file.
void ZielSchliessen() {
    if (Bearbeitung* b = Jetzt()) b->ziel.reset();
}

// The files the goal names, as the page's file system has them (UTF-8):
// the next room the room's goal loads, and the file in the open dialog's
// Text1. The page keeps them as they are while another file is opened.
std::vector<std::string> ZielDateien() {
    std::vector<std::string> a;
    Bearbeitung* b = Jetzt();
    if (!b) return a;
    const Raum& raum = b->teile.raum;
    if (!raum.m.ZielRaumDatei.empty()) a.push_back(SystemName(FindeFolgeraum(raum.m.ZielRaumDatei, raum.Raumordner)));
    if (b->ziel && !b->ziel->Text1().empty()) a.push_back(SystemName(b->ziel->Text1()));
    return a;
}

bool ZielGespeichert() {
    Bearbeitung* b = Jetzt();
    return b && b->zielGespeichert;
}

// --- The sprite editor -----------------------------------------------------------

void BildOeffnen(int nummer) {
    Bearbeitung* b = Jetzt();
    if (!b || nummer < 0 || nummer > 3) return;
    const BildEintrag& e = BildTabelle()[static_cast<std::size_t>(nummer)];
    b->teile.modul.BildEditor = b->teile.modul.*e.bild;
    b->teile.modul.EditorTitel = e.editorTitel;
    b->teile.modul.EditorGespeichert = false;
}

std::string BildTitel() {
    Bearbeitung* b = Jetzt();
    return b ? b->teile.modul.EditorTitel : "";
}

bool BildZelle(int n) {
    Bearbeitung* b = Jetzt();
    return b && Editorzelle(b->teile.modul.BildEditor, n);
}

void BildKlick(int n) {
    Bearbeitung* b = Jetzt();
    if (b) EditorzelleKlick(b->teile.modul.BildEditor, n);
}

// The sprite file's name in the page's file system (UTF-8).
std::string BildDatei(int nummer) {
    Bearbeitung* b = Jetzt();
    if (!b || nummer < 0 || nummer > 3) return "";
    return SystemName(b->teile.modul.Datei(BildTabelle()[static_cast<std::size_t>(nummer)].datei));
}

} // namespace

} // namespace rudo::seite

using rudo::seite::Jetzt;

extern "C" {

// The goal dialog's "Durchsuchen": the file dialog; a chosen file goes
// into Text1, a cancel changes nothing.
EMSCRIPTEN_KEEPALIVE void rudo_ziel_durchsuchen() {
    rudo::seite::Bearbeitung* b = Jetzt();
    if (!b || !b->ziel) return;
    std::string pfad = b->ziel->Text1();
    // The dialog may have closed while the picker was open.
    if (b->teile.commonDialog1.ShowOpen(pfad) && b->ziel) b->ziel->SetzeText1(pfad);
}

// "OK": stored and closed, or the first failing check's message and the
// dialog stays open (ZielGespeichert tells which).
EMSCRIPTEN_KEEPALIVE void rudo_ziel_ok() {
    rudo::seite::Bearbeitung* b = Jetzt();
    if (!b || !b->ziel) return;
    const std::string fehler = b->ziel->Speichern(b->teile.raum.m);
    if (!fehler.empty()) {
        b->teile.meldungen.Zeige(fehler, "Fehler");
        return;
    }
    b->zielGespeichert = true;
    b->ziel.reset();
}

// The sprite editor closed ("Speichern": gespeichert 1; "Abbruch" or the
// close box: 0): the sprite and its file when saved, then the room's cells
// that show it, after a cancel too.
EMSCRIPTEN_KEEPALIVE void rudo_bild_schliessen(int nummer, int gespeichert) {
    rudo::seite::Bearbeitung* b = Jetzt();
    if (!b || nummer < 0 || nummer > 3) return;
    rudo::Modul& modul = b->teile.modul;
    modul.EditorGespeichert = gespeichert != 0;
    rudo::BildSpeichern(rudo::BildTabelle()[static_cast<std::size_t>(nummer)], modul, b->teile.meldungen);
    b->teile.bilder = {modul.BildRoboter, modul.BildPunkt, modul.BildTuer1, modul.BildTuer2};
    rudo::BildNeuZeigen(nummer, b->teile.raum.m, b->teile.maler);
}

// The dialog's and the editor's controls, without a message.
EMSCRIPTEN_KEEPALIVE const int32_t* rudo_treffer(int x, int y) { return rudo::seite::Rueckgabe(rudo::seite::Treffer(x, y)); }
EMSCRIPTEN_KEEPALIVE void rudo_ziel_oeffnen() { rudo::seite::ZielOeffnen(); }
EMSCRIPTEN_KEEPALIVE int rudo_ziel_check(int n) { return rudo::seite::ZielCheck(n) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void rudo_ziel_setze_check(int n, int an) { rudo::seite::ZielSetzeCheck(n, an != 0); }
EMSCRIPTEN_KEEPALIVE int rudo_ziel_balken(int n) { return rudo::seite::ZielBalken(n); }
EMSCRIPTEN_KEEPALIVE void rudo_ziel_setze_balken(int n, int wert) { rudo::seite::ZielSetzeBalken(n, wert); }
EMSCRIPTEN_KEEPALIVE const char* rudo_ziel_text(int n) { return rudo::seite::Rueckgabe(rudo::seite::ZielText(n)); }
EMSCRIPTEN_KEEPALIVE const int32_t* rudo_ziel_vorschau() { return rudo::seite::Rueckgabe(rudo::seite::ZielVorschau()); }
EMSCRIPTEN_KEEPALIVE int rudo_ziel_gespeichert() { return rudo::seite::ZielGespeichert() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void rudo_ziel_schliessen() { rudo::seite::ZielSchliessen(); }
EMSCRIPTEN_KEEPALIVE const int32_t* rudo_ziel_dateien() { return rudo::seite::Rueckgabe(rudo::seite::ZielDateien()); }
EMSCRIPTEN_KEEPALIVE void rudo_bild_oeffnen(int nummer) { rudo::seite::BildOeffnen(nummer); }
EMSCRIPTEN_KEEPALIVE const char* rudo_bild_titel() { return rudo::seite::Rueckgabe(rudo::seite::BildTitel()); }
EMSCRIPTEN_KEEPALIVE int rudo_bild_zelle(int n) { return rudo::seite::BildZelle(n) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void rudo_bild_klick(int n) { rudo::seite::BildKlick(n); }
EMSCRIPTEN_KEEPALIVE const char* rudo_bild_datei(int nummer) { return rudo::seite::Rueckgabe(rudo::seite::BildDatei(nummer)); }

} // extern "C"
