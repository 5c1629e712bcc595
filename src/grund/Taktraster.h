// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the ticks of a timed run fall due: the n-th tick at the start plus n
// intervals, so a tick that comes late does not push back the ones after
// it. A periodic precise QTimer keeps such a grid only while it is less
// than an interval late; later than that it starts again from the moment
// it fired (QTimerInfoList's calculateNextTimeout), and a machine that is
// short of CPU loses a little time at every late tick. Here each tick that
// is due is taken, one step each, as soon as the one before has ended.
// What a run is behind by more than Nachholgrenze (a machine that stalled)
// is not caught up: the grid starts anew. A machine short of CPU falls
// behind by a few hundred milliseconds when a run starts (its window work
// comes after the first tick's deadline) and catches that up.
#include <cstdint>

namespace rudo {

class Taktraster {
public:
    // Nanoseconds on a steady clock.
    static constexpr int64_t Nachholgrenze = 1'000'000'000;

    // The grid from `jetzt`: the first tick one interval later.
    void Starten(int64_t jetzt, int32_t intervallMs);
    // A tick has been taken and its step has ended at `jetzt`: the
    // milliseconds to wait for the next one, 0 when it is due already.
    int32_t Weiter(int64_t jetzt);
    // The next tick one interval from `jetzt`, the ones owed forgotten.
    void NeuAb(int64_t jetzt);
    int32_t Intervall() const { return intervallMs_; }

private:
    int32_t Warten(int64_t jetzt) const;

    int64_t start_ = 0;
    int64_t naechster_ = 1;  // the number of the next tick
    int32_t intervallMs_ = 0;
};

} // namespace rudo
