// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The interpreter's construction, kept apart from the execution step so the
// parser can be used without the robot actions.
#include "language/Interpreter.h"

#include <utility>

namespace rudo {

Interpreter::Interpreter(Raum& raum, Meldungen& meldungen, Programmtext& programmtext, Bedienfenster& fenster,
                         std::string pfad)
    : raum_(raum),
      meldungen_(meldungen),
      programmtext_(programmtext),
      fenster_(fenster),
      pfad_(std::move(pfad)),
      tab_(std::make_unique<Programmtabellen>()) {}

} // namespace rudo
