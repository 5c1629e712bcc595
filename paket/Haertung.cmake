# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution's hardening for release builds: fortify, stack protector,
# format checks, relro and bindnow, PIE. Taken from dpkg-buildflags where it
# exists, so a newer Debian's set (stack clash, control flow protection)
# comes along; -O, -g and the path maps stay the build type's and the
# packager's business. RUDO_HAERTUNG_CXX / RUDO_HAERTUNG_LINK hold the result
# (the test haertung compares them with dpkg-buildflags).
option(RUDO_HAERTUNG "Harden release builds as Debian does" ON)
set(RUDO_HAERTUNG_CXX "")
set(RUDO_HAERTUNG_LINK "")
# Not for the browser page: WebAssembly has no such flags (emscripten).
if(RUDO_HAERTUNG AND NOT EMSCRIPTEN AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel|None)$")
  find_program(RUDO_DPKG_BUILDFLAGS dpkg-buildflags)
  if(RUDO_DPKG_BUILDFLAGS)
    foreach(art CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${RUDO_DPKG_BUILDFLAGS} --get ${art}
        OUTPUT_VARIABLE flaggen OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${art} failed")
      endif()
      separate_arguments(flaggen UNIX_COMMAND "${flaggen}")
      foreach(f ${flaggen})
        if(f MATCHES "^-D_FORTIFY_SOURCE=|^-fstack-|^-fcf-protection|^-mbranch-protection|^-Wformat|^-Werror=format-security")
          list(APPEND RUDO_HAERTUNG_CXX ${f})
        elseif(f MATCHES "^-Wl,-z,(relro|now)$")
          list(APPEND RUDO_HAERTUNG_LINK ${f})
        endif()
      endforeach()
    endforeach()
  else()
    set(RUDO_HAERTUNG_CXX -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security)
    set(RUDO_HAERTUNG_LINK -Wl,-z,relro -Wl,-z,now)
  endif()
  list(REMOVE_DUPLICATES RUDO_HAERTUNG_CXX)
  list(REMOVE_DUPLICATES RUDO_HAERTUNG_LINK)
  add_compile_options(${RUDO_HAERTUNG_CXX})
  add_link_options(${RUDO_HAERTUNG_LINK})
  # PIE: position independent code and, where the linker takes it, -pie.
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
