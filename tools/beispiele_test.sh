#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The real rudo-pruefen on the shipped examples: output lines and exit status.
#   beispiele_test.sh <rudo-pruefen> <examples dir>
set -u
pruefen=$1; beispiele=$2
fehler=0
stderr=$(mktemp)
pruefe() {  # name, expected status, expected stdout, command...
    local name=$1 status=$2 erwartet=$3; shift 3
    local aus rc
    aus=$("$@" 2>"$stderr"); rc=$?
    if [ "$rc" != "$status" ] || [ "$aus" != "$erwartet" ]; then
        echo "FEHLER $name: Status $rc (erwartet $status)"
        diff <(printf '%s\n' "$erwartet") <(printf '%s\n' "$aus")
        cat "$stderr"
        fehler=1
    fi
}

pruefe ordner 1 "Fehler: Der Name der Variable wird bereits von einer anderen Variable, Referenz, Array oder Funtion benutzt.
  Zeile 3, Zeichen 1–3: \"weg\"
fehler.programm: Ziel nicht erreicht
Fehler: Rudo ist gegen eine Wand gelaufen.
wand.programm: Ziel nicht erreicht
Hinweis: Rudo hat das Ziel ereicht!
ziel.programm: Ziel erreicht
3 Programme, 1 erreicht, 2 nicht erreicht" \
    "$pruefen" "$beispiele/beispiel.raum" "$beispiele/programme"

tmp=$(mktemp -d)
# The checker's private folder goes under a TMPDIR of this test's own.
export TMPDIR=$tmp/tmpdir; mkdir "$TMPDIR"
pruefe bild 0 "Hinweis: Rudo hat das Ziel ereicht!
ziel.programm: Ziel erreicht
1 Programme, 1 erreicht, 0 nicht erreicht" \
    "$pruefen" --bild "$tmp/ende.png" "$beispiele/beispiel.raum" "$beispiele/programme/ziel.programm"
if [ "$(head -c 8 "$tmp/ende.png" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
    echo "FEHLER bild: keine PNG-Datei geschrieben"; fehler=1
fi
# The private folder is gone again, and nothing was left beside the examples.
[ -z "$(ls -A "$TMPDIR")" ] || { echo "FEHLER: temporärer Ordner nicht entfernt"; ls -A "$TMPDIR"; fehler=1; }
[ ! -e "$beispiele/LastRaum.Dat" ] && [ ! -e "$beispiele/programme/LastRaum.Dat" ] || { echo "FEHLER: LastRaum.Dat geschrieben"; fehler=1; }

pruefe fehlende_datei 2 "gibtsnicht.programm: nicht lesbar (nicht vorhanden)
1 Programme, 0 erreicht, 1 nicht erreicht (davon 1 nicht lesbar)" \
    "$pruefen" "$beispiele/beispiel.raum" "$tmp/gibtsnicht.programm"
pruefe fehlender_raum 2 "" "$pruefen" "$tmp/gibtsnicht.raum" "$beispiele/programme"
grep -q "kann nicht gelesen werden" "$stderr" || { echo "FEHLER: keine Meldung auf stderr"; fehler=1; }
pruefe aufruf 2 "" "$pruefen" "$beispiele/beispiel.raum"

# The version from the build, and a help that names every option.
"$pruefen" --version | grep -qxE 'rudo-pruefen [0-9]+\.[0-9]+\.[0-9]+' || { echo "FEHLER: --version"; fehler=1; }
hilfe=$("$pruefen" --help) || { echo "FEHLER: --help endet nicht mit 0"; fehler=1; }
for option in --protokoll --bild --json --bericht --version --hilfe --help; do
    grep -q -- "$option" <<<"$hilfe" || { echo "FEHLER: --help nennt $option nicht"; fehler=1; }
done
rm -rf "$tmp" "$stderr"
exit $fehler
