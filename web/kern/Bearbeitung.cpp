// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The goal dialog and the sprite editor on the page, and where on the room
// a click lies: the page shows the dialog's controls and the editor's cells
// and hands over the clicks; the rules are the core's (Zieleingabe, the
// sprite files, the picture's layout), as on the desktop.
#include <emscripten.h>
#include <emscripten/bind.h>

#include <memory>
#include <optional>
#include <string>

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

// What lies under pixel (x, y) of the room's picture: {feld} for a cell,
// {balken: 0 LinksRechts, 1 ObenUnten, index} for a bar, null for neither.
emscripten::val Treffer(int x, int y) {
    const Bildtreffer t = TrefferImBild(x, y);
    if (t.art == Bildtreffer::Art::Nichts) return emscripten::val::null();
    emscripten::val o = emscripten::val::object();
    if (t.art == Bildtreffer::Art::Feld) {
        o.set("feld", t.index);
    } else {
        o.set("balken", t.balken == Balken::LinksRechts ? 0 : 1);
        o.set("index", t.index);
    }
    return o;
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
emscripten::val ZielVorschau() {
    Bearbeitung* b = Jetzt();
    emscripten::val a = emscripten::val::array();
    if (b && b->ziel) {
        a.call<void>("push", b->ziel->VorschauLinks());
        a.call<void>("push", b->ziel->VorschauOben());
    }
    return a;
}

// The dialog closed, by OK or not: its file box no longer names a file.
void ZielSchliessen() {
    if (Bearbeitung* b = Jetzt()) b->ziel.reset();
}

// The files the goal names, as the page's file system has them (UTF-8):
// the next room the room's goal loads, and the file in the open dialog's
// Text1. The page keeps them as they are while another file is opened.
emscripten::val ZielDateien() {
    emscripten::val a = emscripten::val::array();
    Bearbeitung* b = Jetzt();
    if (!b) return a;
    const Raum& raum = b->teile.raum;
    if (!raum.m.ZielRaumDatei.empty())
        a.call<void>("push", SystemName(FindeFolgeraum(raum.m.ZielRaumDatei, raum.Raumordner)));
    if (b->ziel && !b->ziel->Text1().empty()) a.call<void>("push", SystemName(b->ziel->Text1()));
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

} // extern "C"

EMSCRIPTEN_BINDINGS(rudo_bearbeitung) {
    using namespace rudo::seite;
    emscripten::function("treffer", &Treffer);
    emscripten::function("zielOeffnen", &ZielOeffnen);
    emscripten::function("zielCheck", &ZielCheck);
    emscripten::function("zielSetzeCheck", &ZielSetzeCheck);
    emscripten::function("zielBalken", &ZielBalken);
    emscripten::function("zielSetzeBalken", &ZielSetzeBalken);
    emscripten::function("zielText", &ZielText);
    emscripten::function("zielVorschau", &ZielVorschau);
    emscripten::function("zielGespeichert", &ZielGespeichert);
    emscripten::function("zielSchliessen", &ZielSchliessen);
    emscripten::function("zielDateien", &ZielDateien);
    emscripten::function("bildOeffnen", &BildOeffnen);
    emscripten::function("bildTitel", &BildTitel);
    emscripten::function("bildZelle", &BildZelle);
    emscripten::function("bildKlick", &BildKlick);
    emscripten::function("bildDatei", &BildDatei);
}
