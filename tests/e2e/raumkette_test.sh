#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# A chain of three rooms made in one folder and then moved elsewhere (as a
# teacher copies it onto a stick): started with the first room, the program
# runs through all three to the goal message. Each room's goal is the cell
# above the start and names the next room by the path it had when made; a
# second chain names them by bare relative names and is opened from the
# command line, from another folder.
# Screenshots go to $RUDO_BILDER when it is set.
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
BIN=$(readlink -f "$1")
DATEN=$(cd "$(dirname "$0")/../../data" && pwd)

# raum <file> <next room or "">: the default room with the goal at (0, 18),
# no points goal, and the next room when one is given.
raum() {
  local i
  {
    for i in $(seq 0 399); do [ "$i" = 380 ] && printf 'RUDO\r\n' || printf '\r\n'; done
    for i in $(seq 760); do printf '0\r\n'; done
    printf '1\r\n0\r\n%s\r\n 0\r\n 18\r\n 1\r\n%s\r\n 1\r\n 0\r\n 19\r\n' "$([ -n "$2" ] && echo 1 || echo 0)" "$2"
  } >"$1"
}
LEHRER="$ARBEIT/lehrer"; STICK="$ARBEIT/stick"
mkdir "$LEHRER"
raum "$LEHRER/eins.raum" "$LEHRER/zwei.raum"
raum "$LEHRER/zwei.raum" "$LEHRER/drei.raum"
raum "$LEHRER/drei.raum" ""
mv "$LEHRER" "$STICK"

# The program's folder: the first room as the last room, its path in
# Last.Dat, full speed. Three steps reach the three goals; without the chain
# the fourth and fifth run into the edge ("Fehler", not "Hinweis").
A="$ARBEIT/rudo"
mkdir -p "$A" && cp "$BIN" "$A/rudo" && cp "$DATEN"/*.Dat "$A/"
cp "$STICK/eins.raum" "$A/LastRaum.Dat"
printf '%s\r\n\r\n100\r\n' "$STICK/eins.raum" >"$A/Last.Dat"
printf ':VARIABLEN\r\n:START\r\nvor\r\nvor\r\nvor\r\nlinksdrehen\r\nvor\r\n' >"$A/LastProgramm.Dat"

# lauf <first room>: "Programmstart" (Command1 at 136,64, 105x17), the goal
# message, OK, then "Ende".
lauf() {
  HAUPT=$(warte_fenster 'RUDO - .*eins\.raum.*'); PANEL=$(warte_fenster 'Bedienungsschaltfläche')
  pruefe "the program starts with the first room of the copied chain" test -n "$HAUPT" -a -n "$PANEL"
  innen "$PANEL"
  xdotool mousemove $((X + 136 + 50)) $((Y + 64 + 8)) click 1
  MELDUNG=$(warte_fenster 'Hinweis|Fehler')
  bild "raumkette-ziel-$(basename "$(dirname "$1")")"
  pruefe "the run ends with a message" test -n "$MELDUNG"
  pruefe "the message is the goal's (Hinweis), not a load error (Fehler)" \
    test "$(xdotool getwindowname "$MELDUNG" 2>/dev/null)" = Hinweis
  [ -n "$MELDUNG" ] && { xdotool windowfocus --sync "$MELDUNG" 2>/dev/null; xdotool key --clearmodifiers Return; }
  sleep 0.3
  pruefe "the title still names the first room" test "$(xdotool getwindowname "$HAUPT")" = "RUDO - \"$1\""
  beende "$HAUPT" "$RUDO"
  pruefe "the exit ends the program" warte_ende "$RUDO"
  pruefe "the room's stored next room is unchanged" cmp -s "$1" "$A/LastRaum.Dat"
}

starte_xvfb
(cd "$A" && exec ./rudo) & RUDO=$!
lauf "$STICK/eins.raum"

# The relative chain, opened as "rudo ../stick2/eins.raum" from a folder
# beside it; the last state of the first start is thrown away.
LEHRER="$ARBEIT/lehrer2"; STICK2="$ARBEIT/stick2"
mkdir "$LEHRER"
raum "$LEHRER/eins.raum" zwei.raum
raum "$LEHRER/zwei.raum" drei.raum
raum "$LEHRER/drei.raum" ""
mv "$LEHRER" "$STICK2"
rm -f "$A/LastRaum.Dat" "$A/Last.Dat"
printf '\r\n\r\n100\r\n' >"$A/Last.Dat"
printf ':VARIABLEN\r\n:START\r\nvor\r\nvor\r\nvor\r\nlinksdrehen\r\nvor\r\n' >"$A/LastProgramm.Dat"
mkdir "$ARBEIT/woanders"
(cd "$ARBEIT/woanders" && exec "$A/rudo" ../stick2/eins.raum) & RUDO=$!
lauf "$STICK2/eins.raum"
exit $FEHLER
