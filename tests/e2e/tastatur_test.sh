#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The run's keys on a real X server under openbox: F5 in the program window
# starts a run, Esc in the main window (which a run disables) stops it before
# its end message; in manual control the arrow keys in the main window steer
# RUDO into the goal. Screenshots go to $RUDO_BILDER when it is set.
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
BIN=$(readlink -f "$1")
DATEN=$(cd "$(dirname "$0")/../../data" && pwd)
export XDG_CONFIG_HOME="$ARBEIT/einstellungen"

# The default room with its goal on (1, 18), no points goal.
A="$ARBEIT/rudo"
mkdir -p "$A" && cp "$BIN" "$A/rudo" && cp "$DATEN"/*.Dat "$A/"
{
  for i in $(seq 0 399); do [ "$i" = 380 ] && printf 'RUDO\r\n' || printf '\r\n'; done
  for i in $(seq 760); do printf '0\r\n'; done
  printf '1\r\n0\r\n0\r\n 1\r\n 18\r\n 0\r\n\r\n 1\r\n 0\r\n 19\r\n'
} >"$A/LastRaum.Dat"
printf '\r\n\r\n0\r\n' >"$A/Last.Dat"   # speed 0: a line a second
printf ':VARIABLEN\r\n:START\r\nrechtsdrehen\r\nrechtsdrehen\r\nrechtsdrehen\r\n' >"$A/LastProgramm.Dat"

starte_xvfb
(cd "$A" && exec ./rudo) & RUDO=$!
HAUPT=$(warte_fenster 'RUDO - .*'); PROG=$(warte_fenster 'Editor - .*'); PANEL=$(warte_fenster 'Bedienungsschaltfläche')
pruefe "the three windows are shown" test -n "$HAUPT" -a -n "$PROG" -a -n "$PANEL"
sleep 0.5

# The start of a run saves the session: LastProgramm.Dat comes back.
rm -f "$A/LastProgramm.Dat"
xdotool windowactivate --sync "$PROG"; sleep 0.2
xdotool key F5; sleep 1.2
pruefe "F5 in the program window started a run" test -f "$A/LastProgramm.Dat"
xdotool windowactivate --sync "$HAUPT" 2>/dev/null; sleep 0.2
xdotool key Escape
# Without the stop the end message comes after four seconds.
sleep 5
pruefe "Esc in the main window stopped the run: no end message" \
  test -z "$(xdotool search --onlyvisible --name '^Hinweis$' 2>/dev/null)"

# Manual control from the panel's button; the arrows in the main window.
innen "$PANEL"
xdotool mousemove $((X + 136 + 50)) $((Y + 8 + 8)) click 1; sleep 0.3
xdotool windowactivate --sync "$HAUPT" 2>/dev/null; sleep 0.2
xdotool key Right; sleep 0.3; xdotool key Up
MELDUNG=$(warte_fenster 'Hinweis')
bild tastatur-ziel
pruefe "the arrow keys steered RUDO to the goal (1, 18)" test -n "$MELDUNG"
[ -n "$MELDUNG" ] && { xdotool windowactivate --sync "$MELDUNG" 2>/dev/null; xdotool key Return; sleep 0.3; }

beende "$HAUPT" "$RUDO"
pruefe "the exit ends the program" warte_ende "$RUDO"
exit $FEHLER
