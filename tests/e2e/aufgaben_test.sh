#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped tasks from the keyboard under openbox: Alt+H and G open
# "Hilfe" > "Aufgaben...", the seventh task opens with Return; its room is
# loaded (the title names it), its text shows in the reader beside the room
# (the umlaut of its title read from Windows-1252), and the list is gone.
# Screenshots go to $RUDO_BILDER when it is set.
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
BIN=$(readlink -f "$1")
DATEN=$(cd "$(dirname "$0")/../../data" && pwd)
AUFGABEN=$(cd "$(dirname "$0")/../../examples/aufgaben" && pwd)
export XDG_CONFIG_HOME="$ARBEIT/einstellungen"

A="$ARBEIT/rudo"
mkdir -p "$A" && cp "$BIN" "$A/rudo" && cp "$DATEN"/*.Dat "$A/" && cp -r "$AUFGABEN" "$A/aufgaben"
starte_xvfb
(cd "$A" && exec ./rudo) & RUDO=$!
HAUPT=$(warte_fenster 'RUDO - .*')
pruefe "the main window comes up" test -n "$HAUPT"
sleep 0.5
xdotool windowactivate --sync "$HAUPT" 2>/dev/null; sleep 0.2
xdotool key alt+h; sleep 0.4; xdotool key g
LISTE=$(warte_fenster 'Aufgaben')
pruefe "Alt+H, G opens the task list" test -n "$LISTE"
if [ -n "$LISTE" ]; then
  xdotool windowactivate --sync "$LISTE" 2>/dev/null; sleep 0.2
  xdotool key Down Down Down Down Down Down Return
fi
LESER=$(warte_fenster 'Aufgabe - Aufgabe 7: Tür 1')
bild aufgaben
pruefe "the reader shows task 7, its umlaut intact" test -n "$LESER"
pruefe "the task's room is loaded" \
  test "$(xdotool getwindowname "$HAUPT")" = "RUDO - \"$A/aufgaben/07-tuer-eins/raum.raum\""
pruefe "the list has gone" test -z "$(xdotool search --onlyvisible --name '^Aufgaben$' 2>/dev/null)"
beende "$HAUPT" "$RUDO"
pruefe "the exit ends the program" warte_ende "$RUDO"
exit $FEHLER
