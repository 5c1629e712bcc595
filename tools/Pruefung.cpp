// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pruefung.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "grund/Text1252.h"
#include "language/Interpreter.h"
#include "room/Raumdatei.h"
#include "room/Raum.h"
#include "Signale.h"
#include "Textausgabe.h"

namespace rudo::pruefen {

namespace {

const char* const ZielMeldung = "Rudo hat das Ziel ereicht!";
const char* const ZielTitel = "Hinweis";

// Where a run stands, so that a message can be told apart: those shown
// while the text is translated are parser errors and get their place.
enum class Phase { Ruhe, Uebersetzen, Lauf };

class TextMeldungen : public Meldungen {
public:
    TextMeldungen(std::ostream& aus, const std::string& programm, Phase& phase, int32_t& start, int32_t& laenge)
        : aus_(aus), programm_(programm), phase_(phase), start_(start), laenge_(laenge) {}
    bool zielGemeldet = false;
    std::vector<Meldung> gezeigt;

    void Zeige(const std::string& text, const std::string& titel) override {
        Meldung m{titel, text, false, {}};
        if (text == ZielMeldung && titel == ZielTitel) zielGemeldet = true;
        if (phase_ == Phase::Uebersetzen) {
            m.mitStelle = true;
            m.stelle = StelleDerAuswahl(programm_, start_, laenge_);
        }
        Schreibe(m);
        gezeigt.push_back(std::move(m));
    }
    // No run asks a question; a question would be answered "Nein".
    bool FrageJaNein(const std::string& text, const std::string& titel) override {
        Meldung m{titel, text + " (Nein)", false, {}};
        Schreibe(m);
        gezeigt.push_back(std::move(m));
        return false;
    }
    // The step limit's end, told like a message.
    void Abbruch(int32_t schritte) {
        Meldung m{"Abbruch", "Der Lauf hat nach " + std::to_string(schritte) + " Schritten nicht geendet.", false, {}};
        Schreibe(m);
        gezeigt.push_back(std::move(m));
    }

private:
    void Schreibe(const Meldung& m) { SchreibeMeldung(aus_, m); }

    std::ostream& aus_;
    const std::string& programm_;
    Phase& phase_;
    int32_t& start_;
    int32_t& laenge_;
};

class KeineAnsicht : public RaumAnsicht {
public:
    void FeldZeichnen(int) override {}
    void BalkenZeichnen(Balken, int) override {}
};

class KeinePunkte : public Punkteanzeige {
public:
    void SetzeLabel3(const std::string&) override {}
};

class Textfeld : public Programmtext {
public:
    Textfeld(const std::string& programm, int32_t& start, int32_t& laenge)
        : programm_(programm), start_(start), laenge_(laenge) {}
    std::string Text() override { return programm_; }
    void Auswahl(int32_t start, int32_t laenge) override {
        start_ = start;
        laenge_ = laenge;
    }

private:
    const std::string& programm_;
    int32_t& start_;
    int32_t& laenge_;
};

// The control panel without a window: the timer is a flag the run loop
// reads, the last state is only the room (what the stop reloads), and the
// room is kept aside the moment the panel goes idle, before the stop puts
// LastRaum.Dat back.
class Fenster : public Bedienfenster {
public:
    Fenster(Raum& raum, const std::string& pfad, Phase& phase) : raum_(raum), pfad_(pfad), phase_(phase) {}
    bool timerLaeuft = false;
    bool gestoppt = false;
    Raummodell ende;

    void ZeigeModus(const Bedienfreigabe& freigabe) override {
        if (freigabe == FreigabeFuer(Bedienmodus::Leerlauf)) {
            ende = raum_.m;
            gestoppt = true;
        }
    }
    void SichereProgrammtext(const std::string&) override {}
    // Only the room matters here: the stop reloads it. The folder is private
    // and thrown away, so the file is written plainly (no flush to disk) and
    // only when the start room differs from the one already there.
    bool SaveSitzung() override {
        std::string text = RaumText(raum_.m);
        if (text != geschrieben_) {
            std::ofstream datei(pfad_ + "LastRaum.Dat", std::ios::binary | std::ios::trunc);
            datei << text;
            datei.close();
            geschrieben_ = datei ? std::move(text) : std::string();
        }
        phase_ = Phase::Uebersetzen;
        return !geschrieben_.empty();
    }
    int32_t Geschwindigkeit() override { return 100; }
    void SetzeLabel1(const std::string&) override {}
    void StarteTimer(int32_t) override {
        timerLaeuft = true;
        phase_ = Phase::Lauf;
    }
    void StoppeTimer() override { timerLaeuft = false; }

private:
    Raum& raum_;
    const std::string& pfad_;
    Phase& phase_;
    std::string geschrieben_;
};

} // namespace

struct Pruefer::Innen {
    Innen(std::ostream& a, int32_t grenze)
        : aus(a),
          schrittGrenze(grenze),
          pfad(NeuerOrdner()),
          meldungen(aus, programm, phase, start, laenge),
          text(programm, start, laenge),
          fenster(raum, pfad, phase),
          ip(raum, meldungen, text, fenster, pfad) {}

    static std::string NeuerOrdner() {
        std::error_code ec;
        std::filesystem::path basis = std::filesystem::temp_directory_path(ec);
        if (ec) basis = "/tmp";
        std::string vorlage = (basis / "rudo-pruefen-XXXXXX").string();
        if (!mkdtemp(vorlage.data())) return "";
        OrdnerBeiSignal(vorlage + "/");
        return vorlage + "/";
    }

    std::ostream& aus;
    int32_t schrittGrenze;
    std::string pfad;
    std::string programm;
    std::string raumordner;
    Phase phase = Phase::Ruhe;
    int32_t start = 0, laenge = 0;
    TextMeldungen meldungen;
    KeineAnsicht ansicht;
    KeinePunkte punkte;
    Raum raum{meldungen, ansicht, punkte};
    Textfeld text;
    Fenster fenster;
    Interpreter ip;
};

Pruefer::Pruefer(std::ostream& aus, int32_t schrittGrenze) : innen_(std::make_unique<Innen>(aus, schrittGrenze)) {}

Pruefer::~Pruefer() {
    if (!innen_->pfad.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(innen_->pfad, ec);
        if (OrdnerBeiSignal() == innen_->pfad) OrdnerBeiSignal("");
    }
}

bool Pruefer::Bereit() const { return !innen_->pfad.empty(); }
const std::string& Pruefer::Pfad() const { return innen_->pfad; }
void Pruefer::SetzeRaumordner(const std::string& ordner) { innen_->raumordner = ordner; }

Laufergebnis Pruefer::Pruefe(const Raummodell& start, const std::string& programm, bool protokoll) {
    Innen& i = *innen_;
    i.programm = programm;
    i.raum.m = start;
    i.raum.m.RoboterPunkte = 0;
    i.raum.Raumordner = i.raumordner;
    i.meldungen.zielGemeldet = false;
    i.meldungen.gezeigt.clear();
    i.fenster.timerLaeuft = false;
    i.fenster.gestoppt = false;
    i.fenster.ende = start;
    i.phase = Phase::Ruhe;

    Laufergebnis e;
    i.ip.Command1();
    const Programmtabellen& t = i.ip.Tabellen();
    while (i.fenster.timerLaeuft && i.ip.Modus() == Bedienmodus::Lauf) {
        if (e.schritte >= i.schrittGrenze) {
            i.meldungen.Abbruch(e.schritte);
            e.abgebrochen = true;
            i.ip.Command2();
            break;
        }
        const int32_t zeile = i.ip.TimerTag;
        i.fenster.gestoppt = false;
        i.ip.TimerTick();
        ++e.schritte;
        if (protokoll && i.ip.TimerTag != zeile && zeile >= 1 && zeile <= t.HauptteilZeilenAnzahl &&
            zeile <= MaxHauptteilZeilen) {
            // After a stop the room has been reloaded: the step's result is
            // the room kept when the panel went idle.
            const Raummodell& m = i.fenster.gestoppt ? i.fenster.ende : i.raum.m;
            i.aus << "Schritt " << zeile << ": "
                  << Einzeilig(Utf8Aus1252(t.HauptteilZeile[static_cast<std::size_t>(zeile)].Text))
                  << " -> X " << m.RoboterX << ", Y " << m.RoboterY << ", Richtung " << m.RoboterRichtung
                  << ", Punkte " << m.RoboterPunkte << '\n';
        }
    }
    i.phase = Phase::Ruhe;
    // Array files stay behind when the goal was reached; the next program
    // starts without them.
    i.ip.KillTempFiles();
    e.erreicht = i.meldungen.zielGemeldet && !e.abgebrochen;
    e.ende = i.fenster.gestoppt ? i.fenster.ende : i.raum.m;
    e.meldungen = std::move(i.meldungen.gezeigt);
    i.meldungen.gezeigt.clear();
    return e;
}

Textstelle StelleDerAuswahl(const std::string& programm, int32_t start, int32_t laenge) {
    const std::size_t n = programm.size();
    const std::size_t s = start < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(start), n);
    const std::size_t l = laenge < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(laenge), n - s);
    Textstelle stelle;
    std::size_t zeilenAnfang = 0;
    // A line break counts once its LF lies before the start: a caret
    // between CR and LF still belongs to the line the CR ends.
    for (std::size_t p = 0; p + 1 < s; ++p) {
        if (programm[p] == '\r' && programm[p + 1] == '\n') {
            ++stelle.zeile;
            zeilenAnfang = p + 2;
            ++p;
        }
    }
    stelle.von = static_cast<int32_t>(s - zeilenAnfang + 1);
    stelle.bis = l > 0 ? static_cast<int32_t>(s - zeilenAnfang + l) : stelle.von;
    stelle.gekuerzt = l > LaengsterAuszug;
    stelle.text = programm.substr(s, std::min(l, LaengsterAuszug));
    return stelle;
}

std::string AlsUtf8(const std::string& bytes) {
    char32_t z = 0;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t laenge = DekodiereUtf8(bytes, pos, z);
        if (laenge == 0) return Utf8Aus1252(bytes);
        pos += laenge;
    }
    return bytes;
}

std::string Einzeilig(const std::string& text) {
    static const char* const Ziffern = "0123456789abcdef";
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t z = 0;
        const std::size_t laenge = DekodiereUtf8(text, pos, z);
        const unsigned char byte = static_cast<unsigned char>(text[pos]);
        if (laenge == 0 || z < 0x20 || z == 0x7F) {
            if (z == '\n' && laenge) aus += "\\n";
            else if (z == '\r' && laenge) aus += "\\r";
            else if (z == '\t' && laenge) aus += "\\t";
            else aus += std::string("\\x") + Ziffern[byte >> 4] + Ziffern[byte & 15];
            ++pos;
        } else if (z == '\\') {
            // Doubled, so that an escape in the output always comes from one.
            aus += "\\\\";
            ++pos;
        } else if ((z >= 0x80 && z <= 0x9F) || (z >= 0x202A && z <= 0x202E) || (z >= 0x2066 && z <= 0x2069)) {
            // The C1 controls, and the bidirectional controls that would
            // reorder what a terminal shows after them.
            aus += std::string("\\u") + Ziffern[(z >> 12) & 15] + Ziffern[(z >> 8) & 15] + Ziffern[(z >> 4) & 15] +
                   Ziffern[z & 15];
            pos += laenge;
        } else {
            aus.append(text, pos, laenge);
            pos += laenge;
        }
    }
    return aus;
}

} // namespace rudo::pruefen
