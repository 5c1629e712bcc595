// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fakes of the window interfaces, shared by the core's tests.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "grund/Schnittstellen.h"

namespace rudo::test {

struct Meldung {
    std::string text;
    std::string titel;
    bool operator==(const Meldung& o) const { return text == o.text && titel == o.titel; }
};

// Records every message; answers Yes/No questions from a script
// (an empty script answers Nein).
class FakeMeldungen : public Meldungen {
public:
    std::vector<Meldung> gezeigt;
    std::deque<bool> antworten;
    void Zeige(const std::string& text, const std::string& titel) override {
        gezeigt.push_back({text, titel});
    }
    bool FrageJaNein(const std::string& text, const std::string& titel) override {
        gezeigt.push_back({text, titel});
        if (antworten.empty()) return false;
        bool a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

// Records redraws in order: cells as their index, bars as "L<k>" / "O<k>".
class FakeAnsicht : public RaumAnsicht {
public:
    std::vector<int> felder;
    std::vector<std::string> balken;
    int wege = 0;  // how often the way of the last run changed
    void FeldZeichnen(int index) override { felder.push_back(index); }
    void WegZeichnen() override { ++wege; }
    void BalkenZeichnen(Balken art, int index) override {
        balken.push_back((art == Balken::LinksRechts ? "L" : "O") + std::to_string(index));
    }
};

class FakePunkte : public Punkteanzeige {
public:
    std::vector<std::string> texte;
    void SetzeLabel3(const std::string& text) override { texte.push_back(text); }
    std::string letzter() const { return texte.empty() ? std::string() : texte.back(); }
};

class FakeProgrammtext : public Programmtext {
public:
    std::string text;
    int32_t start = -1, laenge = -1;
    std::vector<std::pair<int32_t, int32_t>> auswahlen;
    std::string Text() override { return text; }
    void Auswahl(int32_t s, int32_t l) override {
        start = s;
        laenge = l;
        auswahlen.emplace_back(s, l);
    }
};

// A fresh folder under /tmp, removed again when the test ends.
class TempOrdner {
public:
    TempOrdner();
    ~TempOrdner();
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;
    // The folder with a trailing "/", as Pfad is kept.
    const std::string& pfad() const { return pfad_; }
    std::string datei(const std::string& name) const { return pfad_ + name; }
private:
    std::string pfad_;
};

// Whole files as bytes.
std::string LeseAlles(const std::string& pfad);
void SchreibeAlles(const std::string& pfad, const std::string& inhalt);

} // namespace rudo::test

namespace rudo::test {

// The open/save dialog answering from a script: each show takes the next
// path; an empty script or an empty entry is a cancel. Records each call as
// "open" / "save".
class FakeDateidialog : public Dateidialog {
public:
    std::deque<std::string> pfade;
    std::vector<std::string> aufrufe;
    bool ShowOpen(std::string& pfad) override { return Naechster("open", pfad); }
    bool ShowSave(std::string& pfad) override { return Naechster("save", pfad); }
private:
    bool Naechster(const char* art, std::string& pfad) {
        aufrufe.emplace_back(art);
        if (pfade.empty()) return false;
        std::string p = pfade.front();
        pfade.pop_front();
        if (p.empty()) return false;
        pfad = p;
        return true;
    }
};

} // namespace rudo::test
