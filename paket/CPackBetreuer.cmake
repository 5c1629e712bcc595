# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs: who maintains the packages. RUDO_BETREUER
# given to cmake wins; else the one who builds, as DEBFULLNAME and DEBEMAIL
# name them for Debian's own tools (dch, dh_make). No address is made up.
if(NOT CPACK_PACKAGE_CONTACT)
  set(rudo_name "$ENV{DEBFULLNAME}")
  set(rudo_adresse "$ENV{DEBEMAIL}")
  if(rudo_adresse MATCHES "<.*>")
    set(CPACK_PACKAGE_CONTACT "${rudo_adresse}")
  elseif(rudo_name AND rudo_adresse)
    set(CPACK_PACKAGE_CONTACT "${rudo_name} <${rudo_adresse}>")
  endif()
endif()
if(NOT CPACK_PACKAGE_CONTACT)
  message(FATAL_ERROR "The packages need a maintainer: configure with "
          "-DRUDO_BETREUER=\"Name <address>\" or set DEBFULLNAME and DEBEMAIL.")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")

# The files' dates in the packages: the release's time, unless the one who
# builds sets SOURCE_DATE_EPOCH; two runs of cpack then give the same files.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_RUDO_AUSGABE_EPOCHE}")
endif()

# rudo-web packs the page scripts/web.sh builds: without it, the other
# packages are built alone, and asking for rudo-web alone stops.
list(FIND CPACK_COMPONENTS_ALL web rudo_web)
if(rudo_web GREATER -1 AND NOT EXISTS "${CPACK_RUDO_WEB_SEITE}/index.html")
  list(REMOVE_ITEM CPACK_COMPONENTS_ALL web)
  if(NOT CPACK_COMPONENTS_ALL)
    message(FATAL_ERROR "rudo-web needs the built page in ${CPACK_RUDO_WEB_SEITE}: run bash scripts/web.sh first.")
  endif()
  message(STATUS "rudo-web left out: no page in ${CPACK_RUDO_WEB_SEITE} (bash scripts/web.sh builds it)")
endif()
