// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the robot language as a learner writes them, for the help
// and the colours of the program window. What they do is the parser's and
// ExecuteCommand's business; these lists only name them.
#include <array>

namespace rudo {

// Lines that mark the sections of a program.
inline constexpr std::array<const char*, 4> Abschnittsmarken = {":VARIABLEN", ":START", "FUNCTION",
                                                                "END FUNCTION"};
// The statements a run executes, one to a line.
inline constexpr std::array<const char*, 7> Roboterbefehle = {"VOR",      "LINKSDREHEN", "RECHTSDREHEN",
                                                              "UMDREHEN", "NIMM_AUF",    "GIB_AB",
                                                              "EXIT"};
// The lines of a branch.
inline constexpr std::array<const char*, 3> Verzweigung = {"IF", "ELSE", "ENDIF"};
// Heads the language reserves but does not execute: a line with one of
// them stops the run as an unknown command.
inline constexpr std::array<const char*, 5> Reservierte = {"SET", "DOWHILE", "LOOPWHILE", "GOTO", "CALL"};

} // namespace rudo
