// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Datenordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "hilfen/Fakes.h"

namespace rudo {
namespace {

namespace fs = std::filesystem;

struct Fall {
    const char* programmOrdner;
    const char* xdgDataHome;
    const char* home;
    const char* ordner;    // expected folder of Pfad
    const char* vorlagen;  // expected default folder, "" = portable
};

TEST(WaehleDatenordner, InstalliertOderPortabel) {
    // The folders that exist on this imagined machine.
    const std::set<std::string> da = {"/usr/share/rudo", "/opt/rudo/share/rudo", "/share/rudo"};
    const auto istOrdner = [&](const std::string& o) { return da.count(o) > 0; };
    const std::vector<Fall> faelle = {
        // Installed: the user's own folder.
        {"/usr/bin", "", "/home/anna", "/home/anna/.local/share/rudo", "/usr/share/rudo"},
        {"/usr/bin/", "", "/home/anna/", "/home/anna/.local/share/rudo", "/usr/share/rudo"},
        {"/opt/rudo/bin", "", "/home/ben", "/home/ben/.local/share/rudo", "/opt/rudo/share/rudo"},
        {"/bin", "", "/root", "/root/.local/share/rudo", "/share/rudo"},
        {"/usr/bin", "/srv/daten/anna", "/home/anna", "/srv/daten/anna/rudo", "/usr/share/rudo"},
        {"/usr/bin", "/srv/daten/anna/", "/home/anna", "/srv/daten/anna/rudo", "/usr/share/rudo"},
        {"/usr/bin", "/", "/home/anna", "/rudo", "/usr/share/rudo"},
        // A relative XDG_DATA_HOME is not used.
        {"/usr/bin", "daten", "/home/anna", "/home/anna/.local/share/rudo", "/usr/share/rudo"},
        // No home at all: installed, but no folder to use.
        {"/usr/bin", "", "", "", "/usr/share/rudo"},
        {"/usr/bin", "", "zuhause", "", "/usr/share/rudo"},
        // Portable: the executable's folder, whatever the environment says.
        {"/usr/local/bin", "", "/home/anna", "/usr/local/bin", ""},
        {"/media/stick/rudo", "/srv/daten", "/home/anna", "/media/stick/rudo", ""},
        {"/home/anna/rudo/build/src/ui", "", "/home/anna", "/home/anna/rudo/build/src/ui", ""},
        {"/opt/rudo/sbin", "", "/home/anna", "/opt/rudo/sbin", ""},
        {"/opt/rudo/bin.alt", "", "/home/anna", "/opt/rudo/bin.alt", ""},
        {"/", "", "/home/anna", "/", ""},
    };
    for (const Fall& f : faelle) {
        const Datenordner d = WaehleDatenordner(f.programmOrdner, f.xdgDataHome, f.home, istOrdner);
        EXPECT_EQ(d.Ordner, f.ordner) << f.programmOrdner << " / " << f.xdgDataHome << " / " << f.home;
        EXPECT_EQ(d.Vorlagen, f.vorlagen) << f.programmOrdner;
        EXPECT_EQ(d.Installiert(), *f.vorlagen != '\0');
    }
}

TEST(WaehleDatenordner, SiehtImDateisystemNach) {
    test::TempOrdner t;
    fs::create_directories(t.datei("prefix/bin"));
    EXPECT_FALSE(WaehleDatenordner(t.datei("prefix/bin"), "", "/home/anna").Installiert());
    fs::create_directories(t.datei("prefix/share/rudo"));
    const Datenordner d = WaehleDatenordner(t.datei("prefix/bin"), "", "/home/anna");
    EXPECT_EQ(d.Vorlagen, t.datei("prefix/share/rudo"));
    EXPECT_EQ(d.Ordner, "/home/anna/.local/share/rudo");
}

unsigned Modus(const std::string& pfad) {
    struct stat s {};
    return ::stat(pfad.c_str(), &s) == 0 ? (s.st_mode & 07777u) : 0u;
}

TEST(LegeDatenordnerAn, NurFuerDenBenutzerUndDieFehlendenBilder) {
    test::TempOrdner t;
    fs::create_directories(t.datei("share/rudo"));
    // The file system's (UTF-8) names; the system holds them as Windows-1252.
    for (const std::string name : {"RUDO.Dat", "Punkt.Dat", "Tür1.Dat", "Tür2.Dat"})
        test::SchreibeAlles(t.datei("share/rudo/") + name, "vorlage " + name);
    fs::create_directories(t.datei("home"));
    fs::permissions(t.datei("home"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const Datenordner d{t.datei("home/.local/share/rudo"), t.datei("share/rudo")};

    ASSERT_TRUE(LegeDatenordnerAn(d));
    EXPECT_EQ(Modus(t.datei("home/.local")), 0700u);
    EXPECT_EQ(Modus(t.datei("home/.local/share")), 0700u);
    EXPECT_EQ(Modus(d.Ordner), 0700u);
    EXPECT_EQ(Modus(t.datei("home")), 0750u);  // there already: left as it was

    // The user drew the robot already: it stays; the rest comes from share.
    test::SchreibeAlles(d.Ordner + "/RUDO.Dat", "eigener");
    KopiereStandardbilder(d);
    EXPECT_EQ(test::LeseAlles(d.Ordner + "/RUDO.Dat"), "eigener");
    EXPECT_EQ(test::LeseAlles(d.Ordner + "/Punkt.Dat"), "vorlage Punkt.Dat");
    EXPECT_EQ(test::LeseAlles(d.Ordner + "/Tür1.Dat"), "vorlage Tür1.Dat");
    EXPECT_EQ(test::LeseAlles(d.Ordner + "/Tür2.Dat"), "vorlage Tür2.Dat");

    // A second start finds everything in place and changes nothing.
    fs::permissions(d.Ordner, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    ASSERT_TRUE(LegeDatenordnerAn(d));
    EXPECT_EQ(Modus(d.Ordner), 0750u);
}

TEST(LegeDatenordnerAn, Fehlschlaege) {
    test::TempOrdner t;
    test::SchreibeAlles(t.datei("datei"), "x");
    EXPECT_FALSE(LegeDatenordnerAn({t.datei("datei/rudo"), "/usr/share/rudo"}));
    EXPECT_FALSE(LegeDatenordnerAn({t.datei("datei"), "/usr/share/rudo"}));
    EXPECT_FALSE(LegeDatenordnerAn({"", "/usr/share/rudo"}));
    // Portable: the executable's folder is used as it is.
    EXPECT_TRUE(LegeDatenordnerAn({t.datei("gibt-es-nicht"), ""}));
    EXPECT_FALSE(fs::exists(t.datei("gibt-es-nicht")));
}

} // namespace
} // namespace rudo
