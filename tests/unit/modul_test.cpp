// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Modul.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "grund/Dateien.h"
#include "hilfen/Fakes.h"

namespace rudo {
namespace {

namespace fs = std::filesystem;

TEST(PfadAusVerzeichnis, HaengtGenauEinenSchraegstrichAn) {
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"/opt/rudo", "/opt/rudo/"},
        {"/opt/rudo/", "/opt/rudo/"},
        {"/", "/"},
        {"/home/sch\xFCler", "/home/sch\xFCler/"},
    };
    for (const auto& [verzeichnis, pfad] : faelle) EXPECT_EQ(PfadAusVerzeichnis(verzeichnis), pfad);
}

std::vector<std::string> Dateien(const std::string& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
    return namen;
}

TEST(CheckSchreibzugriff, GelungenerTestLaesstNichtsZurueck) {
    test::TempOrdner ordner;
    EXPECT_TRUE(CheckSchreibzugriff(ordner.pfad()));
    EXPECT_TRUE(Dateien(ordner.pfad()).empty());
}

TEST(CheckSchreibzugriff, AlteTestdateiWirdUeberschrieben) {
    test::TempOrdner ordner;
    test::SchreibeAlles(ordner.datei("Schreibtest.tmp"), "etwas anderes\r\n");
    EXPECT_TRUE(CheckSchreibzugriff(ordner.pfad()));
    EXPECT_FALSE(fs::exists(ordner.datei("Schreibtest.tmp")));
}

TEST(CheckSchreibzugriff, NichtSchreibbarGibtFalse) {
    test::TempOrdner ordner;
    EXPECT_FALSE(CheckSchreibzugriff(ordner.datei("gibt-es-nicht/")));

    // A folder in the way of the test file cannot be written over; it stays.
    fs::create_directory(ordner.datei("Schreibtest.tmp"));
    test::SchreibeAlles(ordner.datei("Schreibtest.tmp/inhalt"), "x");
    EXPECT_FALSE(CheckSchreibzugriff(ordner.pfad()));
    EXPECT_TRUE(fs::is_directory(ordner.datei("Schreibtest.tmp")));
    EXPECT_EQ(Dateien(ordner.pfad()), std::vector<std::string>{"Schreibtest.tmp"});
}

TEST(BildTabelle, RoboterPunktTuer1Tuer2) {
    const auto& t = BildTabelle();
    Modul m;
    const std::vector<std::pair<Bild*, std::string>> erwartet = {
        {&m.BildRoboter, "RUDO.Dat"},
        {&m.BildPunkt, "Punkt.Dat"},
        {&m.BildTuer1, "T\xFC" "r1.Dat"},
        {&m.BildTuer2, "T\xFC" "r2.Dat"},
    };
    ASSERT_EQ(t.size(), erwartet.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(&(m.*t[i].bild), erwartet[i].first) << i;
        EXPECT_EQ(t[i].datei, erwartet[i].second) << i;
    }
    EXPECT_STREQ(t[0].editorTitel, "Das soll RUDO sein");
    EXPECT_STREQ(t[1].editorTitel, "Ein Punkt");
    EXPECT_STREQ(t[2].editorTitel, "Tür 1 (mindestens ein Punkt um zu passieren)");
    EXPECT_STREQ(t[3].editorTitel, "Tür 2 (KEIN Punkt um zu passieren)");
    EXPECT_STREQ(t[0].fehltMeldung,
                 "RUDO wurde nicht gefunden. Sie müssen RUDO erst zeichnen, um in anzeigen zu "
                 "können. Bitte zeichnen sie jetzt RUDO.");
    EXPECT_STREQ(t[3].fehltMeldung,
                 "Die zweite Tür wurde nicht gefunden. Sie müssen die Tür erst zeichnen, um sie "
                 "anzeigen zu können. Bitte zeichnen sie jetzt die zweite Tür (KEIN Punkt um zu "
                 "passieren).");
}

// Sprite i of the table drawn with only pixel (i, i) set.
Bild Testbild(std::size_t i) {
    Bild b{};
    b[i][i] = true;
    return b;
}

class LadeBilderTest : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    test::FakeMeldungen meldungen;
    Modul m;
    std::vector<std::string> bearbeitet;  // editor titles in call order
    std::size_t abbrechenBei = 99;        // the editor call that is cancelled

    void SetUp() override { m.Pfad = ordner.pfad(); }

    void LegeAn(std::size_t i) {
        // Test helpers take file system names; the core takes 1252 paths.
        test::SchreibeAlles(SystemName(m.Datei(BildTabelle()[i].datei)), BildText(Testbild(i)));
    }

    // Does what the sprite editor does: the user draws and saves, or cancels.
    bool Lade() {
        return LadeBilder(m, meldungen, [this](const BildEintrag& e) {
            m.BildEditor = m.*e.bild;
            m.EditorTitel = e.editorTitel;
            bearbeitet.push_back(m.EditorTitel);
            if (bearbeitet.size() - 1 == abbrechenBei) return false;
            m.BildEditor[9][0] = true;
            return SchreibeBild(m.Datei(e.datei), m.BildEditor, m.*e.bild);
        });
    }
};

TEST_F(LadeBilderTest, VorhandeneDateienWerdenOhneMeldungGelesen) {
    for (std::size_t i = 0; i < 4; ++i) LegeAn(i);
    EXPECT_TRUE(Lade());
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_TRUE(bearbeitet.empty());
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(m.*BildTabelle()[i].bild, Testbild(i)) << i;
}

TEST_F(LadeBilderTest, FehlendeDateienInFesterReihenfolge) {
    LegeAn(1);
    EXPECT_TRUE(Lade());
    const auto& t = BildTabelle();
    ASSERT_EQ(meldungen.gezeigt.size(), 3u);
    EXPECT_EQ(meldungen.gezeigt[0], (test::Meldung{t[0].fehltMeldung, "Fehler"}));
    EXPECT_EQ(meldungen.gezeigt[1], (test::Meldung{t[2].fehltMeldung, "Fehler"}));
    EXPECT_EQ(meldungen.gezeigt[2], (test::Meldung{t[3].fehltMeldung, "Fehler"}));
    EXPECT_EQ(bearbeitet, (std::vector<std::string>{t[0].editorTitel, t[2].editorTitel,
                                                    t[3].editorTitel}));
    EXPECT_EQ(m.BildPunkt, Testbild(1));
    Bild gezeichnet{};
    gezeichnet[9][0] = true;
    for (std::size_t i : {0u, 2u, 3u}) {
        EXPECT_EQ(m.*t[i].bild, gezeichnet) << i;
        EXPECT_EQ(test::LeseAlles(SystemName(m.Datei(t[i].datei))), BildText(gezeichnet)) << i;
    }
}

TEST_F(LadeBilderTest, AbbruchBeiTuer1BeendetDenStart) {
    abbrechenBei = 2;
    EXPECT_FALSE(Lade());
    const auto& t = BildTabelle();
    EXPECT_EQ(meldungen.gezeigt.size(), 3u);
    EXPECT_EQ(bearbeitet.size(), 3u);
    EXPECT_TRUE(DateiVorhanden(m.Datei(t[0].datei)));
    EXPECT_TRUE(DateiVorhanden(m.Datei(t[1].datei)));
    EXPECT_FALSE(DateiVorhanden(m.Datei(t[2].datei)));
    EXPECT_FALSE(DateiVorhanden(m.Datei(t[3].datei)));
}

} // namespace
} // namespace rudo
