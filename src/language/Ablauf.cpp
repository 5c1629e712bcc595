// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Run control: the execution step, the panel modes and the panel's buttons.
#include <algorithm>

#include "grund/Zahlen.h"
#include "language/Interpreter.h"

namespace rudo {

bool Bedienfreigabe::operator==(const Bedienfreigabe& o) const {
    return Pfeile == o.Pfeile && Command1 == o.Command1 && Command2 == o.Command2 && Command3 == o.Command3 &&
           Command4 == o.Command4 && Command5 == o.Command5 && Command6 == o.Command6 &&
           Command7 == o.Command7 && Command8 == o.Command8 && Hauptform == o.Hauptform &&
           TextGesperrt == o.TextGesperrt;
}

Bedienfreigabe FreigabeFuer(Bedienmodus modus) {
    Bedienfreigabe f;  // everything off
    switch (modus) {
    case Bedienmodus::Leerlauf:
        f.Command1 = f.Command3 = f.Command5 = true;
        f.Hauptform = true;
        break;
    case Bedienmodus::Lauf:
        f.Command2 = true;
        f.TextGesperrt = true;
        break;
    case Bedienmodus::Einzelschritt:
        f.Command2 = f.Command4 = true;
        f.TextGesperrt = true;
        break;
    case Bedienmodus::Handsteuerung:
        f.Pfeile = f.Command6 = f.Command7 = f.Command8 = true;
        f.TextGesperrt = true;
        break;
    }
    return f;
}

void Interpreter::Ausfuehrungsschritt() {
    Programmtabellen& t = *tab_;

    // Finished calls. Only the stored entries can be on the stack.
    t.AufrufTiefe = std::clamp<int16_t>(t.AufrufTiefe, 0, MaxAufrufe);
    while (t.AufrufTiefe > 0) {
        const AufrufEintrag& e = t.AufrufStapel[static_cast<std::size_t>(t.AufrufTiefe)];
        const bool gueltig = e.Funktion >= 1 && e.Funktion <= std::min(t.FunktionAnzahl, MaxFunktionen);
        const int16_t zeilen =
            gueltig ? std::min(t.FunktionZeilenAnzahl[static_cast<std::size_t>(e.Funktion)], MaxFunktionsZeilen) : 0;
        if (e.Zeile >= 1 && e.Zeile <= zeilen) break;
        --t.AufrufTiefe;
    }

    // End of the program.
    const int32_t zeilen = std::min(t.HauptteilZeilenAnzahl, MaxHauptteilZeilen);
    if (t.AufrufTiefe == 0 && (TimerTag > zeilen || TimerTag < 1)) {
        meldungen_.Zeige("Das Ende des Programmes wurde erreicht, das vordefinierte Ziel aber nicht.", "Hinweis");
        MarkiereText(1, 1);
        Command2();
        return;
    }

    // Fetch.
    CodeZeile zeile;
    if (t.AufrufTiefe > 0) {
        AufrufEintrag& e = t.AufrufStapel[static_cast<std::size_t>(t.AufrufTiefe)];
        zeile = t.FunktionZeile[static_cast<std::size_t>(e.Funktion)][static_cast<std::size_t>(e.Zeile)];
        ++e.Zeile;
    } else {
        zeile = t.HauptteilZeile[static_cast<std::size_t>(TimerTag)];
        ++TimerTag;
    }

    MarkiereText(zeile.StartZeichen, zeile.EndZeichen);
    const std::string& text = zeile.Text;

    if (Ueberspringen && text.size() > 3 && text.compare(0, 3, "IF ") == 0) {
        SchrittArt = 1;
        Ueberspringen = false;
        return;
    }

    if (text == "ELSE") {
        if (!Ueberspringen) {
            // The branch before this ELSE was taken: skip the ELSE branch.
            const int16_t tiefe = t.AufrufTiefe;
            if (!Ueberspringe(false)) {
                // A changed call depth is checked first and always stops,
                // also when the step that changed it had ended the run.
                if (t.AufrufTiefe != tiefe) {
                    Command2();
                    SchrittArt = -1;
                }
                Ueberspringen = false;
                return;
            }
        }
        SchrittArt = 2;
    } else if (text == "ENDIF" || text == "END IF") {
        SchrittArt = 3;
    } else if (Ueberspringen) {
        SchrittArt = 0;
    } else {
        const uint32_t stoppsVorher = stopps_;
        if (!ExecuteCommand(text)) {
            // A skip inside the statement may have ended the run already.
            if (stopps_ == stoppsVorher) Command2();
            SchrittArt = -1;
            Ueberspringen = false;
            return;
        }
        SchrittArt = 0;
    }

    Ueberspringen = false;
    if (raum_.CheckZiel()) Command6();
}

void Interpreter::TimerTick() {
    if (imSchritt_ || modus_ != Bedienmodus::Lauf) return;
    imSchritt_ = true;
    Ausfuehrungsschritt();
    imSchritt_ = false;
}

void Interpreter::Command4() {
    if (imSchritt_ || modus_ != Bedienmodus::Einzelschritt) return;
    imSchritt_ = true;
    Ausfuehrungsschritt();
    imSchritt_ = false;
}

void Interpreter::SetzeModus(Bedienmodus modus) {
    const Bedienmodus vorher = modus_;
    modus_ = modus;
    fenster_.ZeigeModus(FreigabeFuer(modus));
    // A run, single step or manual control records the robot's way; the
    // stop ends it before the room is put back, and a stop without a run
    // (start-up, leaving edit mode) drops an old one.
    if (vorher == Bedienmodus::Leerlauf && modus != Bedienmodus::Leerlauf) raum_.WegBeginnen();
    else if (modus == Bedienmodus::Leerlauf && vorher != Bedienmodus::Leerlauf) raum_.WegBeenden();
    else if (modus == Bedienmodus::Leerlauf) raum_.WegVerwerfen();
}

void Interpreter::TextSichern() { fenster_.SichereProgrammtext(programmtext_.Text()); }

void Interpreter::Programmstart() {
    SetzeModus(Bedienmodus::Lauf);
    TextSichern();
}

void Interpreter::Einzelschritt() {
    SetzeModus(Bedienmodus::Einzelschritt);
    TextSichern();
}

void Interpreter::Handsteuerung() {
    SetzeModus(Bedienmodus::Handsteuerung);
    TextSichern();
}

void Interpreter::Programmstopp() {
    ++stopps_;
    SetzeModus(Bedienmodus::Leerlauf);
    if (startRaum_) {
        raum_.m = *startRaum_;
        raum_.AllesZeichnen();
    } else {
        raum_.LoadRaum(pfad_ + "LastRaum.Dat");  // a failed reload is not reported
    }
    if (startOrdner_) raum_.Raumordner = *startOrdner_;
    startOrdner_.reset();
    raum_.m.RoboterPunkte = 0;
    raum_.punkte().SetzeLabel3("0");
    if (timerAktiv_) fenster_.StoppeTimer();
    timerAktiv_ = false;
}

void Interpreter::RaumBehalten() {
    startRaum_ = raum_.m;
    startOrdner_ = raum_.Raumordner;
}

int32_t Interpreter::TimerIntervall(int32_t geschwindigkeit) {
    return static_cast<int32_t>(RundeGerade(1000.0 - 9.9 * static_cast<double>(geschwindigkeit)));
}

void Interpreter::SetAusfuehrungTimer() {
    TimerTag = 1;
    timerAktiv_ = true;
    fenster_.StarteTimer(TimerIntervall(fenster_.Geschwindigkeit()));
}

void Interpreter::HScroll1Geaendert(int32_t wert) {
    fenster_.SetzeLabel1(std::to_string(wert));
    if (timerAktiv_) fenster_.StarteTimer(TimerIntervall(wert));
}

// Every stop puts the room back from LastRaum.Dat, which the session save
// has just written. When that save failed, the file holds an older room (or
// none), and reloading it would lose the room the user made; the room is
// then kept here until a later session save succeeds.
void Interpreter::SitzungSichern() {
    startOrdner_ = raum_.Raumordner;
    if (fenster_.SaveSitzung()) startRaum_.reset();
    else startRaum_ = raum_.m;
}

void Interpreter::Command1() {
    Programmstart();
    SitzungSichern();
    if (Auslesen()) {
        SetAusfuehrungTimer();
    } else {
        Command2();
        raum_.WegVerwerfen();  // nothing ran: no way to show
    }
}

void Interpreter::Command2() {
    Programmstopp();
    KillTempFiles();
}

void Interpreter::Command3() {
    Einzelschritt();
    SitzungSichern();
    if (!Auslesen()) {
        Command2();
        raum_.WegVerwerfen();
    }
    TimerTag = 1;
}

void Interpreter::Command5() {
    Handsteuerung();
    SitzungSichern();
}

void Interpreter::Command6() { Programmstopp(); }

void Interpreter::ZielTestNachHandlung() {
    if (raum_.CheckZiel()) Command6();
}

void Interpreter::Command7() {
    raum_.RoboterNimmAuf();
    ZielTestNachHandlung();
}

void Interpreter::Command8() {
    raum_.RoboterGibAb();
    ZielTestNachHandlung();
}

void Interpreter::Pfeil(int16_t richtung) {
    raum_.m.RoboterRichtung = richtung;
    raum_.RoboterVor();
    ZielTestNachHandlung();
}

} // namespace rudo
