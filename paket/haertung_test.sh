#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# A release build's own programs are hardened as the packages are: the
# flags the project's CMake took are every hardening flag dpkg-buildflags
# gives with hardening=+all, and hardening-check passes on the programs.
#   haertung_test.sh BUILD_TYPE "CXX flags" "link flags" PROGRAM...
set -uo pipefail
. "$(dirname "$0")/pakethilfen.sh"
ART=$1 CXX=$2 LINK=$3
shift 3
case $ART in
  Release|RelWithDebInfo|MinSizeRel|None) ;;
  *) echo "build type $ART: not a release build, nothing to check"; exit 0 ;;
esac
for art in CPPFLAGS CXXFLAGS LDFLAGS; do
  for f in $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $art); do
    case $f in
      -O*|-g*|-ffile-prefix-map=*|-fdebug-prefix-map=*|-Wdate-time) continue ;;
    esac
    pruefe "dpkg-buildflags' $f is in the build" bash -c 'tr ";" "\n" <<<"$1;$2" | grep -qxF -- "$3"' _ "$CXX" "$LINK" "$f"
  done
done
gehaertet "$@"
exit $FEHLER
