// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The deadlines of a timed run's ticks: the n-th tick falls due at the
// start plus n intervals, however late the ones before it came; what a run
// is behind by more than the limit is not caught up.
#include <gtest/gtest.h>

#include <vector>

#include "grund/Taktraster.h"

using namespace rudo;

namespace {
constexpr int64_t ms = 1'000'000;

struct Fall {
    const char* name;
    int intervall;
    // When each tick's step ended (ms after the start), and the wait that follows it.
    std::vector<double> enden;
    std::vector<int> warten;
};

const Fall Faelle[] = {
    {"on time", 10, {10.2, 20.3, 30.1}, {10, 10, 10}},
    // Each wait ends at the next deadline (rounded up to a millisecond).
    {"a little late", 10, {13.5, 24.0, 30.5}, {7, 6, 10}},
    // 35 ms late: the ticks owed follow at once, one after another, and the
    // next one is back on the grid.
    {"late by more than an interval", 10, {45.0, 45.3, 45.6, 45.9, 50.2}, {0, 0, 0, 5, 10}},
    {"a slow step", 505, {505.0, 1200.0, 1515.0}, {505, 315, 505}},
    // Behind by more than the limit: the grid starts again from there.
    {"stalled", 10, {10.0, 1400.0, 1405.0}, {10, 10, 15}},
};
} // namespace

TEST(Taktraster, WartetBisZumNaechstenTakt) {
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.name);
        Taktraster r;
        r.Starten(0, f.intervall);
        EXPECT_EQ(r.Intervall(), f.intervall);
        for (size_t i = 0; i < f.enden.size(); ++i)
            EXPECT_EQ(r.Weiter(static_cast<int64_t>(f.enden[i] * ms)), f.warten[i]) << "tick " << i + 1;
    }
}

TEST(Taktraster, NeuAbVergisstWasFehlt) {
    Taktraster r;
    r.Starten(0, 10);
    EXPECT_EQ(r.Weiter(10 * ms), 10);
    r.NeuAb(100 * ms);  // a new speed, or a tick that could not step
    EXPECT_EQ(r.Weiter(110 * ms), 10);
}
