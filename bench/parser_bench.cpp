// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Translating programs: a long main part, and three of the largest arrays
// compared with writing the same bytes in one large write.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "language/Interpreter.h"

namespace {

using namespace rudo;

struct Quelltext : Programmtext {
    std::string text;
    std::string Text() override { return text; }
    void Auswahl(int32_t, int32_t) override {}
};

struct Umgebung {
    StilleRaumfenster stille;
    Raum raum{stille, stille, stille};
    Quelltext text;
    StillesBedienfenster fenster;
    std::string ordner;
    std::unique_ptr<Interpreter> ip;
    Umgebung() {
        std::string vorlage = (std::filesystem::temp_directory_path() / "rudo-bench-XXXXXX").string();
        if (!mkdtemp(vorlage.data())) std::abort();
        ordner = vorlage + "/";
        ip = std::make_unique<Interpreter>(raum, stille, text, fenster, ordner);
    }
    ~Umgebung() {
        std::error_code ec;
        std::filesystem::remove_all(ordner, ec);
    }
};

void HauptteilMitTausendZeilen(benchmark::State& state) {
    Umgebung u;
    std::string p = ":VARIABLEN\r\n";
    for (int i = 1; i <= 100; ++i) p += "variable" + std::to_string(i) + "\r\n";
    p += ":START\r\n";
    const char* zeilen[] = {"  vor   ' ein Schritt", "IF  variable50", "  linksdrehen", "ELSE", "ENDIF"};
    for (int i = 0; i < 1000; ++i) p += std::string(zeilen[i % 5]) + "\r\n";
    u.text.text = p;
    for (auto _ : state) {
        if (!u.ip->Auslesen()) state.SkipWithError("translation failed");
        benchmark::DoNotOptimize(u.ip->Tabellen().HauptteilZeilenAnzahl);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(p.size()));
}
BENCHMARK(HauptteilMitTausendZeilen)->Unit(benchmark::kMicrosecond);

// Three arrays of 100 x 100 x 100: 3 x 10 303 020 bytes.
constexpr std::size_t ArrayBytes = 3u * 10303020u;
double zeitArrays = 0, zeitEinSchreiben = 0;

void DreiGrosseArrays(benchmark::State& state) {
    Umgebung u;
    u.text.text = ":VARIABLEN\r\na(100,100,100)\r\nb(100,100,100)\r\nc(100,100,100)\r\n:START\r\n";
    for (auto _ : state) {
        if (!u.ip->Auslesen()) state.SkipWithError("translation failed");
    }
    std::error_code ec;
    if (std::filesystem::file_size(u.ordner + "Array3.tmp", ec) != 10303020u) state.SkipWithError("wrong file size");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ArrayBytes));
}
BENCHMARK(DreiGrosseArrays)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same number of bytes to the same kind of folder, one write per file,
// overwriting in place like the array files.
void EinGrossesSchreiben(benchmark::State& state) {
    Umgebung u;
    const std::string daten(10303020u, '0');
    for (auto _ : state) {
        for (int n = 1; n <= 3; ++n) {
            std::fstream f(u.ordner + "Array" + std::to_string(n) + ".tmp",
                           std::ios::in | std::ios::out | std::ios::binary);
            if (!f.is_open()) f.open(u.ordner + "Array" + std::to_string(n) + ".tmp", std::ios::out | std::ios::binary);
            f.write(daten.data(), static_cast<std::streamsize>(daten.size()));
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ArrayBytes));
}
BENCHMARK(EinGrossesSchreiben)->Unit(benchmark::kMillisecond)->Iterations(20);

// Reports the ratio of the two runs above.
class Verhaeltnis : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.benchmark_name().rfind("DreiGrosseArrays", 0) == 0) zeitArrays = r.GetAdjustedRealTime();
            if (r.benchmark_name().rfind("EinGrossesSchreiben", 0) == 0) zeitEinSchreiben = r.GetAdjustedRealTime();
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Verhaeltnis reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (zeitArrays > 0 && zeitEinSchreiben > 0)
        std::printf("Arrays / one large write: %.3f (limit 1.5)\n", zeitArrays / zeitEinSchreiben);
    benchmark::Shutdown();
    return 0;
}
