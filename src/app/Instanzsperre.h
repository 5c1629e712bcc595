// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy per application folder: a lock file in Pfad held with
// flock. The kernel drops the lock when the process ends in any way, so a
// crashed copy never blocks the next start.
#include <string>

namespace rudo {

class Instanzsperre {
public:
    enum class Ergebnis {
        Erhalten,       // this is the only running copy
        AndereLaeuft,   // another copy holds the lock
        NichtMoeglich,  // the lock file cannot be opened (e.g. a read-only folder)
    };
    // `datei`: the lock file's name in the file system.
    explicit Instanzsperre(const std::string& datei);
    ~Instanzsperre();
    Instanzsperre(const Instanzsperre&) = delete;
    Instanzsperre& operator=(const Instanzsperre&) = delete;

    Ergebnis ergebnis() const { return ergebnis_; }

private:
    int fd_ = -1;
    Ergebnis ergebnis_ = Ergebnis::NichtMoeglich;
};

} // namespace rudo
