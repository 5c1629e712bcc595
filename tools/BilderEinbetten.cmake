# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the default sprite files of data/ into a header as string literals,
# so the checker carries its sprites with it.
#   cmake -DQUELLE=<data dir> -DZIEL=<header> -P BilderEinbetten.cmake
set(inhalt "#pragma once\n// Generated from data/*.Dat by BilderEinbetten.cmake.\n#include <string>\n\nnamespace rudo::pruefen::daten {\n")
foreach(paar "Roboter|RUDO.Dat" "Punkt|Punkt.Dat" "Tuer1|Tür1.Dat" "Tuer2|Tür2.Dat")
  string(REPLACE "|" ";" paar "${paar}")
  list(GET paar 0 name)
  list(GET paar 1 datei)
  file(READ "${QUELLE}/${datei}" hex HEX)
  string(LENGTH "${hex}" laenge)
  math(EXPR bytes "${laenge} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" literal "${hex}")
  string(APPEND inhalt "inline std::string ${name}() { return std::string(\"${literal}\", ${bytes}); }\n")
endforeach()
string(APPEND inhalt "} // namespace rudo::pruefen::daten\n")
file(WRITE "${ZIEL}.neu" "${inhalt}")
file(COPY_FILE "${ZIEL}.neu" "${ZIEL}" ONLY_IF_DIFFERENT)
file(REMOVE "${ZIEL}.neu")
