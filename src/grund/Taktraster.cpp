// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "grund/Taktraster.h"

namespace rudo {

namespace {
constexpr int64_t Millisekunde = 1'000'000;
}

void Taktraster::Starten(int64_t jetzt, int32_t intervallMs) {
    intervallMs_ = intervallMs < 0 ? 0 : intervallMs;
    NeuAb(jetzt);
}

void Taktraster::NeuAb(int64_t jetzt) {
    start_ = jetzt;
    naechster_ = 1;
}

int32_t Taktraster::Weiter(int64_t jetzt) {
    ++naechster_;
    if (jetzt - (start_ + naechster_ * intervallMs_ * Millisekunde) > Nachholgrenze) NeuAb(jetzt);
    return Warten(jetzt);
}

int32_t Taktraster::Warten(int64_t jetzt) const {
    const int64_t rest = start_ + naechster_ * intervallMs_ * Millisekunde - jetzt;
    if (rest <= 0) return 0;
    // A timer of whole milliseconds fires at the deadline or just after it.
    return static_cast<int32_t>((rest + Millisekunde - 1) / Millisekunde);
}

} // namespace rudo
