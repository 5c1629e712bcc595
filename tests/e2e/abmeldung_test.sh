#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of the session from outside: SIGTERM, SIGHUP and SIGINT end the
# program as "Ende" does. The text typed since the last save reaches
# LastProgramm.Dat, Form.Dat is written and the exit status is 0. During a
# timed run, and while a run's message box is open, the run is stopped first
# and the room put back.
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
BIN=$(readlink -f "$1")
DATEN=$(cd "$(dirname "$0")/../../data" && pwd)
BEISPIEL=$(cd "$(dirname "$0")/../../examples" && pwd)/beispiel.raum
crlf() { printf '%s\r\n' "$@"; }

ordner() {
  A="$ARBEIT/$1"
  mkdir -p "$A" && cp "$BIN" "$A/rudo" && cp "$DATEN"/*.Dat "$A/"
}
# Sends signal $1 and waits for the end; the status is in STATUS.
signal() {
  kill -s "$1" "$RUDO"
  if warte_ende "$RUDO"; then wait "$RUDO"; STATUS=$?; else STATUS=ende-fehlt; fi
  RUDO=""
}
knopf() {  # a click on the panel at client position ($1, $2)
  local X Y WIDTH HEIGHT SCREEN WINDOW
  innen "$PANEL"
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
}

starte_xvfb

# Typed text, never saved: each signal writes it.
for sig in TERM HUP INT; do
  ordner "getippt-$sig"
  starte
  pruefe "SIG$sig: the three windows come up" test -n "$HAUPT" -a -n "$PROG" -a -n "$PANEL"
  xdotool windowfocus --sync "$PROG" 2>/dev/null; sleep 0.2
  innen "$PROG"
  xdotool mousemove $((X + 100)) $((Y + 100)) click 1
  xdotool type --delay 20 ':START'; xdotool key Return
  xdotool type --delay 20 "vor $sig"
  sleep 0.3
  signal "$sig"
  pruefe "SIG$sig: exit status 0 ($STATUS)" test "$STATUS" = 0
  pruefe "SIG$sig: LastProgramm.Dat holds the typed text" \
    cmp -s <(crlf ':START' "vor $sig") "$A/LastProgramm.Dat"
  pruefe "SIG$sig: Form.Dat has eleven lines" test "$(wc -l < "$A/Form.Dat" 2>/dev/null)" = 11
  pruefe "SIG$sig: no window is left" test -z "$(xdotool search --onlyvisible --class rudo 2>/dev/null)"
done

# A timed run at speed 50 (505 ms a line) that turns the robot: SIGTERM stops
# it, the room is put back, and the exit saves that room.
ordner lauf
cp "$BEISPIEL" "$A/LastRaum.Dat"
{ crlf ':VARIABLEN' ':START'; for i in $(seq 40); do crlf linksdrehen; done; } > "$A/LastProgramm.Dat"
crlf '' '' 50 > "$A/Last.Dat"
cp "$A/LastProgramm.Dat" "$ARBEIT/lauf.programm"
starte
knopf 150 72   # "Programmstart"
sleep 1.8
bild lauf-vor-signal
pruefe "the run is under way (the main window is disabled)" \
  test "$(xdotool search --onlyvisible --name '^RUDO - ' 2>/dev/null | wc -l)" -ge 1
signal TERM
pruefe "during a run: exit status 0 ($STATUS)" test "$STATUS" = 0
pruefe "during a run: LastRaum.Dat is the room before the run" cmp -s "$BEISPIEL" "$A/LastRaum.Dat"
pruefe "during a run: LastProgramm.Dat is the program" cmp -s "$ARBEIT/lauf.programm" "$A/LastProgramm.Dat"
pruefe "during a run: Form.Dat has eleven lines" test "$(wc -l < "$A/Form.Dat" 2>/dev/null)" = 11

# A run that walks into the wall at full speed: its message box is open when
# the signal comes.
ordner meldung
cp "$BEISPIEL" "$A/LastRaum.Dat"
{ crlf ':VARIABLEN' ':START' linksdrehen; for i in $(seq 25); do crlf vor; done; } > "$A/LastProgramm.Dat"
crlf '' '' 100 > "$A/Last.Dat"
starte
knopf 150 72
MELDUNG=$(warte_fenster 'Fehler')
pruefe "the wall's message box is open" test -n "$MELDUNG"
bild meldung-vor-signal
signal TERM
pruefe "with a message box open: exit status 0 ($STATUS)" test "$STATUS" = 0
pruefe "with a message box open: LastRaum.Dat is the room before the run" cmp -s "$BEISPIEL" "$A/LastRaum.Dat"
exit $FEHLER
