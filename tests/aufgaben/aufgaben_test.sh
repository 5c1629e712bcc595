#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The checker on every task in examples/aufgaben/: loesung.programm reaches
# the goal, falsch.programm (where there is one) does not. Each task is
# copied to a fresh folder and checked from another working folder, as a
# class would get it.
#   aufgaben_test.sh <rudo-pruefen> <aufgaben dir> einzeln|ketten
#   einzeln: tasks with one room; ketten: tasks with further rooms (next-room goals)
set -u
pruefen=$1; aufgaben=$2; art=$3
fehler=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR=$tmp/tmpdir; mkdir "$TMPDIR"
mkdir "$tmp/woanders"

geprueft=0
for ordner in "$aufgaben"/*/; do
    name=$(basename "$ordner")
    raeume=$(find "$ordner" -maxdepth 1 -name '*.raum' | wc -l)
    if [ "$art" = einzeln ] && [ "$raeume" -ne 1 ]; then continue; fi
    if [ "$art" = ketten ] && [ "$raeume" -le 1 ]; then continue; fi
    for datei in raum.raum aufgabe.txt loesung.programm; do
        [ -f "$ordner/$datei" ] || { echo "FEHLER $name: $datei fehlt"; fehler=1; }
    done
    kopie=$tmp/kopie/$name
    mkdir -p "$kopie"; cp -r "$ordner". "$kopie"
    # pruefe <program> <expected status> <expected last line>
    pruefe() {
        local aus rc
        aus=$(cd "$tmp/woanders" && "$pruefen" "$kopie/raum.raum" "$kopie/$1" 2>&1); rc=$?
        if [ "$rc" != "$2" ] || ! grep -qx "$1: $3" <<<"$aus"; then
            echo "FEHLER $name/$1: Status $rc (erwartet $2, \"$3\")"
            sed 's/^/    /' <<<"$aus"
            fehler=1
        fi
    }
    pruefe loesung.programm 0 "Ziel erreicht"
    [ -f "$ordner/falsch.programm" ] && pruefe falsch.programm 1 "Ziel nicht erreicht"
    geprueft=1
done
[ "$geprueft" = 1 ] || { echo "FEHLER: keine Aufgabe ($art) in $aufgaben"; fehler=1; }
exit $fehler
