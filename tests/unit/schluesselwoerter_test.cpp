// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The word lists of the help and the colours against the interpreter: every
// statement listed is one the run executes, every reserved head is not.
#include <gtest/gtest.h>

#include "hilfen/Raumbild.h"
#include "hilfen/Sprachumgebung.h"
#include "language/Schluesselwoerter.h"

namespace rudo::test {
namespace {

const std::string Unbekannt = "Der aktuelle Befehl ist unbekannt und kann nicht ausgeführt werden.";

struct SchluesselwoerterTest : ::testing::Test, Sprachumgebung {
    bool Unbekanntgemeldet(const std::string& zeile) {
        Zeichne(raum.m, {". .", "^ ."});
        meldungen.gezeigt.clear();
        ip.ExecuteCommand(zeile);
        for (const auto& m : meldungen.gezeigt)
            if (m.text == Unbekannt) return true;
        return false;
    }
};

TEST_F(SchluesselwoerterTest, JederBefehlWirdAusgefuehrt) {
    ASSERT_TRUE(Uebersetze(Programm({":VARIABLEN", ":START"})));
    for (const char* wort : Roboterbefehle) EXPECT_FALSE(Unbekanntgemeldet(wort)) << wort;
    // IF takes its condition; ELSE and ENDIF never reach ExecuteCommand.
    EXPECT_FALSE(Unbekanntgemeldet(std::string(Verzweigung[0]) + " 0"));
    for (const char* kopf : Reservierte) EXPECT_TRUE(Unbekanntgemeldet(std::string(kopf) + " A")) << kopf;
}

} // namespace
} // namespace rudo::test
