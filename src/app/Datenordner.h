// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the system keeps its files. Run from a folder of its own (the build
// tree, a USB stick, a copied folder), everything lies next to the
// executable. Installed (the executable in PREFIX/bin beside a
// PREFIX/share/rudo), that folder is shared by every user and not theirs to
// write: each user then gets a folder of their own in their home.
#include <functional>
#include <string>

namespace rudo {

struct Datenordner {
    // The folder of Pfad, as the file system names it (UTF-8), without a
    // trailing "/". "" when the user has no home to put it in.
    std::string Ordner;
    // Installed: PREFIX/share/rudo, whose default sprites seed `Ordner`.
    // "" in the portable layout.
    std::string Vorlagen;

    bool Installiert() const { return !Vorlagen.empty(); }
};

// The rule. `programmOrdner`: the executable's folder. `xdgDataHome`,
// `home`: the values of XDG_DATA_HOME and HOME ("" when unset). Installed,
// the folder is $XDG_DATA_HOME/rudo, or $HOME/.local/share/rudo when
// XDG_DATA_HOME is unset, empty or not an absolute path.
// `istOrdner` tells whether a folder exists (the file system by default).
Datenordner WaehleDatenordner(const std::string& programmOrdner, const std::string& xdgDataHome,
                              const std::string& home,
                              const std::function<bool(const std::string&)>& istOrdner = {});

// Installed: creates the user's folder, and any missing folder above it,
// readable by the user alone (mode 0700); one that exists is left as it is.
// False when it cannot be made. Portable: nothing to do, true.
bool LegeDatenordnerAn(const Datenordner& ordner);

// Installed: copies each default sprite from `Vorlagen` into the user's
// folder where the user has none; a sprite the user drew is never replaced.
// Failures are left to the start-up, which then asks for the missing sprite.
void KopiereStandardbilder(const Datenordner& ordner);

} // namespace rudo
