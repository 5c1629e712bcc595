// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page's side of the core: the windows' interfaces (messages,
// file dialogs, room view, program text, panel) passed on to the page's
// script, and the commands of the menus and the panel as entry points the
// script calls. Where the core waits for an answer (a message's OK, the
// overwrite question, a file dialog) the call is suspended until the page
// has one (Asyncify), so what follows a box happens after it, as on the
// desktop.
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rueckgabe.h"
#include "Seite.h"
#include "grund/Textpositionen.h"
#include "app/Letzterstand.h"
#include "app/Modul.h"
#include "editor/Programmbefehle.h"
#include "editor/Programmdatei.h"
#include "grund/Dateien.h"
#include "grund/Schnittstellen.h"
#include "grund/Taktraster.h"
#include "grund/Text1252.h"
#include "grund/Version.h"
#include "language/Editirmodus.h"
#include "language/Interpreter.h"
#include "grund/Zahlen.h"
#include "room/Palette.h"
#include "room/Raumbearbeitung.h"
#include "room/Raumbefehle.h"
#include "room/Raumbild.h"
#include "room/Zellmaler.h"
#include "room/Raum.h"

// --- What the page's script does for the core --------------------------------
// Every function reaches the script's object Module.seite.

// `feld`: the robot's cell, which the box must leave in sight.
EM_ASYNC_JS(void, js_zeige, (const char* text, const char* titel, int feld), {
    await Module.seite.zeige(UTF8ToString(text), UTF8ToString(titel), feld);
});
EM_ASYNC_JS(int, js_frage, (const char* text, const char* titel, int feld), {
    return (await Module.seite.frage(UTF8ToString(text), UTF8ToString(titel), feld)) ? 1 : 0;
});
// The chosen file's path in the page's file system (UTF-8, malloc'd), 0 when
// cancelled. `art` 0 room, 1 program; `vorschlag` the current file.
EM_ASYNC_JS(char*, js_datei, (int art, int speichern, const char* vorschlag), {
    const p = await Module.seite.datei(art, speichern !== 0, UTF8ToString(vorschlag));
    if (p === null || p === undefined) return 0;
    const n = lengthBytesUTF8(p) + 1;
    const ziel = _malloc(n);
    stringToUTF8(p, ziel, n);
    return ziel;
});
// The picture changed since the page last fetched it (Raumflaeche::Aenderung).
EM_JS(void, js_bild, (), { Module.seite.bild(); });
EM_JS(void, js_label, (int nummer, const char* text), {
    Module.seite.label(nummer, UTF8ToString(text));
});
EM_JS(void, js_titel, (int fenster, const char* text), {
    Module.seite.titel(fenster, UTF8ToString(text));
});
EM_JS(void, js_modus, (int bits), { Module.seite.modus(bits); });
EM_JS(int, js_geschwindigkeit, (), { return Module.seite.geschwindigkeit(); });
EM_JS(void, js_setze_geschwindigkeit, (int wert), { Module.seite.setzeGeschwindigkeit(wert); });
EM_JS(void, js_timer, (int millisekunden), { Module.seite.timer(millisekunden); });
EM_JS(void, js_takt_weiter, (int millisekunden), { Module.seite.taktWeiter(millisekunden); });
// The editor's text as UTF-16 (malloc'd), its length in units to *laenge;
// 0 when it has not changed since version `seit`.
EM_JS(char16_t*, js_text, (int seit, int* laenge, int* version), {
    const v = Module.seite.textVersion();
    HEAP32[version >> 2] = v;
    if (v === seit) return 0;
    const s = Module.seite.textHolen();
    HEAP32[laenge >> 2] = s.length;
    const ziel = _malloc(2 * s.length + 2);
    for (let i = 0; i < s.length; ++i) HEAPU16[(ziel >> 1) + i] = s.charCodeAt(i);
    return ziel;
});
EM_JS(void, js_text_setzen, (const char16_t* text, int laenge), {
    let s = "";
    for (let i = 0; i < laenge; i += 8192)
        s += String.fromCharCode.apply(null, HEAPU16.subarray((text >> 1) + i, (text >> 1) + Math.min(laenge, i + 8192)));
    Module.seite.textSetzen(s);
});
EM_JS(void, js_auswahl, (int anker, int position), { Module.seite.auswahl(anker, position); });
EM_JS(int, js_makiert, (), { return Module.seite.makiert(); });
EM_JS(void, js_palette_label, (const char* text), { Module.seite.paletteLabel(UTF8ToString(text)); });

namespace rudo::seite {

namespace {

std::string AlsUtf8(const std::string& bytes1252) { return Utf8Aus1252(bytes1252); }

class Meldefenster : public Meldungen {
public:
    const Raummodell* raum = nullptr;
    std::function<void()> vorDerMeldung;  // the room drawn as it stands
    void Zeige(const std::string& text, const std::string& titel) override {
        if (vorDerMeldung) vorDerMeldung();
        js_zeige(text.c_str(), titel.c_str(), Feld());
    }
    bool FrageJaNein(const std::string& text, const std::string& titel) override {
        if (vorDerMeldung) vorDerMeldung();
        return js_frage(text.c_str(), titel.c_str(), Feld()) != 0;
    }

private:
    int Feld() const {
        if (!raum || raum->RoboterX < 0 || raum->RoboterX > 19 || raum->RoboterY < 0 || raum->RoboterY > 19)
            return -1;
        return raum->RoboterFeld();
    }
};

// The desktop's open and save dialogs: here the page's file picker and its
// own save box, over the files of the page's file system.
class Dateifenster : public Dateidialog {
public:
    Dateifenster(int art, const std::string& datei) : art_(art), datei_(datei) {}
    bool ShowOpen(std::string& pfad) override { return Frage(false, pfad); }
    bool ShowSave(std::string& pfad) override { return Frage(true, pfad); }

private:
    bool Frage(bool speichern, std::string& pfad) {
        char* gewaehlt = js_datei(art_, speichern ? 1 : 0, SystemName(datei_).c_str());
        if (!gewaehlt) return false;
        std::string p1252;
        const bool gut = PfadAusSystemName(gewaehlt, p1252);
        std::free(gewaehlt);
        if (!gut) return false;
        pfad = p1252;
        return true;
    }
    int art_;
    const std::string& datei_;
};

// The room on the page's canvas: the core's picture, cell by cell. The
// changed cells and bars are collected here into one rectangle; the page
// learns of the first change only, and fetches the canvas's bytes of all
// of them at once when it puts the picture on its canvas (Aenderung), once
// a frame however many cells a step redrew.
class Raumflaeche : public RaumAnsicht, public Punkteanzeige, public Zellmaler {
public:
    Raumflaeche(const Raummodell& raum, const Raumbilder& bilder)
        : raum_(raum), bilder_(bilder), rgba_(new uint32_t[Pixel]) {}
    // While set the cells and bars are not drawn: the start draws the room
    // three times over (empty, LastRaum.Dat for the stopped panel, the last
    // room), and the page shows only the last.
    bool aufgeschoben = false;
    void FeldZeichnen(int index) override {
        if (aufgeschoben || index < 0 || index >= FeldAnzahl) return;
        ZeichneFeld(bild_, raum_, bilder_, index);
        Zeige(FeldImBild(index));
    }
    void BalkenZeichnen(Balken art, int index) override {
        if (aufgeschoben || index < 0 || index >= BalkenAnzahl) return;
        ZeichneBalken(bild_, raum_, art, index);
        Zeige(BalkenImBild(art, index));
    }
    void SetzeLabel3(const std::string& text) override { js_label(3, AlsUtf8(text).c_str()); }
    // The edit mode's drawing operations on one cell.
    void ShowRUDO(int index, int16_t richtung) override {
        if (richtung < 1 || richtung > 4) return;  // the cell keeps its pixels
        Sprite(index, &bilder_.Roboter, richtung);
    }
    void ShowPunkt(int index) override { Sprite(index, &bilder_.Punkt, 1); }
    void ShowTuer1(int index) override { Sprite(index, &bilder_.Tuer1, 1); }
    void ShowTuer2(int index) override { Sprite(index, &bilder_.Tuer2, 1); }
    void ShowNix(int index) override { Sprite(index, nullptr, 1); }

    // What changed since the page last asked: {links, oben, breite, hoehe,
    // the canvas's bytes (R, G, B, A per pixel, the whole picture)} with the
    // rectangle brought up to date; all 0 when nothing changed. The first
    // change brings the whole picture, the grey crossings too.
    const int32_t* Aenderung() {
        aenderung_[0] = aenderung_[1] = aenderung_[2] = aenderung_[3] = aenderung_[4] = 0;
        if (!geaendert_) return aenderung_;
        geaendert_ = false;
        const int s = Rasterbild::Seite;
        if (ganz_) {
            ganz_ = false;
            rechteck_ = {0, 0, s, s};
        }
        const Bildrechteck& r = rechteck_;
        const int links = std::max(r.links, 0), oben = std::max(r.oben, 0);
        const int rechts = std::min(r.links + r.breite, s), unten = std::min(r.oben + r.hoehe, s);
        if (rechts <= links || unten <= oben) return aenderung_;
        // Plain loops over the rows, two pixels in each step: the start runs
        // them before the browser has optimised any code.
        for (int y = oben; y < unten; ++y) {
            const uint32_t* q = bild_.pixel.data() + y * s;
            uint32_t* z = rgba_.get() + y * s;
            int x = links;
            for (; x + 1 < rechts; x += 2) {
                uint64_t p;
                std::memcpy(&p, q + x, sizeof p);
                p = AlsRgba(p);
                std::memcpy(z + x, &p, sizeof p);
            }
            if (x < rechts) z[x] = static_cast<uint32_t>(AlsRgba(q[x]));
        }
        aenderung_[0] = links;
        aenderung_[1] = oben;
        aenderung_[2] = rechts - links;
        aenderung_[3] = unten - oben;
        aenderung_[4] = static_cast<int32_t>(reinterpret_cast<uintptr_t>(rgba_.get()));
        return aenderung_;
    }

private:
    static constexpr std::size_t Pixel = static_cast<std::size_t>(Rasterbild::Seite) * Rasterbild::Seite;
    // One or two pixels 0xRRGGBB (each in 32 bits) as the canvas's bytes:
    // R, G, B, 255 in memory.
    static uint64_t AlsRgba(uint64_t p) {
        constexpr uint64_t Blau = 0x000000FF000000FFull, Gruen = 0x0000FF000000FF00ull, Deckend = 0xFF000000FF000000ull;
        return Deckend | (p & Blau) << 16 | (p & Gruen) | (p >> 16 & Blau);
    }
    void Sprite(int index, const Bild* sprite, int richtung) {
        if (index < 0 || index >= FeldAnzahl) return;
        ZeichneSprite(bild_, index, sprite, richtung);
        Zeige(FeldImBild(index));
    }
    void Zeige(const Bildrechteck& r) {
        if (!geaendert_) {
            geaendert_ = true;
            rechteck_ = r;
            js_bild();
            return;
        }
        const int rechts = std::max(rechteck_.links + rechteck_.breite, r.links + r.breite);
        const int unten = std::max(rechteck_.oben + rechteck_.hoehe, r.oben + r.hoehe);
        rechteck_.links = std::min(rechteck_.links, r.links);
        rechteck_.oben = std::min(rechteck_.oben, r.oben);
        rechteck_.breite = rechts - rechteck_.links;
        rechteck_.hoehe = unten - rechteck_.oben;
    }
    const Raummodell& raum_;
    const Raumbilder& bilder_;
    Rasterbild bild_;
    std::unique_ptr<uint32_t[]> rgba_;  // written before the page first reads it
    bool geaendert_ = false, ganz_ = true;
    Bildrechteck rechteck_;   // what changed, while geaendert_
    int32_t aenderung_[5] = {};
};

// The editor as the parser and the run see it.
class Editor : public Programmtext {
public:
    std::string Text() override { return ProgrammBytes(Aktuell().Text(), ZeichenOhne1252); }
    void Auswahl(int32_t start, int32_t laenge) override {
        const Textauswahl a = Aktuell().Auswahl(start, laenge);
        js_auswahl(a.anker, a.position);
    }
    // For a file and the last state: unknown characters as '?'.
    std::string Bytes() { return ProgrammBytes(Aktuell().Text(), '?'); }
    void Setze(const std::string& bytes) {
        const std::u16string text = ProgrammAusBytes(bytes);
        js_text_setzen(text.data(), static_cast<int>(text.size()));
    }

private:
    // The text is fetched again only when the editor says it changed.
    const Positionsindex& Aktuell() {
        int laenge = 0, version = 0;
        char16_t* neu = js_text(version_, &laenge, &version);
        if (neu || !index_) {
            index_.emplace(neu ? std::u16string(neu, static_cast<std::size_t>(laenge)) : std::u16string());
            std::free(neu);
        }
        version_ = version;
        return *index_;
    }
    int version_ = -1;
    std::optional<Positionsindex> index_;
};

class Bedienfeld : public Bedienfenster {
public:
    std::function<bool()> Sitzung;
    void ZeigeModus(const Bedienfreigabe& f) override {
        const bool b[] = {f.Pfeile,   f.Command1, f.Command2, f.Command3, f.Command4, f.Command5,
                          f.Command6, f.Command7, f.Command8, f.Hauptform, f.TextGesperrt};
        int bits = 0;
        for (int i = 0; i < 11; ++i)
            if (b[i]) bits |= 1 << i;
        js_modus(bits);
    }
    // The editor is read-only while locked: no change needs undoing from a copy.
    void SichereProgrammtext(const std::string&) override {}
    bool SaveSitzung() override { return Sitzung && Sitzung(); }
    int32_t Geschwindigkeit() override { return js_geschwindigkeit(); }
    void SetzeLabel1(const std::string& text) override {
        label1_ = text;
        js_label(1, AlsUtf8(text).c_str());
    }
    // The ticks fall due on the desktop's grid (Taktraster): the page's
    // timer only waits as long as the core tells it after each step.
    void StarteTimer(int32_t millisekunden) override {
        raster_.Starten(Jetzt(), millisekunden);
        ++taktFolge_;
        taktAn_ = true;
        js_timer(millisekunden);
    }
    void StoppeTimer() override {
        ++taktFolge_;
        taktAn_ = false;
        js_timer(-1);
    }
    const std::string& Label1() const { return label1_; }

    // A tick: the step, then the wait until the next tick is due, unless the
    // step stopped the timer or set it anew (a new speed).
    template <typename Schritt> void Takt(Schritt schritt) {
        const unsigned folge = taktFolge_;
        schritt();
        if (taktAn_ && taktFolge_ == folge) js_takt_weiter(raster_.Weiter(Jetzt()));
    }

private:
    static int64_t Jetzt() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    std::string label1_ = "0";
    Taktraster raster_;
    bool taktAn_ = false;
    unsigned taktFolge_ = 0;  // counts the timer's starts and stops
};

// The edit palette: the marked tile and the coordinates label are the page's.
class Bearbeitungspalette : public Palette {
public:
    int Makiert() const override { return js_makiert(); }
    void SetzeLabel1(const std::string& text) override { js_palette_label(AlsUtf8(text).c_str()); }
};

// The whole of RUDO on the page, made once by the start.
class Anwendung : public Sitzungsquelle {
public:
    Anwendung()
        : raum_(meldungen_, flaeche_, flaeche_),
          flaeche_(raum_.m, bilder_),
          cdRaum_(0, modul_.RaumDatei),
          cdProgramm_(1, modul_.ProgrammDatei),
          interpreter_(raum_, meldungen_, editor_, bedienung_, Ordner),
          raumbefehle_(raum_, cdRaum_, modul_.RaumDatei,
                       [](const std::string& t) { js_titel(0, t.c_str()); }),
          programmbefehle_(meldungen_, cdProgramm_, modul_.ProgrammDatei,
                           {[this] { return editor_.Bytes(); },
                            [this](const std::string& t) { editor_.Setze(t); },
                            [](const std::string& t) { js_titel(1, t.c_str()); }}),
          bearbeitung_(raum_.m, raum_.Editirmodus, flaeche_, palette_) {
        modul_.Pfad = Ordner;
        meldungen_.raum = &raum_.m;
        meldungen_.vorDerMeldung = [this] { Nachholen(); };
        bedienung_.Sitzung = [this] { return rudo::SaveSitzung(modul_.Pfad, *this); };
    }

    Seitenteile& teile() { return teile_; }

    static constexpr const char* Ordner = "/rudo/";

    // The desktop's start-up from its write test on, in two steps; the
    // single-instance rule and the window places are the page's own. The
    // write test needs none of the last state: the page takes it while the
    // browser is still reading that from its storage.
    bool Vorbereiten() {
        // The runtime starts with a umask of 0777, which would make every
        // saved file unreadable; a desktop's usual one instead.
        ::umask(022);
        if (!CheckSchreibzugriff(modul_.Pfad)) {
            meldungen_.Zeige(
                "Das Programm wird von einem schreibgeschützten Datenträger aus gestartet. Kopieren sie "
                "die Programmdateien auf die Festplatte und starten sie das Programm erneut. Falls der "
                "selbe Fehler auftritt, entfernen sie alle Attribute der Programmdateien.",
                "Fehler");
            return false;
        }
        return true;
    }

    // The rest, once the last state's files are in the application folder.
    bool Starten() {
        // The page ships its sprites (the doors under ASCII names): none can
        // be missing, there is no editor to draw one.
        for (const char* tuer : {"T\xFCr1.Dat", "T\xFCr2.Dat"}) {
            std::string eingebaut = tuer;
            eingebaut.replace(1, 1, "ue");
            if (!DateiVorhanden(modul_.Datei(tuer)))
                std::rename(SystemName(modul_.Datei(eingebaut)).c_str(), SystemName(modul_.Datei(tuer)).c_str());
        }
        if (!LadeBilder(modul_, meldungen_, [](const BildEintrag&) { return false; })) return false;
        bilder_ = {modul_.BildRoboter, modul_.BildPunkt, modul_.BildTuer1, modul_.BildTuer2};
        // The grid: empty, the robot on cell 380 facing up.
        flaeche_.aufgeschoben = true;
        raum_.m.LeererRaum();
        raum_.AllesZeichnen();
        interpreter_.Programmstopp();
        raum_.LoadRaum(modul_.Datei(DateiLastRaum));
        Nachholen();
        std::string text;
        if (LoadProgramm(modul_.Datei(DateiLastProgramm), text)) editor_.Setze(text);
        if (const auto speed = LastDatUebernehmen(modul_)) Geschwindigkeit(*speed);
        raumbefehle_.ShowCaption();
        programmbefehle_.ShowCaption();
        interpreter_.KillTempFiles();
        return true;
    }

    // The room drawn as the model stands, if its drawing was put off.
    void Nachholen() {
        if (!flaeche_.aufgeschoben) return;
        flaeche_.aufgeschoben = false;
        raum_.AllesZeichnen();
    }

    // The menu item Editirmodus, its checked state already changed: the
    // palette takes the panel's place (the page shows the one or the other),
    // the speed label's text is set aside meanwhile; back, the panel is
    // stopped (the room comes back from LastRaum.Dat) and gets its speed.
    void Editirmodus(bool an) {
        raum_.Editirmodus = an;
        if (an) {
            geschwindigkeitBeiseite_ = bedienung_.Label1();
            return;
        }
        EditirmodusAus(raum_, interpreter_, geschwindigkeitBeiseite_,
                       [this](int16_t wert) { Geschwindigkeit(wert); });
    }
    Raumbearbeitung& bearbeitung() { return bearbeitung_; }

    // The pixels of sprite n (0 robot, 1 point, 2 door 1, 3 door 2), column
    // by column as the sprite files hold them: "1" set, "0" clear.
    std::string SpriteText(int n) const {
        const Bild* b[] = {&bilder_.Roboter, &bilder_.Punkt, &bilder_.Tuer1, &bilder_.Tuer2};
        std::string aus;
        if (n < 0 || n > 3) return aus;
        for (std::size_t x = 0; x < 10; ++x)
            for (std::size_t y = 0; y < 10; ++y) aus += (*b[n])[x][y] ? '1' : '0';
        return aus;
    }

    void Geschwindigkeit(int32_t wert) {
        if (wert < 0 || wert > 100) return;  // the speed bar refuses it
        js_setze_geschwindigkeit(wert);
        interpreter_.HScroll1Geaendert(wert);
    }

    // The program text, the paths and the speed of the last state, as the
    // learner works: what only the next start reads. The room's file stays as
    // the last run's start (or the exit) wrote it: a stop puts that one back.
    void SichereTextUndStand() {
        SaveProgramm(modul_.Datei(DateiLastProgramm), ProgrammText());
        SaveLastDat(modul_.Pfad, RaumDatei(), ProgrammDatei(), GeschwindigkeitText());
    }

    // Sitzungsquelle.
    std::string ProgrammText() override { return editor_.Bytes(); }
    Raum& AktuellerRaum() override { return raum_; }
    std::string GeschwindigkeitText() override {
        return raum_.Editirmodus ? geschwindigkeitBeiseite_ : bedienung_.Label1();
    }
    std::string RaumDatei() override { return modul_.RaumDatei; }
    std::string ProgrammDatei() override { return modul_.ProgrammDatei; }

    Interpreter& interpreter() { return interpreter_; }
    Bedienfeld& bedienfeld() { return bedienung_; }
    Raumbefehle& raumbefehle() { return raumbefehle_; }
    Programmbefehle& programmbefehle() { return programmbefehle_; }
    Raumflaeche& flaeche() { return flaeche_; }
    Raum& raum() { return raum_; }

private:
    Modul modul_;
    Meldefenster meldungen_;
    Raumbilder bilder_;
    Raum raum_;
    Raumflaeche flaeche_;
    Editor editor_;
    Bedienfeld bedienung_;
    Dateifenster cdRaum_;
    Dateifenster cdProgramm_;
    Interpreter interpreter_;
    Raumbefehle raumbefehle_;
    Programmbefehle programmbefehle_;
    Bearbeitungspalette palette_;
    Raumbearbeitung bearbeitung_;
    std::string geschwindigkeitBeiseite_;
    std::string zielDatei_;  // the goal dialog's file dialog keeps no current file
    Dateifenster commonDialog1_{0, zielDatei_};
    Seitenteile teile_{modul_, raum_, interpreter_, meldungen_, flaeche_, bilder_, commonDialog1_,
                       [this] { return bedienung_.Label1(); },
                       [this](int32_t wert) { Geschwindigkeit(wert); }};
};

std::unique_ptr<Anwendung> anwendung;

} // namespace

Seitenteile* Teile() { return anwendung ? &anwendung->teile() : nullptr; }

namespace {

std::string Pfad1252(const char* utf8) {
    std::string p;
    if (!PfadAusSystemName(utf8, p)) p.clear();
    return p;
}

} // namespace

} // namespace rudo::seite

using rudo::seite::anwendung;

// --- What the page's script calls ------------------------------------------
// Each may show a message and wait for it: the script calls them as
// asynchronous calls, one at a time.
extern "C" {

// The start's first step (the write test); 0 when the program cannot run.
EMSCRIPTEN_KEEPALIVE int rudo_vorbereiten() {
    static int vorbereitet = -1;
    if (vorbereitet < 0) {
        anwendung = std::make_unique<rudo::seite::Anwendung>();
        vorbereitet = anwendung->Vorbereiten() ? 1 : 0;
    }
    return vorbereitet;
}

// The rest of the start, after the first step (taken here if the page has
// not); nothing when that step failed.
EMSCRIPTEN_KEEPALIVE int rudo_starten() {
    if (!rudo_vorbereiten()) return 0;
    return anwendung->Starten() ? 1 : 0;
}

// The panel's buttons: 1..8 Command1..Command8; 11 up, 12 right, 13 down, 14 left.
EMSCRIPTEN_KEEPALIVE void rudo_knopf(int nummer) {
    if (!anwendung) return;
    rudo::Interpreter& i = anwendung->interpreter();
    switch (nummer) {
    case 1: i.Command1(); break;
    case 2: i.Command2(); break;
    case 3: i.Command3(); break;
    case 4: i.Command4(); break;
    case 5: i.Command5(); break;
    case 6: i.Command6(); break;
    case 7: i.Command7(); break;
    case 8: i.Command8(); break;
    case 11: i.Nachoben(); break;
    case 12: i.Nachrechts(); break;
    case 13: i.Nachunten(); break;
    case 14: i.Nachlinks(); break;
    default: break;
    }
}

EMSCRIPTEN_KEEPALIVE void rudo_takt() {
    if (anwendung) anwendung->bedienfeld().Takt([] { anwendung->interpreter().TimerTick(); });
}

// The menus "Raum" (21 Neu, 22 Laden, 23 Speichern, 24 Speichern als) and
// "Programm" (31..34 the same).
EMSCRIPTEN_KEEPALIVE void rudo_menue(int nummer) {
    if (!anwendung) return;
    rudo::Raumbefehle& r = anwendung->raumbefehle();
    rudo::Programmbefehle& p = anwendung->programmbefehle();
    switch (nummer) {
    case 21: r.Neu(); break;
    case 22: r.Laden(); break;
    case 23: r.Speichern(); break;
    case 24: r.SpeichernAls(); break;
    case 31: p.Neu(); break;
    case 32: p.Laden(); break;
    case 33: p.Speichern(); break;
    case 34: p.SpeichernAls(); break;
    default: break;
    }
}

// Loads a file of the page's file system (UTF-8 path) as "Laden" would after
// the dialog: a task's room, a file dropped on the page.
EMSCRIPTEN_KEEPALIVE void rudo_lade_raum(const char* pfad) {
    if (anwendung) anwendung->raumbefehle().LadeDatei(rudo::seite::Pfad1252(pfad));
}
EMSCRIPTEN_KEEPALIVE void rudo_lade_programm(const char* pfad) {
    if (anwendung) anwendung->programmbefehle().LadeDatei(rudo::seite::Pfad1252(pfad));
}

// The menu item Editirmodus (1 on, 0 off).
EMSCRIPTEN_KEEPALIVE void rudo_editirmodus(int an) {
    if (anwendung) anwendung->Editirmodus(an != 0);
}

// The mouse on the room; the rules themselves test the edit mode. `taste`:
// 1 left, 2 right, 3 another button.
EMSCRIPTEN_KEEPALIVE void rudo_feld_maus(int index, int taste) {
    if (anwendung) anwendung->bearbeitung().FeldMouseDown(index, static_cast<rudo::Maustaste>(taste));
}
EMSCRIPTEN_KEEPALIVE void rudo_feld_bewegung(int index) {
    if (anwendung) anwendung->bearbeitung().FeldMouseMove(index);
}
// `art` 0 LinksRechts (under a cell), 1 ObenUnten (right of a cell).
EMSCRIPTEN_KEEPALIVE void rudo_balken_maus(int art, int index, int taste) {
    if (anwendung)
        anwendung->bearbeitung().BalkenMouseDown(art == 0 ? rudo::Balken::LinksRechts : rudo::Balken::ObenUnten, index,
                                                 static_cast<rudo::Maustaste>(taste));
}

// Without a message: the speed bar, the last state, the picture, the
// texts the page shows.
EMSCRIPTEN_KEEPALIVE void rudo_geschwindigkeit(int wert) {
    if (anwendung) anwendung->interpreter().HScroll1Geaendert(wert);
}
EMSCRIPTEN_KEEPALIVE int rudo_sitzung() { return anwendung && rudo::SaveSitzung("/rudo/", *anwendung) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void rudo_text_und_stand() {
    if (anwendung) anwendung->SichereTextUndStand();
}
// What of the picture changed, and the canvas's bytes brought up to date
// (Raumflaeche::Aenderung); 0 before the start.
EMSCRIPTEN_KEEPALIVE uintptr_t rudo_bild() {
    return anwendung ? reinterpret_cast<uintptr_t>(anwendung->flaeche().Aenderung()) : 0;
}
EMSCRIPTEN_KEEPALIVE int rudo_modus() { return anwendung ? static_cast<int>(anwendung->interpreter().Modus()) : -1; }
EMSCRIPTEN_KEEPALIVE const char* rudo_version() { return rudo::RudoVersion; }
// The most bytes the core reads of a file: the page hands over one more of
// a larger file, which the core then refuses as the desktop does.
EMSCRIPTEN_KEEPALIVE uint32_t rudo_groesste_datei() { return static_cast<uint32_t>(rudo::GroessteLesbareDatei); }
EMSCRIPTEN_KEEPALIVE const char* rudo_lizenz() { return rudo::RudoLizenz; }
EMSCRIPTEN_KEEPALIVE const char* rudo_sprite(int n) {
    return rudo::seite::Rueckgabe(anwendung ? anwendung->SpriteText(n) : std::string());
}
// The current room's and program's file in the page's file system ("" when
// new): the file on the learner's disk the page keeps beside each is this one's.
EMSCRIPTEN_KEEPALIVE const char* rudo_raum_datei() {
    return rudo::seite::Rueckgabe(anwendung ? rudo::SystemName(anwendung->RaumDatei()) : std::string());
}
EMSCRIPTEN_KEEPALIVE const char* rudo_programm_datei() {
    return rudo::seite::Rueckgabe(anwendung ? rudo::SystemName(anwendung->ProgrammDatei()) : std::string());
}

} // extern "C"
