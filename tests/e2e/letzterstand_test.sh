#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The last state with the real executable in a fresh folder: a first start
# and "Umgebung" > "Ende" leave the default room, a Last.Dat for a new room
# and program, and an eleven-line Form.Dat; after typing a program, setting
# the speed and moving the windows, a second start shows the same windows,
# titles, program, speed and room, and its exit writes the same files again.
# Screenshots go to $RUDO_BILDER when it is set.
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
BIN=$(readlink -f "$1")
DATEN=$(cd "$(dirname "$0")/../../data" && pwd)
BEISPIEL=$(cd "$(dirname "$0")/../../examples" && pwd)/beispiel.raum
ort() { rahmen "$1"; }

starte_xvfb

A="$ARBEIT/rudo"
mkdir -p "$A" && cp "$BIN" "$A/rudo" && cp "$DATEN"/*.Dat "$A/"

# First start, straight out again.
starte
pruefe "first start shows the three windows" test -n "$HAUPT" -a -n "$PROG" -a -n "$PANEL"
bild erster-start
ende
pruefe "the exit ends the program" test $? -eq 0
pruefe "LastRaum.Dat is the 3121-byte default room" test "$(stat -c %s "$A/LastRaum.Dat" 2>/dev/null)" = 3121
pruefe "Last.Dat starts with CR LF CR LF" test "$(head -c 4 "$A/Last.Dat" | od -An -tx1 | tr -d ' ')" = 0d0a0d0a
pruefe "Last.Dat's speed line is 0" test "$(sed -n 3p "$A/Last.Dat" | tr -d '\r')" = 0
pruefe "Form.Dat has eleven lines" test "$(wc -l < "$A/Form.Dat")" -eq 11
pruefe "Form.Dat's last two lines are \" 0\"" test "$(tail -n 2 "$A/Form.Dat" | tr -d '\r' | tr '\n' '|')" = " 0| 0|"

# Second start on a room of its own: type a program, set the speed, move the windows.
cp "$BEISPIEL" "$A/LastRaum.Dat"
starte
pruefe "second start shows the three windows" test -n "$HAUPT" -a -n "$PROG" -a -n "$PANEL"
xdotool windowmove "$HAUPT" 10 10
xdotool windowmove "$PROG" 530 10
xdotool windowsize "$PROG" 460 500
xdotool windowmove "$PANEL" 530 530
sleep 0.5
xdotool windowfocus --sync "$PROG" 2>/dev/null; sleep 0.2
innen "$PROG"
xdotool mousemove $((X + 100)) $((Y + 100)) click 1
xdotool type --delay 20 ':VARIABLEN'; xdotool key Return
xdotool type --delay 20 ':START'; xdotool key Return
xdotool type --delay 20 'vor'
# Five clicks on the speed bar's right arrow (Frame1 8,176; HScroll1 8,16 169x17).
innen "$PANEL"
for i in 1 2 3 4 5; do xdotool mousemove $((X + 8 + 8 + 164)) $((Y + 176 + 16 + 8)) click 1; sleep 0.1; done
sleep 0.3
bild alle-fenster
VORHER_HAUPT=$(ort "$HAUPT"); VORHER_PROG=$(ort "$PROG"); VORHER_PANEL=$(ort "$PANEL")
TITEL_HAUPT=$(xdotool getwindowname "$HAUPT"); TITEL_PROG=$(xdotool getwindowname "$PROG")
ende
pruefe "the second exit ends the program" test $? -eq 0
pruefe "LastProgramm.Dat holds the typed program" \
  test "$(od -An -c "$A/LastProgramm.Dat" | tr -s ' \n' ' ')" = " : V A R I A B L E N \r \n : S T A R T \r \n v o r \r \n "
pruefe "Last.Dat's speed line is 5" test "$(sed -n 3p "$A/Last.Dat" | tr -d '\r')" = 5
pruefe "LastRaum.Dat is the room it started with" cmp -s "$BEISPIEL" "$A/LastRaum.Dat"
mkdir "$ARBEIT/nach1" && cp "$A"/*.Dat "$ARBEIT/nach1/"

# Third start: everything as it was left; an exit without changes writes the same files.
starte
pruefe "third start shows the three windows" test -n "$HAUPT" -a -n "$PROG" -a -n "$PANEL"
sleep 0.3
pruefe "main window at its place ($VORHER_HAUPT)" test "$(ort "$HAUPT")" = "$VORHER_HAUPT"
pruefe "program window at its place and size ($VORHER_PROG)" test "$(ort "$PROG")" = "$VORHER_PROG"
pruefe "panel at its place ($VORHER_PANEL)" test "$(ort "$PANEL")" = "$VORHER_PANEL"
pruefe "main window title ($TITEL_HAUPT)" test "$(xdotool getwindowname "$HAUPT")" = "$TITEL_HAUPT"
pruefe "program window title ($TITEL_PROG)" test "$(xdotool getwindowname "$PROG")" = "$TITEL_PROG"
bild wiederhergestellt
ende
pruefe "the third exit ends the program" test $? -eq 0
for f in LastRaum.Dat LastProgramm.Dat Last.Dat Form.Dat; do
  pruefe "$f unchanged by a start and exit" cmp -s "$ARBEIT/nach1/$f" "$A/$f"
done
exit $FEHLER
