// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A checker ended from outside (Ctrl-C, a logout, a closed pipe) takes its
// private folder with it: a run may have written large array files there.
#include <string>

namespace rudo::pruefen {

// From now on SIGINT, SIGTERM, SIGHUP and SIGPIPE remove the folder given to
// OrdnerBeiSignal and end the process with status 128 + the signal's
// number. A signal that was ignored when the process started (nohup, a
// background job of a shell without job control) stays ignored.
void SignaleAbfangen();

// The folder a signal removes (ending in "/"; files only, no subfolders),
// or "" for none. Safe against a signal arriving while it is set.
void OrdnerBeiSignal(const std::string& ordner);
// The folder now set ("" for none).
std::string OrdnerBeiSignal();

} // namespace rudo::pruefen
