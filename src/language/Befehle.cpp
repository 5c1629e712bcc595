// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Statement execution: one stored line against the room.
#include "language/Interpreter.h"

namespace rudo {

namespace {
const char* const MeldungUnbekannt = "Der aktuelle Befehl ist unbekannt und kann nicht ausgeführt werden.";

bool IstKopf(const std::string& wort) {
    return wort == "SET" || wort == "IF" || wort == "DOWHILE" || wort == "LOOPWHILE" || wort == "GOTO" ||
           wort == "CALL";
}
} // namespace

bool Interpreter::ExecuteCommand(const std::string& text) {
    if (!text.empty() && text[0] == ':') return true;

    // Head and word: a head is one of the known heads followed by a blank;
    // every other blank is dropped, so all further words run together.
    std::string kopf;
    std::string wort;
    for (char z : text) {
        const auto c = static_cast<unsigned char>(z);
        if (c == ' ') {
            if (kopf.empty() && IstKopf(wort)) {
                kopf = wort;
                wort.clear();
            }
        } else if (c >= 33 && c <= 126) {
            wort.push_back(z);
        }
    }

    if (!kopf.empty()) {
        if (kopf != "IF") {
            meldungen_.Zeige(MeldungUnbekannt, "Fehler");
            return false;
        }
        bool fehler = false;
        const int32_t wert = GetWert(wort, fehler);
        // A condition that cannot be evaluated stops the run: the learner
        // sees the fault instead of a silently skipped branch.
        if (fehler) return false;
        if (wert == -1) return true;
        return Ueberspringe(true);
    }

    if (wort == "VOR") return raum_.RoboterVor();
    if (wort == "LINKSDREHEN") {
        raum_.RoboterDrehen(3);
        return true;
    }
    if (wort == "RECHTSDREHEN") {
        raum_.RoboterDrehen(1);
        return true;
    }
    if (wort == "UMDREHEN") {
        raum_.RoboterDrehen(2);
        return true;
    }
    if (wort == "NIMM_AUF") return raum_.RoboterNimmAuf();
    if (wort == "GIB_AB") return raum_.RoboterGibAb();
    if (wort == "EXIT") {
        meldungen_.Zeige("Das Programm wurde mit dem Befehl EXIT abgebrochen. Das Ziel wurde nicht erreicht.",
                         "Hinweis");
        return false;
    }
    meldungen_.Zeige(MeldungUnbekannt, "Fehler");
    return false;
}

// Passes over lines in skip mode, one execution step each, until the
// matching ENDIF (or, with bisElse, the matching ELSE). False when the run
// was stopped on the way or the call depth changed (message shown).
// A step in skip mode never skips itself, so this never nests deeper than
// one level, whatever the program's nesting.
bool Interpreter::Ueberspringe(bool bisElse) {
    const int16_t tiefe = tab_->AufrufTiefe;
    const uint32_t stoppsVorher = stopps_;
    int32_t zaehler = 1;
    for (;;) {
        Ueberspringen = true;
        Ausfuehrungsschritt();
        if (tab_->AufrufTiefe != tiefe) {
            meldungen_.Zeige("If-Konstruktion fehlerhaft.", "Fehler");
            return false;
        }
        if (stopps_ != stoppsVorher) {
            Ueberspringen = false;
            return false;
        }
        if (SchrittArt == 1) {
            ++zaehler;
        } else if (SchrittArt == 2 && bisElse && zaehler == 1) {
            return true;
        } else if (SchrittArt == 3) {
            if (--zaehler == 0) return true;
        }
    }
}

} // namespace rudo
