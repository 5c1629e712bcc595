// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving a room file, 1000 times per iteration.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "room/Raumdatei.h"
#include "room/Raum.h"

namespace {

// A room with something in it: points, doors, walls, a goal.
struct Umgebung {
    rudo::StilleRaumfenster leer;
    rudo::Raum raum{leer, leer, leer};
    std::string ordner;
    Umgebung() {
        std::string vorlage = (std::filesystem::temp_directory_path() / "rudo-bench-XXXXXX").string();
        if (!mkdtemp(vorlage.data())) std::abort();
        ordner = vorlage + "/";
        raum.m.LeererRaum();
        for (int n = 0; n < rudo::FeldAnzahl; n += 3) raum.m.Tag[static_cast<std::size_t>(n)] = "Punkt";
        for (int k = 0; k < rudo::BalkenAnzahl; k += 2) raum.m.LinksRechts[static_cast<std::size_t>(k)] = true;
        raum.m.ZielRaumDatei = "/home/lehrer/r\xE4ume/zwei.raum";
    }
    ~Umgebung() {
        std::error_code ec;
        std::filesystem::remove_all(ordner, ec);
    }
};

void RaumSpeichern1000(benchmark::State& state) {
    Umgebung u;
    const std::string datei = u.ordner + "r.raum";
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i)
            if (!u.raum.SaveRaum(datei)) state.SkipWithError("SaveRaum fehlgeschlagen");
}
BENCHMARK(RaumSpeichern1000)->Unit(benchmark::kMillisecond);

void RaumLaden1000(benchmark::State& state) {
    Umgebung u;
    const std::string datei = u.ordner + "r.raum";
    if (!u.raum.SaveRaum(datei)) state.SkipWithError("SaveRaum fehlgeschlagen");
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i)
            if (!u.raum.LoadRaum(datei)) state.SkipWithError("LoadRaum fehlgeschlagen");
}
BENCHMARK(RaumLaden1000)->Unit(benchmark::kMillisecond);

// The same bytes held in memory, without the file system: what the format
// itself costs.
void RaumTextErzeugen1000(benchmark::State& state) {
    Umgebung u;
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(rudo::RaumText(u.raum.m));
}
BENCHMARK(RaumTextErzeugen1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
