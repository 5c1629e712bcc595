# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after the staging install: each package gets its
# usr/share/doc/<package>/copyright (debian/<package>.copyright where the
# package bundles the work of others, else debian/copyright), changelog.gz
# (with the maintainer cpack packs for) and its lintian overrides
# (debian/<package>.lintian-overrides), as debhelper gives them.
find_program(gzip gzip REQUIRED)
foreach(paar "programm|rudo" "pruefen|rudo-pruefen" "web|rudo-web")
  string(REPLACE "|" ";" paar "${paar}")
  list(GET paar 0 teil)
  list(GET paar 1 paket)
  list(FIND CPACK_COMPONENTS_ALL ${teil} gepackt)
  if(gepackt EQUAL -1)
    continue()
  endif()
  set(wurzel "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${teil}${CPACK_PACKAGING_INSTALL_PREFIX}")
  if(NOT IS_DIRECTORY "${wurzel}")
    message(FATAL_ERROR "no staging folder ${wurzel}")
  endif()
  set(doku "${wurzel}/share/doc/${paket}")
  file(MAKE_DIRECTORY "${doku}")
  set(copyright "${CPACK_RUDO_QUELLEN}/debian/${paket}.copyright")
  if(NOT EXISTS "${copyright}")
    set(copyright "${CPACK_RUDO_QUELLEN}/debian/copyright")
  endif()
  file(COPY_FILE "${copyright}" "${doku}/copyright")
  configure_file("${CPACK_RUDO_CHANGELOG}" "${doku}/changelog" @ONLY)
  execute_process(COMMAND ${gzip} -9nf "${doku}/changelog" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${doku}/changelog failed")
  endif()
  set(dateien "${doku}/copyright" "${doku}/changelog.gz")
  if(EXISTS "${CPACK_RUDO_QUELLEN}/debian/${paket}.lintian-overrides")
    file(MAKE_DIRECTORY "${wurzel}/share/lintian/overrides")
    # Without the override for the Debian changelog, which these packages,
    # native ones, do not have.
    file(READ "${CPACK_RUDO_QUELLEN}/debian/${paket}.lintian-overrides" text)
    string(REGEX REPLACE "(#[^\n]*\n)*[^\n]*initial-upload-closes-no-bugs[^\n]*\n" "" text "${text}")
    file(WRITE "${wurzel}/share/lintian/overrides/${paket}" "${text}")
    list(APPEND dateien "${wurzel}/share/lintian/overrides/${paket}")
  endif()
  # Whatever the umask of the one who packs.
  file(CHMOD ${dateien} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
