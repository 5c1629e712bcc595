// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The checker: 100 programs of 1000 lines in one run, against starting the
// real executable 100 times on an empty program. The work of the checking
// must stay small against the cost of the process starts. And the start
// itself: one empty check against a C++ program that only reads its
// arguments, in time and in peak memory (counter SpeicherKB, the largest
// resident size of a child), and a class of 3000 programs beside it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Befehlszeile.h"
#include "room/Raumdatei.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A room, a folder of 100 programs of 1000 lines each (two header lines and
// 998 turns that never end the run early), and a folder with one empty one.
struct Abgaben {
    std::string ordner;
    Abgaben() {
        std::string vorlage = (fs::temp_directory_path() / "rudo-bench-XXXXXX").string();
        if (!mkdtemp(vorlage.data())) std::abort();
        ordner = vorlage + "/";
        rudo::Raummodell m;
        m.LeererRaum();
        Schreibe(ordner + "r.raum", rudo::RaumText(m));
        fs::create_directory(ordner + "gross");
        fs::create_directory(ordner + "leer");
        std::string programm = ":VARIABLEN\r\n:START\r\n";
        for (int i = 0; i < 998; ++i) programm += (i % 2 ? "rechtsdrehen\r\n" : "linksdrehen\r\n");
        for (int n = 0; n < 100; ++n)
            Schreibe(ordner + "gross/p" + std::to_string(100 + n) + ".programm", programm);
        Schreibe(ordner + "leer/leer.programm", "\r\n");
        // A class of 3000 short programs, each ending in its own room.
        fs::create_directory(ordner + "klasse");
        for (int n = 0; n < Klassengroesse; ++n) {
            std::string kurz = ":VARIABLEN\r\n:START\r\n";
            for (int i = 0; i < n % 7; ++i) kurz += "linksdrehen\r\n";
            kurz += n % 3 ? "vor\r\n" : "nimm_auf\r\n";
            Schreibe(ordner + "klasse/k" + std::to_string(10000 + n) + ".programm", kurz);
        }
    }
    static constexpr int Klassengroesse = 3000;
    ~Abgaben() {
        std::error_code ec;
        fs::remove_all(ordner, ec);
    }
    static void Schreibe(const std::string& pfad, const std::string& inhalt) {
        std::ofstream(pfad, std::ios::binary) << inhalt;
    }
};

const Abgaben& Dateien() {
    static const Abgaben a;
    return a;
}

// Runs `programm` with these arguments, its output thrown away; `speicherKB`
// receives the child's peak resident size.
int Starte(const std::string& programm, const std::vector<std::string>& argumente, long& speicherKB) {
    std::vector<std::string> a{programm};
    a.insert(a.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (rc != 0) return -1;
    int status = 0;
    struct rusage verbrauch {};
    wait4(pid, &status, 0, &verbrauch);
    speicherKB = verbrauch.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Starte(const std::vector<std::string>& argumente) {
    long speicherKB = 0;
    return Starte(RUDO_PRUEFEN, argumente, speicherKB);
}

// One start of `programm` per iteration. The peak memory is measured
// apart, through the small static starter: a child started from this
// (larger) process would report this process's size as its own peak.
void EinStart(benchmark::State& state, const std::string& programm, int erwartet,
              const std::vector<std::string>& argumente) {
    for (auto _ : state) {
        long speicherKB = 0;
        if (Starte(programm, argumente, speicherKB) != erwartet) state.SkipWithError("unerwarteter Status");
    }
    long groesster = 0;
    for (int i = 0; i < 5; ++i) {
        std::vector<std::string> a{RUDO_SPITZENSPEICHER, programm};
        a.insert(a.end(), argumente.begin(), argumente.end());
        std::string zeile;
        FILE* aus = nullptr;
        std::string befehl;
        for (const auto& s : a) befehl += "'" + s + "' ";
        if ((aus = popen(befehl.c_str(), "r"))) {
            long kB = 0;
            if (fscanf(aus, "%ld", &kB) == 1) groesster = std::max(groesster, kB);
            pclose(aus);
        }
    }
    state.counters["SpeicherKB"] = static_cast<double>(groesster);
}
std::vector<std::string> Leer() { return {Dateien().ordner + "r.raum", Dateien().ordner + "leer"}; }
void LeerePruefung(benchmark::State& state) { EinStart(state, RUDO_PRUEFEN, 1, Leer()); }
BENCHMARK(LeerePruefung)->Unit(benchmark::kMillisecond);
void NurArgumente(benchmark::State& state) { EinStart(state, RUDO_NUR_ARGUMENTE, 0, Leer()); }
BENCHMARK(NurArgumente)->Unit(benchmark::kMillisecond);

// The class of 3000 as text lines, as a JSON document and with the class
// report: the peak memory grows with the class only where an output must
// keep something until the end (the report's rows and pictures).
std::vector<std::string> Klasse(std::vector<std::string> optionen) {
    optionen.push_back(Dateien().ordner + "r.raum");
    optionen.push_back(Dateien().ordner + "klasse");
    return optionen;
}
void KlasseText(benchmark::State& state) { EinStart(state, RUDO_PRUEFEN, 1, Klasse({})); }
BENCHMARK(KlasseText)->Unit(benchmark::kMillisecond)->Iterations(1);
void KlasseJson(benchmark::State& state) { EinStart(state, RUDO_PRUEFEN, 1, Klasse({"--json"})); }
BENCHMARK(KlasseJson)->Unit(benchmark::kMillisecond)->Iterations(1);
void KlasseBericht(benchmark::State& state) {
    EinStart(state, RUDO_PRUEFEN, 1, Klasse({"--bericht", Dateien().ordner + "klasse.html"}));
}
BENCHMARK(KlasseBericht)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole check in this process: reading, translating, running.
void Pruefen100x1000ImProzess(benchmark::State& state) {
    const Abgaben& d = Dateien();
    for (auto _ : state) {
        std::ostringstream aus, fehler;
        if (rudo::pruefen::Hauptprogramm({d.ordner + "r.raum", d.ordner + "gross"}, aus, fehler) != 1)
            state.SkipWithError("unerwarteter Status");
    }
}
BENCHMARK(Pruefen100x1000ImProzess)->Unit(benchmark::kMillisecond);

// The same as one start of the executable.
void Pruefen100x1000Prozess(benchmark::State& state) {
    const Abgaben& d = Dateien();
    for (auto _ : state)
        if (Starte({d.ordner + "r.raum", d.ordner + "gross"}) != 1) state.SkipWithError("unerwarteter Status");
}
BENCHMARK(Pruefen100x1000Prozess)->Unit(benchmark::kMillisecond);

// 100 starts of the executable, each on one empty program.
void Leer100Prozesse(benchmark::State& state) {
    const Abgaben& d = Dateien();
    for (auto _ : state)
        for (int i = 0; i < 100; ++i)
            if (Starte({d.ordner + "r.raum", d.ordner + "leer"}) != 1) state.SkipWithError("unerwarteter Status");
}
BENCHMARK(Leer100Prozesse)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
