// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Programmdatei.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hilfen/Fakes.h"

namespace rudo {
namespace {

// Checks SaveProgramm and LoadProgramm on real files in a temporary folder. Saving writes the
// bytes of the text unchanged and adds one CR LF; loading ends a line at CR, CR LF or the end of
// the file, joins the lines with CR LF and drops empty lines at the start. The two are therefore
// not exact inverses for every text.
class Programmdatei : public ::testing::Test {
protected:
    test::TempOrdner ordner;
    std::string datei = ordner.datei("test.programm");
};

struct Rundfall {
    const char* name;
    std::string text;
    std::string geladen;  // what comes back
};

TEST_F(Programmdatei, SpeichernSchreibtTextUndCrLfUndLaedtZurueck) {
    // For example, "A\rB" is written as "A\rB\r\n" and comes back as "A\r\nB", because the lone CR
    // ends a line and lines are joined with CR LF.
    const std::vector<Rundfall> faelle = {
        {"leerer Text", "", ""},
        {"eine Zeile", ":START", ":START"},
        {"zwei Zeilen ohne Schlussumbruch", ":START\r\nVOR", ":START\r\nVOR"},
        {"zwei Zeilen mit Schlussumbruch", ":START\r\nVOR\r\n", ":START\r\nVOR\r\n"},
        {"leere Zeilen am Anfang gehen verloren", "\r\n\r\n:START", ":START"},
        {"nur Umbrueche", "\r\n\r\n", ""},
        {"leere Zeilen in der Mitte bleiben", "A\r\n\r\n\r\nB", "A\r\n\r\n\r\nB"},
        {"einzelnes CR kommt als CR LF zurueck", "A\rB", "A\r\nB"},
        {"einzelnes LF bleibt in der Zeile", "A\nB", "A\nB"},
        {"Bytes ueber 127", "T\xFC" "r1 \x80\x81\xFF", "T\xFC" "r1 \x80\x81\xFF"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(SaveProgramm(datei, f.text));
        EXPECT_EQ(test::LeseAlles(datei), f.text + "\r\n");
        // Filled beforehand, so that a load which appended to the text or left it alone would be
        // noticed, above all where the result is empty.
        std::string text = "alter Text";
        ASSERT_TRUE(LoadProgramm(datei, text));
        EXPECT_EQ(text, f.geladen);
    }
}

TEST_F(Programmdatei, LeerenTextSpeichernGibtZweiBytes) {
    ASSERT_TRUE(SaveProgramm(datei, ""));
    EXPECT_EQ(test::LeseAlles(datei), std::string("\r\n"));
}

struct Lesefall {
    const char* name;
    std::string inhalt;
    std::string text;
};

TEST_F(Programmdatei, ZeilenEndenAnCrCrLfOderDateiende) {
    // In "A\r\r\nB" the first CR ends "A" and the CR LF ends an empty line, which gives
    // "A\r\n\r\nB". A lone LF ends nothing.
    const std::vector<Lesefall> faelle = {
        {"leere Datei", "", ""},
        {"ohne Schlussumbruch", "A\r\nB", "A\r\nB"},
        {"nur LF: eine Zeile mit den LFs", "A\nB\nC\n", "A\nB\nC\n"},
        {"nur CR", "A\rB\r", "A\r\nB"},
        {"CR vor CR LF", "A\r\r\nB", "A\r\n\r\nB"},
        {"LF CR", "A\n\rB", "A\n\r\nB"},
        {"lange Zeile", std::string(100000, 'x'), std::string(100000, 'x')},
        {"NUL-Bytes bleiben", std::string("A\0B\r\n", 5), std::string("A\0B", 3)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        test::SchreibeAlles(datei, f.inhalt);
        std::string text = "alter Text";
        ASSERT_TRUE(LoadProgramm(datei, text));
        EXPECT_EQ(text, f.text);
    }
}

TEST_F(Programmdatei, FehlendeDateiLaesstDenText) {
    std::string text = ":START\r\nVOR";
    // A failed load returns false and must leave the caller's text as it was.
    EXPECT_FALSE(LoadProgramm(ordner.datei("fehlt.programm"), text));
    EXPECT_EQ(text, ":START\r\nVOR");
}

TEST_F(Programmdatei, FehlgeschlagenesSpeichernMeldetFalse) {
    // The folder "fehlt" does not exist, so the file cannot be created.
    EXPECT_FALSE(SaveProgramm(ordner.datei("fehlt/test.programm"), ":START"));
}

} // namespace
} // namespace rudo
