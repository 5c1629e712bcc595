# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the default sprite files next to the executable, each only when no
# file of that name is there: a sprite the user drew is never overwritten.
# cmake -DQUELLE=<data folder> -DZIEL=<folder of the executable> -P BilderKopieren.cmake
file(GLOB bilder "${QUELLE}/*.Dat")
foreach(bild ${bilder})
  get_filename_component(name "${bild}" NAME)
  if(NOT EXISTS "${ZIEL}/${name}")
    file(COPY "${bild}" DESTINATION "${ZIEL}")
  endif()
endforeach()
