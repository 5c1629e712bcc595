// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Targets a save must not replace: a file this user may not write, and
// anything that is not a plain file, named directly or through a symbolic
// link. A rename needs only the folder's permission, so each case runs as the
// user nobody in a folder that nobody may write: only the target's own
// permission and kind may stop the save.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>

#include "app/Letzterstand.h"
#include "app/Modul.h"
#include "editor/Programmdatei.h"
#include "grund/Dateibefehle.h"
#include "grund/Dateien.h"
#include "hilfen/Fakes.h"
#include "room/Raumdatei.h"
#include "room/Raum.h"
#include "sprites/Bild.h"

namespace rudo::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;
const std::string Alt = "alter Inhalt\r\n";

// The process acts as nobody (effective user and group, no supplementary
// groups) until the end of the scope; root switches back.
class AlsNobody {
public:
    AlsNobody() {
        gut_ = setgroups(0, nullptr) == 0 && setegid(Nobody) == 0 && seteuid(Nobody) == 0;
    }
    ~AlsNobody() {
        if (seteuid(0) != 0 || setegid(0) != 0 || setgroups(1, &RootGruppe) != 0) std::abort();
    }
    bool gut() const { return gut_; }

private:
    static constexpr gid_t RootGruppe = 0;
    bool gut_ = false;
};

// What a path is, described so that any change shows: the kind, owner,
// mode and device of the object, a link's target and the object behind it,
// a plain file's bytes and a folder's entries.
std::string Zustand(const std::string& pfad) {
    struct stat st {};
    if (lstat(pfad.c_str(), &st) != 0) return "fehlt";
    std::string s = "uid " + std::to_string(st.st_uid) + " modus " + std::to_string(st.st_mode) + " ";
    if (S_ISLNK(st.st_mode)) {
        const fs::path ziel = fs::read_symlink(pfad);
        return s + "link -> " + ziel.string() + " [" + Zustand((fs::path(pfad).parent_path() / ziel).string()) + "]";
    }
    if (S_ISCHR(st.st_mode)) return s + "geraet " + std::to_string(st.st_rdev);
    if (S_ISFIFO(st.st_mode)) return s + "fifo";
    if (S_ISSOCK(st.st_mode)) return s + "socket";
    if (S_ISDIR(st.st_mode)) {
        std::set<std::string> namen;
        for (const auto& e : fs::directory_iterator(pfad)) namen.insert(e.path().filename().string());
        for (const auto& n : namen) s += n + " ";
        return s + "ordner";
    }
    const std::string inhalt = LeseAlles(pfad);
    if (inhalt.size() <= 100) return s + "datei " + inhalt;
    return s + "datei von " + std::to_string(inhalt.size()) + " Bytes, Streuwert " +
           std::to_string(std::hash<std::string>{}(inhalt));
}

// The kinds of target, made by root in a folder of nobody. Devices, pipes,
// sockets and folders are writable by anyone: only their kind may stop the save.
struct Zielart {
    std::string name;
    std::function<void(const std::string& pfad)> lege;
    bool ersetzbar;
    bool link = false;
};

void Gehoert(const std::string& pfad, uid_t wem, mode_t modus) {
    ASSERT_EQ(lchown(pfad.c_str(), wem, wem), 0) << pfad;
    ASSERT_EQ(chmod(pfad.c_str(), modus), 0) << pfad;
}

void Datei(const std::string& pfad, uid_t wem, mode_t modus) {
    SchreibeAlles(pfad, Alt);
    Gehoert(pfad, wem, modus);
}

void Socket(const std::string& pfad) {
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    ASSERT_LT(pfad.size(), sizeof adresse.sun_path);
    std::memcpy(adresse.sun_path, pfad.c_str(), pfad.size() + 1);
    ASSERT_EQ(bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0) << std::strerror(errno);
    close(s);
    Gehoert(pfad, Nobody, 0666);
}

std::vector<Zielart> Zielarten() {
    std::vector<Zielart> arten = {
        {"schreibbar", [](const std::string& p) { Datei(p, Nobody, 0644); }, true},
        {"nur lesbar", [](const std::string& p) { Datei(p, Nobody, 0444); }, false},
        {"fremd", [](const std::string& p) { Datei(p, 0, 0644); }, false},
        {"geraet",
         [](const std::string& p) {
             ASSERT_EQ(mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << std::strerror(errno);
             Gehoert(p, 0, 0666);
         },
         false},
        {"fifo",
         [](const std::string& p) {
             ASSERT_EQ(mkfifo(p.c_str(), 0666), 0);
             Gehoert(p, 0, 0666);
         },
         false},
        {"socket", Socket, false},
        {"ordner",
         [](const std::string& p) {
             fs::create_directory(p);
             Datei(p + "/drin", Nobody, 0644);
             Gehoert(p, Nobody, 0777);
         },
         false},
    };
    // Each kind once more behind a symbolic link beside it.
    const std::size_t direkt = arten.size();
    for (std::size_t i = 0; i < direkt; ++i) {
        const Zielart art = arten[i];
        arten.push_back({"link auf " + art.name,
                         [art](const std::string& p) {
                             const std::string ziel = p + ".ziel";
                             art.lege(ziel);
                             fs::create_symlink(fs::path(ziel).filename(), p);
                             ASSERT_EQ(lchown(p.c_str(), Nobody, Nobody), 0);
                         },
                         art.ersetzbar, true});
    }
    return arten;
}

class Sitzung : public Sitzungsquelle {
public:
    FakeMeldungen meldungen;
    FakeAnsicht ansicht;
    FakePunkte punkte;
    Raum raum{meldungen, ansicht, punkte};
    Sitzung() { raum.m.LeererRaum(); }
    std::string ProgrammText() override { return "VOR"; }
    Raum& AktuellerRaum() override { return raum; }
    std::string GeschwindigkeitText() override { return "42"; }
    std::string RaumDatei() override { return ""; }
    std::string ProgrammDatei() override { return ""; }
};

std::string LeererRaumText() {
    Raummodell m;
    m.LeererRaum();
    return RaumText(m);
}

// What a save showed: the messages and the file dialogs it opened.
struct Ausgang {
    std::vector<Meldung> meldungen;
    std::vector<std::string> dialoge;
};

const Meldung SpeicherFehler{
    "Es ist ein Fehler beim Speichern aufgetreten. Speichern sioe den Raum bitte in einer anderen Datei.", "Fehler"};

// Speichern onto the current file; the "Speichern als" dialog that follows a
// failure is cancelled.
Ausgang Speichern(const std::string& datei, const std::function<bool(const std::string&)>& speichere) {
    FakeMeldungen meldungen;
    FakeDateidialog dialog;
    std::string aktuell = datei;
    Dateibefehle befehle(meldungen, dialog, aktuell, {[](const std::string&) { return false; }, speichere, [] {}});
    befehle.Speichern();
    EXPECT_EQ(aktuell, datei);
    return {meldungen.gezeigt, dialog.aufrufe};
}

// One way of saving: the file it writes in the folder, the bytes it writes,
// the save itself, and what the user sees when it fails.
struct Speicherweg {
    const char* name;
    std::string datei;
    std::string neu;
    std::function<Ausgang(const std::string& ordner)> speichere;
    Ausgang beiFehler;
    // Other files the save writes in the folder.
    std::vector<std::string> auch;
};

std::string Wiederholt(const std::string& zeile, int anzahl) {
    std::string s;
    for (int i = 0; i < anzahl; ++i) s += zeile;
    return s;
}

std::vector<Speicherweg> Speicherwege() {
    Bild neu{};
    neu[3][4] = true;
    return {
        {"Raum", "r.raum", LeererRaumText(),
         [](const std::string& o) {
             FakeMeldungen m;
             FakeAnsicht a;
             FakePunkte p;
             Raum raum(m, a, p);
             raum.m.LeererRaum();
             return Speichern(o + "r.raum", [&](const std::string& pfad) { return raum.SaveRaum(pfad); });
         },
         {{SpeicherFehler}, {"save"}},
         {}},
        {"Programm", "p.programm", "VOR\r\n",
         [](const std::string& o) {
             return Speichern(o + "p.programm", [](const std::string& pfad) { return SaveProgramm(pfad, "VOR"); });
         },
         {{SpeicherFehler}, {"save"}},
         {}},
        // The sprite editor shows its own message when this returns false.
        {"Bild", DateiRoboter, BildText(neu),
         [neu](const std::string& o) {
             Bild sprite{};
             const bool gespeichert = SchreibeBild(o + DateiRoboter, neu, sprite);
             EXPECT_EQ(sprite == neu, gespeichert) << "the sprite changes exactly when its file is written";
             return Ausgang{};
         },
         {},
         {}},
        // The last state: nothing is reported, and the other files are written.
        {"LastRaum.Dat", DateiLastRaum, LeererRaumText(),
         [](const std::string& o) {
             Sitzung s;
             SaveSitzung(o, s);
             return Ausgang{s.meldungen.gezeigt, {}};
         },
         {},
         {DateiLastProgramm, DateiLast}},
        {"LastProgramm.Dat", DateiLastProgramm, "VOR\r\n",
         [](const std::string& o) {
             Sitzung s;
             SaveSitzung(o, s);
             return Ausgang{s.meldungen.gezeigt, {}};
         },
         {},
         {DateiLastRaum, DateiLast}},
        {"Last.Dat", DateiLast, "\r\n\r\n42\r\n",
         [](const std::string& o) {
             Sitzung s;
             SaveSitzung(o, s);
             return Ausgang{s.meldungen.gezeigt, {}};
         },
         {},
         {DateiLastRaum, DateiLastProgramm}},
        {"Form.Dat", DateiForm, Wiederholt(" 0\r\n", 11),
         [](const std::string& o) {
             SaveFormPositionen(o, FensterPositionen{});
             return Ausgang{};
         },
         {},
         {}},
    };
}

std::set<std::string> Namen(const std::string& ordner) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename().string());
    return namen;
}

TEST(Speicherziel, NurEigeneSchreibbareDateienWerdenErsetzt) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Nur als root: die Fälle brauchen fremde Dateien, Gerätedateien und den Benutzer nobody.";
    TempOrdner basis;
    fs::permissions(basis.pfad(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    int nr = 0;
    for (const Speicherweg& weg : Speicherwege()) {
        for (const Zielart& art : Zielarten()) {
            SCOPED_TRACE(std::string(weg.name) + ", " + art.name);
            const std::string ordner = basis.datei(std::to_string(++nr) + "/");
            fs::create_directory(ordner);
            Gehoert(ordner, Nobody, 0755);
            const std::string ziel = ordner + weg.datei;
            art.lege(ziel);
            const std::string vorher = Zustand(ziel);
            const std::set<std::string> namenVorher = Namen(ordner);

            Ausgang ausgang;
            {
                AlsNobody nobody;
                ASSERT_TRUE(nobody.gut());
                ausgang = weg.speichere(ordner);
            }

            // Saved means: the target (or the file a link points to) is now a
            // plain file with the new bytes.
            std::string gelesen;
            const bool gespeichert = LeseDatei(ziel, gelesen) && gelesen == weg.neu;
            EXPECT_EQ(gespeichert, art.ersetzbar);
            if (art.ersetzbar) {
                EXPECT_TRUE(ausgang.meldungen.empty());
                EXPECT_TRUE(ausgang.dialoge.empty());
                struct stat st {};
                ASSERT_EQ(lstat(ziel.c_str(), &st), 0);
                EXPECT_EQ(S_ISLNK(st.st_mode), art.link) << "a link stays a link";
            } else {
                EXPECT_EQ(ausgang.meldungen, weg.beiFehler.meldungen);
                EXPECT_EQ(ausgang.dialoge, weg.beiFehler.dialoge);
                EXPECT_EQ(Zustand(ziel), vorher);
            }
            // Nothing but the files the save writes is new in the folder.
            std::set<std::string> erwartet = namenVorher;
            erwartet.insert(weg.auch.begin(), weg.auch.end());
            EXPECT_EQ(Namen(ordner), erwartet);
            for (const std::string& auch : weg.auch) EXPECT_TRUE(DateiVorhanden(ordner + auch)) << auch;
        }
    }
}

// The write test at start-up uses the same save: a test file left by another
// user that this user may not write makes it fail, and the file stays.
TEST(Speicherziel, FremdeSchreibtestdateiLaesstDenSchreibtestScheitern) {
    if (geteuid() != 0) GTEST_SKIP() << "Nur als root: die Testdatei muss einem anderen Benutzer gehören.";
    TempOrdner basis;
    fs::permissions(basis.pfad(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const std::string ordner = basis.datei("pfad/");
    fs::create_directory(ordner);
    Gehoert(ordner, Nobody, 0755);
    for (mode_t modus : {mode_t{0444}, mode_t{0644}}) {
        SCOPED_TRACE(modus);
        Datei(ordner + "Schreibtest.tmp", 0, modus);
        bool ergebnis = true;
        {
            AlsNobody nobody;
            ASSERT_TRUE(nobody.gut());
            ergebnis = CheckSchreibzugriff(ordner);
        }
        EXPECT_FALSE(ergebnis);
        EXPECT_EQ(Zustand(ordner + "Schreibtest.tmp"), "uid 0 modus " + std::to_string(S_IFREG | modus) + " datei " + Alt);
        EXPECT_EQ(Namen(ordner), std::set<std::string>{"Schreibtest.tmp"});
    }
    // Its own old test file is written over and removed, as before.
    Datei(ordner + "Schreibtest.tmp", Nobody, 0644);
    bool ergebnis = false;
    {
        AlsNobody nobody;
        ASSERT_TRUE(nobody.gut());
        ergebnis = CheckSchreibzugriff(ordner);
    }
    EXPECT_TRUE(ergebnis);
    EXPECT_TRUE(Namen(ordner).empty());
}


// A file without any write permission was made read-only on purpose: the
// save leaves it alone for every user, root too, whom the bits do not stop.
TEST(Speicherziel, NurLesbareDateiBleibtFuerJedenBenutzer) {
    TempOrdner ordner;
    for (mode_t modus : {mode_t{0444}, mode_t{0400}, mode_t{0644}, mode_t{0200}}) {
        SCOPED_TRACE(modus);
        const std::string ziel = ordner.datei("ziel.raum");
        fs::remove(ziel);
        Datei(ziel, geteuid(), modus);
        const bool beschreibbar = (modus & 0200) != 0;
        EXPECT_EQ(SchreibeDateiSicher(ziel, "neu"), beschreibbar);
        if (!beschreibbar) {
            EXPECT_EQ(Zustand(ziel), "uid " + std::to_string(geteuid()) + " modus " +
                                         std::to_string(S_IFREG | modus) + " datei " + Alt);
        }
    }
}

} // namespace
} // namespace rudo::test
