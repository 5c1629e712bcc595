// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An interpreter with fake windows and a scratch application folder, for
// the tests of the robot language.
#include <initializer_list>
#include <string>
#include <vector>

#include "hilfen/Fakes.h"
#include "language/Interpreter.h"
#include "room/Raum.h"

namespace rudo::test {

// Records what run control asks of the panel window.
class FakeBedienfenster : public Bedienfenster {
public:
    std::vector<Bedienfreigabe> modi;
    std::vector<std::string> gesichert;
    int sitzungen = 0;
    bool sitzungGelingt = true;  // whether the room reached LastRaum.Dat
    int32_t geschwindigkeit = 0;
    std::vector<std::string> label1;
    std::vector<int32_t> timerStarts;
    int timerStopps = 0;
    bool timerLaeuft = false;

    void ZeigeModus(const Bedienfreigabe& f) override { modi.push_back(f); }
    void SichereProgrammtext(const std::string& text) override { gesichert.push_back(text); }
    bool SaveSitzung() override {
        ++sitzungen;
        return sitzungGelingt;
    }
    int32_t Geschwindigkeit() override { return geschwindigkeit; }
    void SetzeLabel1(const std::string& text) override { label1.push_back(text); }
    void StarteTimer(int32_t ms) override {
        timerStarts.push_back(ms);
        timerLaeuft = true;
    }
    void StoppeTimer() override {
        ++timerStopps;
        timerLaeuft = false;
    }
};

// Lines joined with CR LF, each line ended by one.
inline std::string Programm(std::initializer_list<std::string> zeilen) {
    std::string s;
    for (const auto& z : zeilen) s += z + "\r\n";
    return s;
}

struct Sprachumgebung {
    FakeMeldungen meldungen;
    FakeAnsicht ansicht;
    FakePunkte punkte;
    Raum raum{meldungen, ansicht, punkte};
    FakeProgrammtext text;
    FakeBedienfenster fenster;
    TempOrdner ordner;
    Interpreter ip{raum, meldungen, text, fenster, ordner.pfad()};

    Programmtabellen& t() { return ip.Tabellen(); }
    bool Uebersetze(const std::string& programm) {
        text.text = programm;
        return ip.Auslesen();
    }
    std::vector<std::string> Texte() const {
        std::vector<std::string> v;
        for (const auto& m : meldungen.gezeigt) v.push_back(m.text);
        return v;
    }
};

} // namespace rudo::test
