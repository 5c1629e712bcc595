// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving into a folder that became read-only and onto a full file system:
// every save of the core returns false and leaves the old file byte for
// byte as it was, with no temporary file left beside it.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "app/Letzterstand.h"
#include "editor/Programmdatei.h"
#include "hilfen/Fakes.h"
#include "room/Raum.h"

namespace rudo::test {
namespace {

namespace fs = std::filesystem;

struct Speicherung {
    const char* name;
    std::string datei;  // bare file name in the folder
    std::function<bool(const std::string& ordner)> speichere;
};

std::vector<Speicherung> AlleSpeicherungen() {
    return {
        {"SaveRaum", "r.raum",
         [](const std::string& ordner) {
             FakeMeldungen m;
             FakeAnsicht a;
             FakePunkte p;
             Raum raum(m, a, p);
             raum.m.LeererRaum();
             return raum.SaveRaum(ordner + "r.raum");
         }},
        {"SaveProgramm", "p.programm",
         [](const std::string& ordner) { return SaveProgramm(ordner + "p.programm", std::string(5000, 'v')); }},
        {"SaveLastDat", DateiLast,
         [](const std::string& ordner) { return SaveLastDat(ordner, "/a/neu.raum", "/a/neu.programm", "55"); }},
        {"SaveFormPositionen", DateiForm,
         [](const std::string& ordner) {
             FensterPositionen f;
             f.HauptformLeft = 1665;
             return SaveFormPositionen(ordner, f);
         }},
    };
}

std::string AlterInhalt(const std::string& name) { return "alt " + name + "\r\n\xFC\r\n"; }

// The old files, one per save.
void LegeAlteDateienAn(const std::string& ordner) {
    for (const auto& s : AlleSpeicherungen()) SchreibeAlles(ordner + s.datei, AlterInhalt(s.name));
}

void ErwarteUnveraendert(const std::string& ordner, const std::vector<std::string>& auchErlaubt = {}) {
    for (const auto& s : AlleSpeicherungen()) EXPECT_EQ(LeseAlles(ordner + s.datei), AlterInhalt(s.name)) << s.name;
    for (const auto& e : fs::directory_iterator(ordner)) {
        const std::string name = e.path().filename().string();
        bool bekannt = std::find(auchErlaubt.begin(), auchErlaubt.end(), name) != auchErlaubt.end();
        for (const auto& s : AlleSpeicherungen()) bekannt = bekannt || name == s.datei;
        EXPECT_TRUE(bekannt) << "left behind: " << name;
    }
}

// Runs `aufgabe` in a child process as the user nobody (root writes into any
// folder whatever its mode). The child's result, or nothing when the switch
// of user is not possible here.
std::optional<bool> AlsNobody(const std::function<bool()>& aufgabe) {
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0))
            _exit(3);
        _exit(aufgabe() ? 1 : 0);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) > 1) return std::nullopt;
    return WEXITSTATUS(status) == 1;
}

TEST(Speicherfehler, OrdnerNurLesbar) {
    TempOrdner basis;
    // nobody must reach the folder and read the old files, but not write.
    fs::permissions(basis.pfad(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    const std::string ordner = basis.datei("nur_lesen/");
    fs::create_directory(ordner);
    LegeAlteDateienAn(ordner);
    fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    for (const auto& s : AlleSpeicherungen()) {
        SCOPED_TRACE(s.name);
        const std::optional<bool> ergebnis = AlsNobody([&] { return s.speichere(ordner); });
        if (!ergebnis) GTEST_SKIP() << "Kein Wechsel zum Benutzer nobody möglich: der Fall des schreibgeschützten "
                                       "Ordners kann hier nicht geprüft werden.";
        EXPECT_FALSE(*ergebnis);
    }
    ErwarteUnveraendert(ordner);
}

// A tmpfs of 64 KiB mounted on a folder, unmounted again at the end.
class KleinesDateisystem {
public:
    explicit KleinesDateisystem(const std::string& ordner) : ordner_(ordner) {
        fs::create_directory(ordner_);
        if (mount("tmpfs", ordner_.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0) eingehaengt_ = true;
        else fehler_ = std::strerror(errno);
    }
    ~KleinesDateisystem() {
        if (eingehaengt_) umount2(ordner_.c_str(), MNT_DETACH);
    }
    bool eingehaengt() const { return eingehaengt_; }
    const std::string& fehler() const { return fehler_; }

private:
    std::string ordner_;
    bool eingehaengt_ = false;
    std::string fehler_;
};

TEST(Speicherfehler, DateisystemVoll) {
    TempOrdner basis;
    const std::string ordner = basis.datei("voll/");
    KleinesDateisystem klein(ordner);
    if (!klein.eingehaengt())
        GTEST_SKIP() << "Kein kleines tmpfs einhängbar (" << klein.fehler()
                     << "): der Fall des vollen Dateisystems kann hier nicht geprüft werden.";
    LegeAlteDateienAn(ordner);
    // Fill what is left, to the last byte.
    {
        std::FILE* f = std::fopen((ordner + "fuellung").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::setvbuf(f, nullptr, _IONBF, 0);
        const std::string block(512, 'x');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {}
        while (std::fputc('x', f) != EOF) {}
        std::fclose(f);
    }
    for (const auto& s : AlleSpeicherungen()) {
        SCOPED_TRACE(s.name);
        EXPECT_FALSE(s.speichere(ordner));
    }
    ErwarteUnveraendert(ordner, {"fuellung"});
}

} // namespace
} // namespace rudo::test
