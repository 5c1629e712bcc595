#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The checker builds without the windows and as if Qt were not installed
# (CMake may not even look for it), links no Qt library, and checks the
# examples.
#   ohne_qt_test.sh <source dir>
set -u
quelle=$1
bau=$(mktemp -d)
trap 'rm -rf "$bau"' EXIT
if ! { cmake -S "$quelle" -B "$bau" -G Ninja -DRUDO_UI=OFF -DRUDO_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON &&
       cmake --build "$bau" -j 4 --target rudo-pruefen; } >"$bau/log" 2>&1; then
    echo "FEHLER: rudo-pruefen baut nicht ohne Qt"; tail -30 "$bau/log"; exit 1
fi
fehler=0
if ldd "$bau/tools/rudo-pruefen" | grep -i qt; then echo "FEHLER: rudo-pruefen linkt Qt"; fehler=1; fi
"$bau/tools/rudo-pruefen" --bild "$bau/ende.png" "$quelle/examples/beispiel.raum" "$quelle/examples/programme/ziel.programm" >/dev/null
rc=$?
[ "$rc" = 0 ] || { echo "FEHLER: Status $rc auf dem Beispiel"; fehler=1; }
[ "$(head -c 8 "$bau/ende.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "FEHLER: kein PNG"; fehler=1; }
exit $fehler
