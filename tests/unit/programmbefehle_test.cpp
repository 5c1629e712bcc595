// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Programmbefehle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grund/Dateien.h"
#include "hilfen/Fakes.h"

namespace rudo {
namespace {

// Runs the editor's commands for new, load, save and save as against real files in a temporary
// folder, with fakes in place of the message boxes and the file dialog. The commands work on the
// caller's path variable and reach text and title through three callbacks, so each test reads the
// outcome from its own variables. The dialog's answers have to be queued in `pfade` before a
// command runs, because the command asks for them while it runs. A save without a usable path
// leads on to the save dialog, which ties the two save commands together.
const char* const Ungueltig = "Der Dateiname ist ungültig.";
const char* const LadeFehler = "Beim Laden der ausgewählten Datei ist ein Fehler aufgetreten.";
const char* const SpeicherFehler =
    "Es ist ein Fehler beim Speichern aufgetreten. Speichern sioe den Raum bitte in einer "
    "anderen Datei.";
const char* const SpeicherAlsFehler =
    "Beim Speichern der ausgewählten Datei ist ein Fehler aufgetreten.";
const char* const Ueberschreiben =
    "Die ausgewählte Datei ist bereits vorhanden. Wollen sie die Datei überschreiben?";

// The program window as the commands see it: its text and its title.
class Programmbefehl : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    test::FakeMeldungen meldungen;
    test::FakeDateidialog dialog;
    // Path of the current program; empty means that the text has no file yet.
    std::string datei;
    // Has no line break at its end, so the CR LF that saving appends shows up in the file contents
    // compared below.
    std::string text = ":START\r\nVOR";
    // Collects each title that is set, in order; an empty list proves that a command left the
    // title alone.
    std::vector<std::string> titel;
    // Declared last because members are initialised in order of declaration and this one is built
    // from those above.
    Programmbefehle befehle{meldungen, dialog, datei,
                            {[this] { return text; },
                             [this](const std::string& t) { text = t; },
                             [this](const std::string& t) { titel.push_back(t); }}};

    std::string letzterTitel() const { return titel.empty() ? "" : titel.back(); }
    // The folder "fehlt" is not created, so a save to this path fails.
    std::string kaputt() const { return ordner.datei("fehlt/x.programm"); }
};

TEST_F(Programmbefehl, TitelNenntDieDateiOderNeu) {
    EXPECT_EQ(Programmbefehle::Titel(""), "Editor - \"Neu\"");
    // The path is Windows-1252; the title is UTF-8.
    EXPECT_EQ(Programmbefehle::Titel("/tmp/T\xFC" "r.programm"), "Editor - \"/tmp/Tür.programm\"");
}

TEST_F(Programmbefehl, NeuVerwirftTextUndPfadOhneFrage) {
    datei = ordner.datei("alt.programm");
    befehle.Neu();
    EXPECT_EQ(text, "");
    EXPECT_EQ(datei, "");
    EXPECT_EQ(letzterTitel(), "Editor - \"Neu\"");
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(Programmbefehl, LadenSetztTextPfadUndTitel) {
    const std::string pfad = ordner.datei("a.programm");
    // The empty first line is dropped, the lone LF stays inside its line, and the last CR LF ends
    // "Y" without adding a line to the text.
    test::SchreibeAlles(pfad, "\r\n:VARIABLEN\r\nx\nY\r\n");
    dialog.pfade = {pfad};
    befehle.Laden();
    EXPECT_EQ(text, ":VARIABLEN\r\nx\nY");
    EXPECT_EQ(datei, pfad);
    EXPECT_EQ(letzterTitel(), "Editor - \"" + pfad + "\"");
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(Programmbefehl, LadenAbgebrochenOderFehlerhaftAendertNichts) {
    datei = ordner.datei("alt.programm");
    // An empty path stands for a cancelled dialog, which must pass without a message.
    dialog.pfade = {""};
    befehle.Laden();
    EXPECT_TRUE(meldungen.gezeigt.empty());

    dialog.pfade = {ordner.datei("gibtsnicht.programm")};
    befehle.Laden();
    // Stops the test here if there is no message, since the next line reads element 0.
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], (test::Meldung{LadeFehler, "Fehler"}));

    // Checked after both attempts: neither the cancel nor the failed read may touch text, path or
    // title.
    EXPECT_EQ(text, ":START\r\nVOR");
    EXPECT_EQ(datei, ordner.datei("alt.programm"));
    EXPECT_TRUE(titel.empty());
}

TEST_F(Programmbefehl, SpeichernInDieAktuelleDateiFragtNicht) {
    datei = ordner.datei("a.programm");
    test::SchreibeAlles(datei, "alt\r\n");
    befehle.Speichern();
    EXPECT_EQ(test::LeseAlles(datei), ":START\r\nVOR\r\n");
    EXPECT_TRUE(dialog.aufrufe.empty());
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(Programmbefehl, SpeichernOhneDateiGehtGleichZuSpeichernAls) {
    const std::string pfad = ordner.datei("neu.programm");
    dialog.pfade = {pfad};
    befehle.Speichern();
    // Exactly one save dialog and no message: having no file yet is not treated as an error.
    EXPECT_EQ(dialog.aufrufe, (std::vector<std::string>{"save"}));
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_EQ(test::LeseAlles(pfad), ":START\r\nVOR\r\n");
    EXPECT_EQ(datei, pfad);
    EXPECT_EQ(letzterTitel(), "Editor - \"" + pfad + "\"");
}

TEST_F(Programmbefehl, SpeichernScheitertMeldetUndFragtNachNeuemNamen) {
    datei = kaputt();
    const std::string pfad = ordner.datei("ersatz.programm");
    dialog.pfade = {pfad};
    befehle.Speichern();
    // The failure is reported once; the save to the replacement path then succeeds and makes that
    // path the current one.
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0], (test::Meldung{SpeicherFehler, "Fehler"}));
    EXPECT_EQ(dialog.aufrufe, (std::vector<std::string>{"save"}));
    EXPECT_EQ(datei, pfad);
    EXPECT_EQ(test::LeseAlles(pfad), ":START\r\nVOR\r\n");
}

// A text that would make a file larger than the system reads is not saved:
// the old file stays, and the user is told as for any failed save.
TEST_F(Programmbefehl, ZuGrossFuerDasLesenWirdNichtGespeichert) {
    datei = ordner.datei("gross.programm");
    test::SchreibeAlles(datei, "alt\r\n");
    // Saving appends CR LF, so this text would give a file of GroessteLesbareDatei - 1 + 2 bytes,
    // one byte over the bound.
    text = std::string(GroessteLesbareDatei - 1, 'x');
    befehle.Speichern();
    EXPECT_EQ(meldungen.gezeigt, (std::vector<test::Meldung>{{SpeicherFehler, "Fehler"}}));
    EXPECT_EQ(test::LeseAlles(datei), "alt\r\n");
}

TEST_F(Programmbefehl, SpeichernScheitertUndDialogAbgebrochenBehaeltPfad) {
    datei = kaputt();
    // No path is queued, so the dialog that follows the error message counts as cancelled and the
    // old path stays.
    befehle.Speichern();
    EXPECT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(datei, kaputt());
    EXPECT_TRUE(titel.empty());
}

// "Speichern als" from a program saved as "alt.programm".
struct AlsFall {
    const char* name;
    std::string ziel;           // file name in the folder; "" = cancel
    bool vorhanden;             // the target exists with "vorher\r\n"
    std::deque<bool> antworten; // to the overwrite question
    // Messages and questions expected, complete and in order.
    std::vector<test::Meldung> meldungen;
    bool gespeichert;           // path and title changed, file written
};

TEST_F(Programmbefehl, SpeichernAls) {
    const test::Meldung frage{Ueberschreiben, "Bereits vorhanden"};
    // The name with a NUL is built with its length of 12, as the constructor without a length
    // would stop at the NUL and give just "b".
    const std::vector<AlsFall> faelle = {
        {"abgebrochen", "", false, {}, {}, false},
        {"neue Datei", "b.programm", false, {}, {}, true},
        {"vorhanden, Ja", "b.programm", true, {true}, {frage}, true},
        {"vorhanden, Nein", "b.programm", true, {false}, {frage}, false},
        {"Ordner fehlt", "fehlt/b.programm", false, {},
         {{SpeicherAlsFehler, "Fehler"}}, false},
        {"NUL im Namen", std::string("b\0c.programm", 12), false, {}, {{Ungueltig, "Fehler"}},
         false},
        {"Name zu lang", std::string(5000, 'x'), false, {}, {{Ungueltig, "Fehler"}}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Fresh folder, fakes and variables for each case, so that no message, title or file
        // carries over to the next one.
        test::TempOrdner o;
        test::FakeMeldungen m;
        test::FakeDateidialog d;
        std::string aktuell = o.datei("alt.programm");
        std::string inhalt = "IF  x\r\n";
        std::vector<std::string> t;
        Programmbefehle b{m, d, aktuell,
                          {[&] { return inhalt; }, [&](const std::string& s) { inhalt = s; },
                           [&](const std::string& s) { t.push_back(s); }}};
        const std::string ziel = f.ziel.empty() ? "" : o.datei(f.ziel);
        // The target has to exist before the command runs, or the overwrite question would not
        // come up.
        if (f.vorhanden) test::SchreibeAlles(ziel, "vorher\r\n");
        d.pfade = {ziel};
        m.antworten = f.antworten;

        b.SpeichernAls();

        EXPECT_EQ(m.gezeigt, f.meldungen);
        // Saving must not tidy the text: the double space after IF stays.
        EXPECT_EQ(inhalt, "IF  x\r\n");
        if (f.gespeichert) {
            EXPECT_EQ(aktuell, ziel);
            EXPECT_EQ(t, (std::vector<std::string>{"Editor - \"" + ziel + "\""}));
            // The text already ends in CR LF and saving still adds its own, hence two at the end.
            EXPECT_EQ(test::LeseAlles(ziel), "IF  x\r\n\r\n");
        } else {
            EXPECT_EQ(aktuell, o.datei("alt.programm"));
            EXPECT_TRUE(t.empty());
            if (f.vorhanden) {
                // Answering no must leave the old contents of the target in place.
                EXPECT_EQ(test::LeseAlles(ziel), "vorher\r\n");
            }
        }
    }
}

TEST_F(Programmbefehl, GespeichertUndGeladenGibtDenTextZurueck) {
    text = "FUNCTION f\r\n  vor ' T\xFC" "r\r\nEND FUNCTION\r\n";
    const std::string original = text;
    // One path for the save dialog and one for the load dialog.
    dialog.pfade = {ordner.datei("r.programm"), ordner.datei("r.programm")};
    befehle.SpeichernAls();
    // Empties text and path, so that the checks below can succeed only through what loading brings
    // back.
    befehle.Neu();
    befehle.Laden();
    EXPECT_EQ(text, original);
    EXPECT_EQ(datei, ordner.datei("r.programm"));
}

} // namespace
} // namespace rudo
