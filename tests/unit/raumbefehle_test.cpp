// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "room/Raumbefehle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grund/Dateien.h"
#include "hilfen/Fakes.h"
#include "hilfen/Raumbild.h"
#include "room/Raumdatei.h"

namespace rudo {
namespace {

const test::Meldung LadeFehler{"Beim Laden der ausgewählten Datei ist ein Fehler aufgetreten.",
                               "Fehler"};
const test::Meldung SpeicherFehler{
    "Es ist ein Fehler beim Speichern aufgetreten. Speichern sioe den Raum bitte in einer "
    "anderen Datei.",
    "Fehler"};
const test::Meldung SpeicherAlsFehler{
    "Beim Speichern der ausgewählten Datei ist ein Fehler aufgetreten.", "Fehler"};
const test::Meldung Ueberschreiben{
    "Die ausgewählte Datei ist bereits vorhanden. Wollen sie die Datei überschreiben?",
    "Bereits vorhanden"};
const test::Meldung Ungueltig{"Der Dateiname ist ungültig.", "Fehler"};

class Raumbefehl : public ::testing::Test {
protected:
    Raumbefehl() {
        test::Zeichne(raum.m, {"P 1 2",
                               "  -  ",
                               ". .|."});
    }
    test::TempOrdner ordner;
    test::FakeMeldungen meldungen;
    test::FakeAnsicht ansicht;
    test::FakePunkte punkte;
    test::FakeDateidialog dialog;
    Raum raum{meldungen, ansicht, punkte};
    std::string datei;
    std::vector<std::string> titel;
    Raumbefehle befehle{raum, dialog, datei, [this](const std::string& t) { titel.push_back(t); }};

    std::string letzterTitel() const { return titel.empty() ? "" : titel.back(); }
    // A file in a folder that does not exist: it cannot be written.
    std::string kaputt() const { return ordner.datei("fehlt/x.raum"); }
};

TEST_F(Raumbefehl, TitelNenntDieDateiOderNeu) {
    EXPECT_EQ(Raumbefehle::Titel(""), "RUDO - \"Neu\"");
    EXPECT_EQ(Raumbefehle::Titel("/tmp/T\xFC" "r.raum"), "RUDO - \"/tmp/Tür.raum\"");
}

TEST_F(Raumbefehl, NeuMachtDenLeerenRaumOhneFrage) {
    datei = ordner.datei("alt.raum");
    raum.m.RoboterX = 5;
    raum.m.RoboterRichtung = 3;
    raum.m.RoboterPunkte = 2;
    raum.m.ZielPunkte = 7;
    raum.m.ZielRaumAktiv = true;
    raum.m.ZielRaumDatei = "x.raum";
    befehle.Neu();

    Raummodell leer;
    leer.LeererRaum();
    EXPECT_EQ(RaumText(raum.m), RaumText(leer));
    EXPECT_EQ(raum.m.RoboterPunkte, 0);
    EXPECT_EQ(datei, "");
    EXPECT_EQ(letzterTitel(), "RUDO - \"Neu\"");
    EXPECT_EQ(raum.Raumordner, "");  // no folder for a next room
    EXPECT_TRUE(meldungen.gezeigt.empty());
    // Every cell redrawn in index order, every bar shown open.
    ASSERT_EQ(ansicht.felder.size(), 400u);
    for (int n = 0; n < 400; ++n) EXPECT_EQ(ansicht.felder[static_cast<std::size_t>(n)], n);
    EXPECT_EQ(ansicht.balken.size(), 760u);

    // A following Speichern goes straight to the save dialog.
    befehle.Speichern();
    EXPECT_EQ(dialog.aufrufe, std::vector<std::string>{"save"});
}

TEST_F(Raumbefehl, LadenSetztRaumDateiUndTitel) {
    const std::string pfad = ordner.datei("a.raum");
    Raummodell anderer;
    test::Zeichne(anderer, {"2 . v"});
    test::SchreibeAlles(pfad, RaumText(anderer));
    dialog.pfade = {pfad};
    befehle.Laden();
    EXPECT_EQ(RaumText(raum.m), RaumText(anderer));
    EXPECT_EQ(datei, pfad);
    EXPECT_EQ(letzterTitel(), "RUDO - \"" + pfad + "\"");
    EXPECT_EQ(raum.Raumordner, ordner.pfad());  // where its next room is looked for
    EXPECT_TRUE(meldungen.gezeigt.empty());

    // Speichern now writes to that file without asking.
    raum.m.Tag[0] = TagPunkt;
    befehle.Speichern();
    EXPECT_EQ(test::LeseAlles(pfad), RaumText(raum.m));
    EXPECT_EQ(dialog.aufrufe, std::vector<std::string>{"open"});
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(Raumbefehl, LadenEinerKurzenDateiMeldetUndBehaeltDenTitel) {
    datei = ordner.datei("vorher.raum");
    const std::string pfad = ordner.datei("kurz.raum");
    const std::string text = RaumText(raum.m);
    test::SchreibeAlles(pfad, text.substr(0, text.size() - 5));  // ends before the last line
    dialog.pfade = {pfad};
    befehle.Laden();
    EXPECT_EQ(meldungen.gezeigt, std::vector<test::Meldung>{LadeFehler});
    EXPECT_EQ(datei, ordner.datei("vorher.raum"));
    EXPECT_TRUE(titel.empty());
}

TEST_F(Raumbefehl, AbbruchImDialogAendertNichts) {
    datei = ordner.datei("vorher.raum");
    const std::string vorher = RaumText(raum.m);
    befehle.Laden();
    befehle.SpeichernAls();
    EXPECT_EQ(dialog.aufrufe, (std::vector<std::string>{"open", "save"}));
    EXPECT_EQ(RaumText(raum.m), vorher);
    EXPECT_EQ(datei, ordner.datei("vorher.raum"));
    EXPECT_TRUE(titel.empty());
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_FALSE(DateiVorhanden(datei));
}

TEST_F(Raumbefehl, SpeichernInEinenVerschwundenenOrdnerFragtNachEinerAnderenDatei) {
    datei = kaputt();
    const std::string neu = ordner.datei("neu.raum");
    dialog.pfade = {neu};
    befehle.Speichern();
    EXPECT_EQ(meldungen.gezeigt, std::vector<test::Meldung>{SpeicherFehler});
    EXPECT_EQ(dialog.aufrufe, std::vector<std::string>{"save"});
    EXPECT_EQ(test::LeseAlles(neu), RaumText(raum.m));
    EXPECT_EQ(datei, neu);
    EXPECT_EQ(letzterTitel(), "RUDO - \"" + neu + "\"");
}

// Speichern als onto an existing file, an invalid name and a failed save.
TEST_F(Raumbefehl, SpeichernAlsInAllenFaellen) {
    struct Fall {
        const char* name;
        bool vorhanden;       // the chosen file exists beforehand
        std::deque<bool> antworten;
        bool ungueltig;       // the name cannot be looked up
        bool schreibbar;
        std::vector<test::Meldung> meldungen;
        bool gespeichert;
    };
    const std::vector<Fall> faelle = {
        {"neu", false, {}, false, true, {}, true},
        {"vorhanden, Ja", true, {true}, false, true, {Ueberschreiben}, true},
        {"vorhanden, Nein", true, {false}, false, true, {Ueberschreiben}, false},
        {"ungueltig", false, {}, true, true, {Ungueltig}, false},
        {"nicht schreibbar", false, {}, false, false, {SpeicherAlsFehler}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.gezeigt.clear();
        meldungen.antworten = f.antworten;
        titel.clear();
        datei = ordner.datei("vorher.raum");
        std::string ziel = ordner.datei(std::string(f.name) + ".raum");
        if (f.ungueltig) ziel = std::string("/tmp/a\0b.raum", 13);
        if (!f.schreibbar) ziel = kaputt();
        if (f.vorhanden) test::SchreibeAlles(ziel, "alt\r\n");
        dialog.pfade = {ziel};
        befehle.SpeichernAls();
        EXPECT_EQ(meldungen.gezeigt, f.meldungen);
        if (f.gespeichert) {
            EXPECT_EQ(test::LeseAlles(ziel), RaumText(raum.m));
            EXPECT_EQ(datei, ziel);
            EXPECT_EQ(letzterTitel(), "RUDO - \"" + ziel + "\"");
        } else {
            if (f.vorhanden) {
                EXPECT_EQ(test::LeseAlles(ziel), "alt\r\n");
            }
            EXPECT_EQ(datei, ordner.datei("vorher.raum"));
            EXPECT_TRUE(titel.empty());
        }
    }
    EXPECT_FALSE(DateiVorhanden("/tmp/a"));
}

} // namespace
} // namespace rudo
