#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# A room edited with the mouse in edit mode and saved through "Raum" >
# "Speichern als": the saved file holds the walls, points, doors and robot
# that were clicked. Screenshots go to $RUDO_BILDER when it is set.
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
BIN=$(readlink -f "$1")
DATEN=$(cd "$(dirname "$0")/../../data" && pwd)
# Cells and bars of the grid below the 19-pixel menu bar: cells 20 pixels
# with 4 between them.
klick_feld() {  # klick_feld x y [button]
  innen "$HAUPT"
  xdotool mousemove $((X + 24 * $1 + 10)) $((Y + 19 + 24 * $2 + 10)) click "${3:-1}"; sleep 0.1
}
klick_unter() {  # the bar under cell (x, y)
  innen "$HAUPT"
  xdotool mousemove $((X + 24 * $1 + 10)) $((Y + 19 + 24 * $2 + 22)) click 1; sleep 0.1
}
klick_rechts() {  # the bar right of cell (x, y)
  innen "$HAUPT"
  xdotool mousemove $((X + 24 * $1 + 22)) $((Y + 19 + 24 * $2 + 10)) click 1; sleep 0.1
}
kachel() {  # the palette's tile 0..3 (30 x 30, 40 apart, 10 from the edge)
  local x y
  innen "$PALETTE"
  xdotool mousemove $((X + 25 + 40 * $1)) $((Y + 25)) click 1; sleep 0.1
}
zeile() { sed -n "$1p" "$DATEI" | tr -d '\r'; }

starte_xvfb

A="$ARBEIT/rudo"
mkdir -p "$A" && cp "$BIN" "$A/rudo" && cp "$DATEN"/*.Dat "$A/"
(cd "$A" && exec ./rudo) & RUDO=$!
HAUPT=$(warte_fenster 'RUDO - .*')
PROG=$(warte_fenster 'Editor - .*')
PANEL=$(warte_fenster 'Bedienungsschaltfläche')
pruefe "the three windows are shown" test -n "$HAUPT" -a -n "$PROG" -a -n "$PANEL"
xdotool windowmove "$HAUPT" 10 10
xdotool windowmove "$PROG" 530 10
xdotool windowmove "$PANEL" 530 540
sleep 0.3

# "Umgebung" > "Editirmodus": the panel gives way to the palette.
menue "$HAUPT" 30 Down Return
PALETTE=$(warte_fenster 'Bedienungsschaltfäche')
pruefe "edit mode opens the palette" test -n "$PALETTE"
pruefe "edit mode closes the panel" test -z "$(xdotool search --onlyvisible --name '^Bedienungsschaltfläche$' 2>/dev/null)"
xdotool windowmove "$PALETTE" 530 540; sleep 0.3

kachel 1; klick_feld 3 5; klick_feld 4 5
kachel 2; klick_feld 6 7
kachel 3; klick_feld 8 9
klick_feld 4 5 3                  # right button: the point is gone again
kachel 0; klick_feld 10 10; klick_feld 10 10   # robot moved there, then a quarter turn
klick_rechts 1 1
klick_unter 2 2
klick_unter 5 5; klick_unter 5 5  # twice: open again
innen "$HAUPT"
xdotool mousemove $((X + 24 * 0 + 10)) $((Y + 19 + 24 * 19 + 10)); sleep 0.3
bild editirmodus

# "Raum" > "Speichern als": the file dialog takes the name and Return.
menue "$HAUPT" 108 Up Return
DIALOG=""
for i in $(seq 50); do
  DIALOG=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do
    case "$w" in "$HAUPT"|"$PROG"|"$PALETTE") ;; *) echo "$w";; esac; done | head -1)
  [ -n "$DIALOG" ] && break
  sleep 0.1
done
pruefe "Speichern als opens a file dialog" test -n "$DIALOG"
bild dateidialog
DATEI="$A/bearbeitet.raum"
xdotool windowfocus --sync "$DIALOG" 2>/dev/null; sleep 0.3
xdotool type --delay 20 "$DATEI"; xdotool key Return
for i in $(seq 50); do [ -s "$DATEI" ] && break; sleep 0.1; done
pruefe "the room file is written" test -s "$DATEI"
pruefe "it has 1170 lines" test "$(wc -l < "$DATEI" 2>/dev/null)" = 1170
pruefe "points on (3, 5)" test "$(zeile $((20 * 5 + 3 + 1)))" = Punkt
pruefe "the right click emptied (4, 5)" test -z "$(zeile $((20 * 5 + 4 + 1)))"
pruefe "door 1 on (6, 7)" test "$(zeile $((20 * 7 + 6 + 1)) | iconv -f cp1252 -t utf-8)" = "Tür1"
pruefe "door 2 on (8, 9)" test "$(zeile $((20 * 9 + 8 + 1)) | iconv -f cp1252 -t utf-8)" = "Tür2"
pruefe "the start marker stays on (0, 19)" test "$(zeile 381)" = RUDO
pruefe "wall under (2, 2)" test "$(zeile $((401 + 20 * 2 + 2)))" = 1
pruefe "bar under (5, 5) clicked twice is open" test "$(zeile $((401 + 20 * 5 + 5)))" = 0
pruefe "wall right of (1, 1)" test "$(zeile $((781 + 19 * 1 + 1)))" = 1
pruefe "exactly two walls" test "$(sed -n '401,1160p' "$DATEI" | tr -d '\r' | grep -c '^1$')" = 2
pruefe "the robot faces right" test "$(zeile 1168)" = " 2"
pruefe "the robot stands on (10, 10)" test "$(zeile 1169)/$(zeile 1170)" = " 10/ 10"
pruefe "the main window's title names the file" test "$(xdotool getwindowname "$HAUPT")" = "RUDO - \"$DATEI\""

# "Ziel definieren" shows the goal dialog; Esc closes it.
menue "$HAUPT" 30 Down Down Return
ZIEL=$(warte_fenster 'Ziel definieren')
pruefe "Ziel definieren opens the goal dialog" test -n "$ZIEL"
bild zieldialog
[ -n "$ZIEL" ] && { xdotool windowfocus --sync "$ZIEL" 2>/dev/null; xdotool key Escape; sleep 0.3; }

# Edit mode off: the panel is back; then the exit.
menue "$HAUPT" 30 Down Return
pruefe "leaving edit mode brings the panel back" test -n "$(warte_fenster 'Bedienungsschaltfläche')"
pruefe "and closes the palette" test -z "$(xdotool search --onlyvisible --name '^Bedienungsschaltfäche$' 2>/dev/null)"
beende "$HAUPT" "$RUDO"
pruefe "Ende ends the program" warte_ende "$RUDO"
exit $FEHLER
