// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Symbolic links in a folder that other users may write: a link another
// user put there must never make this user's reads and saves reach a file
// outside; the user's own links, and those of the folder's owner, work.
// The other user is nobody: root gives the links to nobody with lchown.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/Letzterstand.h"
#include "editor/Programmdatei.h"
#include "grund/Dateien.h"
#include "hilfen/Fakes.h"
#include "room/Raumdatei.h"
#include "room/Raum.h"
#include "sprites/Bild.h"

namespace rudo::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

// A folder writable by everyone (a class share) and, apart from it, the
// file the links point to.
struct GeteilterOrdner {
    TempOrdner geteilt, draussen;
    GeteilterOrdner() { fs::permissions(geteilt.pfad(), fs::perms::all); }

    // A link `name` in the shared folder to `ziel`, owned by `wem`.
    std::string Link(const std::string& name, const std::string& ziel, uid_t wem) const {
        const std::string link = geteilt.datei(name);
        fs::create_symlink(ziel, link);
        if (lchown(link.c_str(), wem, wem) != 0) return "";
        struct stat st {};
        if (lstat(link.c_str(), &st) != 0 || st.st_uid != wem) return "";
        return link;
    }
};

std::string Wiederholt(const std::string& zeile, int mal) {
    std::string s;
    for (int i = 0; i < mal; ++i) s += zeile;
    return s;
}

bool KannFremdeDateienAnlegen() { return geteuid() == 0; }

// Reading and saving through a link, by who owns the link (and the folder).
TEST(Verweise, NachBesitzer) {
    if (!KannFremdeDateienAnlegen()) {
        GTEST_SKIP() << "needs root to give files to another user";
    }
    struct Fall {
        const char* name;
        bool fremderLink;      // the link belongs to nobody
        bool ordnerFremd;      // the shared folder belongs to nobody as well
        bool ueberEigenen;     // an own link first, which points to the link
        bool gefolgt;
    } faelle[] = {
        {"eigener Link", false, false, false, true},
        {"Link eines anderen", true, false, false, false},
        {"Link des Ordnerbesitzers", true, true, false, true},
        {"eigener Link auf den eines anderen", true, false, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GeteilterOrdner o;
        if (f.ordnerFremd) {
            ASSERT_EQ(chown(o.geteilt.pfad().c_str(), Nobody, Nobody), 0);
        }
        const std::string geheim = o.draussen.datei("geheim");
        SchreibeAlles(geheim, "geheim\r\n");
        std::string link = o.Link("LastProgramm.Dat", geheim, f.fremderLink ? Nobody : geteuid());
        ASSERT_FALSE(link.empty());
        if (f.ueberEigenen) link = o.Link("eigen.Dat", link, geteuid());
        ASSERT_FALSE(link.empty());

        std::string gelesen;
        EXPECT_EQ(LeseDatei(link, gelesen), f.gefolgt);
        EXPECT_EQ(gelesen, f.gefolgt ? "geheim\r\n" : "");
        EXPECT_EQ(FremderVerweis(link), !f.gefolgt);
        EXPECT_EQ(SchreibeDateiSicher(link, "neu"), f.gefolgt);
        EXPECT_EQ(LeseAlles(geheim), f.gefolgt ? "neu" : "geheim\r\n");
        EXPECT_TRUE(fs::is_symlink(link)) << "the link itself stays";
    }
}

// The last-state files and a sprite, each a link of another user to a valid
// file of its kind outside: the start-up reads none of them (as if they
// were missing) and the exit writes none of them.
TEST(Verweise, LetzterStandUeberFremdeLinks) {
    if (!KannFremdeDateienAnlegen()) {
        GTEST_SKIP() << "needs root to give files to another user";
    }
    GeteilterOrdner o;
    Raummodell raum;
    raum.LeererRaum();
    raum.RoboterX = 7;
    const struct {
        std::string datei, inhalt;
    } dateien[] = {
        {DateiLastProgramm, "VOR\r\n"},
        {DateiLastRaum, RaumText(raum)},
        {DateiLast, "/raum\r\n/programm\r\n42\r\n"},
        {DateiForm, Wiederholt(" 5\r\n", 11)},
        {"RUDO.Dat", Wiederholt("1111111111\r\n", 10)},
    };
    for (const auto& d : dateien) {
        SchreibeAlles(o.draussen.datei(d.datei), d.inhalt);
        ASSERT_FALSE(o.Link(d.datei, o.draussen.datei(d.datei), Nobody).empty()) << d.datei;
    }
    const std::string pfad = o.geteilt.pfad();

    std::string text = "bleibt";
    EXPECT_FALSE(LoadProgramm(pfad + DateiLastProgramm, text));
    FakeMeldungen meldungen;
    FakeAnsicht ansicht;
    FakePunkte punkte;
    Raum r(meldungen, ansicht, punkte);
    r.m.LeererRaum();
    EXPECT_FALSE(r.LoadRaum(pfad + DateiLastRaum));
    EXPECT_EQ(r.m.RoboterX, 0);
    const LastStand stand = LoadLastDat(pfad);
    EXPECT_EQ(stand.RaumPfad, "");
    EXPECT_EQ(stand.ProgrammPfad, "");
    EXPECT_EQ(stand.Geschwindigkeit, std::optional<int16_t>(0)) << "read as a missing Last.Dat";
    FensterPositionen positionen;
    EXPECT_FALSE(LoadFormPositionen(pfad, positionen));
    Bild bild{};
    EXPECT_FALSE(LeseBild(pfad + "RUDO.Dat", bild));

    struct Quelle : Sitzungsquelle {
        Raum& raum;
        explicit Quelle(Raum& r) : raum(r) {}
        std::string ProgrammText() override { return "LINKSDREHEN"; }
        Raum& AktuellerRaum() override { return raum; }
        std::string GeschwindigkeitText() override { return "0"; }
        std::string RaumDatei() override { return ""; }
        std::string ProgrammDatei() override { return ""; }
    } quelle(r);
    EXPECT_FALSE(SaveSitzung(pfad, quelle));
    EXPECT_FALSE(SaveFormPositionen(pfad, positionen));
    Bild neu{};
    neu[0][0] = true;
    EXPECT_FALSE(SchreibeBild(pfad + "RUDO.Dat", neu, bild));
    for (const auto& d : dateien) {
        EXPECT_EQ(LeseAlles(o.draussen.datei(d.datei)), d.inhalt) << d.datei;
        EXPECT_TRUE(fs::is_symlink(pfad + d.datei)) << d.datei;
    }
}

} // namespace
} // namespace rudo::test
