// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Huge files (sparse, so they take no disk space) where the program and the
// checker read a room, a program, a sprite or a last-state file: each is
// treated as a file that cannot be read, without reading it. Every case runs
// in a child process under a 4 GiB address-space limit; its peak memory is
// taken from the kernel when it ends.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "Befehlszeile.h"
#include "app/Letzterstand.h"
#include "app/Modul.h"
#include "editor/Programmdatei.h"
#include "grund/Dateibefehle.h"
#include "grund/Dateien.h"
#include "hilfen/Fakes.h"
#include "room/Raumdatei.h"
#include "room/Raum.h"

namespace rudo::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t GiB = 1024ull * 1024ull * 1024ull;
constexpr long GroessterSpeicherKiB = 100 * 1024;

void Duenn(const std::string& pfad, std::uintmax_t groesse) {
    SchreibeAlles(pfad, "");
    fs::resize_file(pfad, groesse);
}

// A case: it gets a fresh folder and returns what went wrong ("" when all
// is as it should be).
struct Fall {
    const char* name;
    std::function<std::string(const std::string& ordner)> pruefe;
};

std::string Erwarte(bool gut, const std::string& was) { return gut ? std::string() : was + "; "; }

Raummodell Beispielraum() {
    Raummodell m;
    m.LeererRaum();
    m.Tag[0] = "Punkt";
    return m;
}

const Meldung LadeFehler{"Beim Laden der ausgewählten Datei ist ein Fehler aufgetreten.", "Fehler"};

std::vector<Fall> Faelle() {
    return {
        {"Raum laden, 2 GiB",
         [](const std::string& o) {
             Duenn(o + "gross.raum", 2 * GiB);
             FakeMeldungen m;
             FakeAnsicht a;
             FakePunkte p;
             Raum raum(m, a, p);
             raum.m = Beispielraum();
             FakeDateidialog dialog;
             dialog.pfade = {o + "gross.raum"};
             std::string aktuell = "/alt.raum";
             Dateibefehle befehle(m, dialog, aktuell,
                                  {[&](const std::string& d) { return raum.LoadRaum(d); }, nullptr, [] {}});
             befehle.Laden();
             return Erwarte(m.gezeigt == std::vector<Meldung>{LadeFehler}, "the load message") +
                    Erwarte(aktuell == "/alt.raum", "the current file") +
                    Erwarte(RaumText(raum.m) == RaumText(Beispielraum()), "the room");
         }},
        {"Programm laden, 2 GiB",
         [](const std::string& o) {
             Duenn(o + "gross.programm", 2 * GiB);
             FakeMeldungen m;
             FakeDateidialog dialog;
             dialog.pfade = {o + "gross.programm"};
             std::string aktuell, text = "VOR";
             Dateibefehle befehle(m, dialog, aktuell,
                                  {[&](const std::string& d) { return LoadProgramm(d, text); }, nullptr, [] {}});
             befehle.Laden();
             return Erwarte(m.gezeigt == std::vector<Meldung>{LadeFehler}, "the load message") +
                    Erwarte(aktuell.empty() && text == "VOR", "the program");
         }},
        // The start-up reads LastRaum.Dat, and the exit leaves the file it
        // could not read as it is: the room shown stays, never the huge
        // file's content, and the file is not read at the exit either.
        {"LastRaum.Dat 3 GB, Start und Ende",
         [](const std::string& o) {
             Duenn(o + DateiLastRaum, 3 * GiB);
             FakeMeldungen m;
             FakeAnsicht a;
             FakePunkte p;
             struct Quelle : Sitzungsquelle {
                 Raum& raum;
                 explicit Quelle(Raum& r) : raum(r) {}
                 std::string ProgrammText() override { return ""; }
                 Raum& AktuellerRaum() override { return raum; }
                 std::string GeschwindigkeitText() override { return "0"; }
                 std::string RaumDatei() override { return ""; }
                 std::string ProgrammDatei() override { return ""; }
             };
             Raum raum(m, a, p);
             raum.m = Beispielraum();
             const bool geladen = raum.LoadRaum(o + DateiLastRaum);
             Quelle quelle(raum);
             SaveSitzung(o, quelle);
             struct stat st {};
             stat((o + DateiLastRaum).c_str(), &st);
             return Erwarte(!geladen, "LoadRaum's result") +
                    Erwarte(RaumText(raum.m) == RaumText(Beispielraum()), "the room") +
                    Erwarte(static_cast<uint64_t>(st.st_size) == 3 * GiB, "LastRaum.Dat left as it was") +
                    Erwarte(st.st_blocks * 512 < 1024 * 1024, "LastRaum.Dat's blocks on disk");
         }},
        {"LastProgramm.Dat 3 GB",
         [](const std::string& o) {
             Duenn(o + DateiLastProgramm, 3 * GiB);
             std::string text = "VOR";
             return Erwarte(!LoadProgramm(o + DateiLastProgramm, text) && text == "VOR", "the program");
         }},
        // A sprite file that cannot be read leaves its sprite clear; the
        // others load as usual, and the sprite editor is not opened.
        {"Bild 3 GB beim Start",
         [](const std::string& o) {
             Modul modul;
             modul.Pfad = o;
             Bild punkt{};
             punkt[0][0] = true;
             for (const BildEintrag& e : BildTabelle()) SchreibeAlles(SystemName(o + e.datei), BildText(punkt));
             Duenn(o + DateiRoboter, 3 * GiB);
             FakeMeldungen m;
             int bearbeitet = 0;
             const bool weiter = LadeBilder(modul, m, [&](const BildEintrag&) {
                 ++bearbeitet;
                 return false;
             });
             return Erwarte(weiter && bearbeitet == 0 && m.gezeigt.empty(), "the start-up goes on quietly") +
                    Erwarte(modul.BildRoboter == Bild{} && modul.BildPunkt == punkt && modul.BildTuer2 == punkt,
                            "the sprites");
         }},
        {"Form.Dat 3 GB",
         [](const std::string& o) {
             Duenn(o + DateiForm, 3 * GiB);
             FensterPositionen f;
             f.HauptformLeft = 1665;
             return Erwarte(!LoadFormPositionen(o, f) && f.HauptformLeft == 1665, "Form.Dat as missing");
         }},
        {"Last.Dat 3 GB",
         [](const std::string& o) {
             Duenn(o + DateiLast, 3 * GiB);
             const LastStand s = LoadLastDat(o);
             return Erwarte(s.RaumPfad.empty() && s.ProgrammPfad.empty() && s.Geschwindigkeit == 0,
                            "Last.Dat as missing");
         }},
        // The checker: a goal whose next room is an 8 GiB file. The goal's
        // message names the failed load, and the private folder is gone.
        {"Pruefen, nächster Raum 8 GiB",
         [](const std::string& o) {
             Duenn(o + "riesig.raum", 8 * GiB);
             Raummodell m;
             m.LeererRaum();
             m.ZielPunkteAktiv = false;
             m.ZielY = 18;
             m.ZielRaumAktiv = true;
             m.ZielRaumDatei = o + "riesig.raum";
             SchreibeAlles(o + "start.raum", RaumText(m));
             SchreibeAlles(o + "a.programm", ":VARIABLEN\r\n:START\r\nvor\r\n");
             fs::create_directory(o + "tmp");
             setenv("TMPDIR", (o + "tmp").c_str(), 1);
             std::ostringstream aus, fehler;
             const int status = pruefen::Hauptprogramm({o + "start.raum", o + "a.programm"}, aus, fehler);
             return Erwarte(status == 1, "status " + std::to_string(status)) +
                    Erwarte(aus.str().find("Beim Laden dieses Raumes ist ein Fehler aufgetreten.") !=
                                std::string::npos,
                            "the next room's message in: " + aus.str()) +
                    Erwarte(fs::is_empty(o + "tmp"), "the private folder removed");
         }},
    };
}

TEST(GrosseDateien, WerdenNichtGelesen) {
    for (const Fall& fall : Faelle()) {
        SCOPED_TRACE(fall.name);
        TempOrdner ordner;
        int rohr[2];
        ASSERT_EQ(pipe(rohr), 0);
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            close(rohr[0]);
            const rlimit grenze{4 * GiB, 4 * GiB};
            if (setrlimit(RLIMIT_AS, &grenze) != 0) _exit(3);
            std::string fehler;
            try {
                fehler = fall.pruefe(ordner.pfad());
            } catch (const std::exception& e) {
                fehler = std::string("exception: ") + e.what();
            }
            if (write(rohr[1], fehler.data(), fehler.size()) < 0) _exit(4);
            _exit(0);
        }
        close(rohr[1]);
        std::string fehler;
        char puffer[4096];
        for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) fehler.append(puffer, static_cast<std::size_t>(n));
        close(rohr[0]);
        int status = 0;
        rusage verbrauch {};
        ASSERT_EQ(wait4(kind, &status, 0, &verbrauch), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                    : "exit status " + std::to_string(WEXITSTATUS(status)));
        EXPECT_EQ(fehler, "");
        EXPECT_LT(verbrauch.ru_maxrss, GroessterSpeicherKiB) << "peak memory in KiB";
        // Nothing is left but the files the case made itself.
        for (const auto& e : fs::directory_iterator(ordner.pfad()))
            EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    }
}

} // namespace
} // namespace rudo::test
