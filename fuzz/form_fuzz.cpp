// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Form.Dat on any bytes; what was read is written and read back the same.
#include <cstdlib>

#include "Hilfen.h"
#include "app/Letzterstand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const std::string& pfad = rudo::fuzz::Ordner();
    rudo::fuzz::AlsDatei("Form.Dat", daten, groesse);
    rudo::FensterPositionen p;
    if (!rudo::LoadFormPositionen(pfad, p)) std::abort();
    if (!rudo::SaveFormPositionen(pfad, p)) std::abort();
    rudo::FensterPositionen q;
    q.HauptformLeft = 12345;
    if (!rudo::LoadFormPositionen(pfad, q)) std::abort();
    if (q.HauptformLeft != p.HauptformLeft || q.ProgrammHeight != p.ProgrammHeight ||
        q.ProgrammWindowState != p.ProgrammWindowState || q.EditorBedienungTop != p.EditorBedienungTop)
        std::abort();
    return 0;
}
