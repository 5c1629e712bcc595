// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor beneath the floor: a process that does nothing but sleep 10 ms
// and wake up, N times (default 1000), and prints its CPU time per wake-up.
// What the machine charges for a timer tick before any Qt code runs.
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
double Cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}
} // namespace

int main(int argc, char** argv) {
    const int takte = argc == 2 ? std::atoi(argv[1]) : 1000;
    if (takte <= 0) {
        std::fprintf(stderr, "usage: wecker [N > 0]\n");
        return 2;
    }
    const double anfang = Cpu();
    for (int i = 0; i < takte; ++i) poll(nullptr, 0, 10);
    std::printf("%.4f\n", (Cpu() - anfang) * 1000 / takte);
    return 0;
}
