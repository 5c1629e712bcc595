// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Value lookup: numerals and names.
#include <gtest/gtest.h>

#include "hilfen/Sprachumgebung.h"

namespace rudo::test {
namespace {

const std::string Bereich(const std::string& n) {
    return "Die Zahl " + n + " ist zu gross oder zu klein, um in einer Variable gespeichert werden zu können.";
}
const std::string Unbekannt(const std::string& n) {
    return "Es wurde keine Variable oder Referenz mit dem Namen " + n + " gefunden.";
}

TEST(Werte, OperandenTabelle) {
    Sprachumgebung u;
    ASSERT_TRUE(u.Uebersetze(Programm({":VARIABLEN", "zaehler", "r>zaehler", "feld(1)", ":START"})));
    struct Fall {
        std::string operand;
        int32_t wert;
        std::string meldung;  // "" when the lookup succeeds
    } faelle[] = {
        {" 12 ", 12, ""},
        {"1 2", 12, ""},
        {"1\t2", 12, ""},
        {"007", 7, ""},
        {"0", 0, ""},
        {"2147483647", 2147483647, ""},
        {"2147483647.4", 2147483647, ""},
        {"2.5", 2, ""},
        {"3.5", 4, ""},
        {"0.5", 0, ""},
        {"1.49", 1, ""},
        {"1+1", 1, ""},
        {"12AB", 12, ""},
        {"1E3", 1000, ""},
        {"1e3", 1000, ""},
        {"1D2", 100, ""},
        {"12.", 12, ""},
        {"1E", 1, ""},
        {"1E-400", 0, ""},  // below the smallest double: rounds to 0 like any tiny value
        {"0.5E-99999999999999999999", 0, ""},
        {"2147483648", 0, Bereich("2147483648")},
        {"2147483647.5", 0, Bereich("2147483647.5")},
        {"3000000000", 0, Bereich("3000000000")},
        {"1E15", 0, Bereich("1E+15")},
        {"12345678901234567890", 0, Bereich("1.23456789012346E+19")},
        {"1E999", 0, Bereich("1E999")},
        {std::string(400, '9'), 0, Bereich(std::string(400, '9'))},
        {"zaehler", 0, ""},
        {"ZAEHLER", 0, ""},
        {"r", 0, ""},
        {"-1", 0, Unbekannt("-1")},
        {"x y", 0, Unbekannt("XY")},
        {"A+1", 0, Unbekannt("A+1")},
        {"feld", 0, Unbekannt("FELD")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.operand);
        u.meldungen.gezeigt.clear();
        bool fehler = f.meldung.empty();  // the opposite of the expected flag
        EXPECT_EQ(u.ip.GetWert(f.operand, fehler), f.wert);
        EXPECT_EQ(fehler, !f.meldung.empty());
        if (f.meldung.empty()) {
            EXPECT_TRUE(u.meldungen.gezeigt.empty());
        } else {
            ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
            EXPECT_EQ(u.meldungen.gezeigt[0], (Meldung{f.meldung, "Fehler"}));
        }
    }
}

TEST(Werte, ReferenzLiefertWertIhrerVariable) {
    Sprachumgebung u;
    ASSERT_TRUE(u.Uebersetze(Programm({":VARIABLEN", "a", "b", "r>b", ":START"})));
    u.t().VariableWert[2] = -1;  // no statement sets values; the tables are written here directly
    bool fehler = true;
    EXPECT_EQ(u.ip.GetWert("R", fehler), -1);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(u.ip.GetWert("A", fehler), 0);
}

} // namespace
} // namespace rudo::test
