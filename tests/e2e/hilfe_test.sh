#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The help in the real executable: rudo --version needs no display;
# "Hilfe" > "Allgemein" opens the help window beside the main window without
# covering it; "Über..." shows the about box; "Ende" ends the program also
# while the help window is open.
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
BIN=$(readlink -f "$1")
DATEN=$(cd "$(dirname "$0")/../../data" && pwd)
VERSION=$(sed -nE 's/^project\(rudo VERSION ([0-9.]+).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")

D="$ARBEIT/hilfe"
mkdir -p "$D" && cp "$BIN" "$D/rudo" && cp "$DATEN"/*.Dat "$D/"
AUS=$(cd "$D" && env -u DISPLAY QT_QPA_PLATFORM= ./rudo --version 2>&1); RC=$?
pruefe "rudo --version prints the project's version ($(head -1 <<<"$AUS"))" test "$RC" = 0 -a "$(head -1 <<<"$AUS")" = "rudo $VERSION"
pruefe "rudo --version names the licence" grep -qF 'Lizenz GPLv3+: GNU GPL Version 3 oder neuer' <<<"$AUS"
pruefe "rudo --version leaves no file behind" test ! -e "$D/RUDO.lock" -a ! -e "$D/Last.Dat"

starte_xvfb
(cd "$D" && exec ./rudo) & RUDO=$!
HAUPT=$(warte_fenster 'RUDO - "Neu"')
pruefe "the main window comes up" test -n "$HAUPT"
# "Hilfe" is the last title of the menu bar.
menue "$HAUPT" 347 Down Return
HILFE=$(warte_fenster 'RUDO - Hilfe')
pruefe "Hilfe > Allgemein opens the help window" test -n "$HILFE"
bild hilfe
if [ -n "$HILFE" ]; then
  eval "$(xdotool getwindowgeometry --shell "$HAUPT" | sed 's/^/H_/')"
  eval "$(xdotool getwindowgeometry --shell "$HILFE" | sed 's/^/F_/')"
  frei() {  # the two rectangles do not meet
    [ $((F_X + F_WIDTH)) -le "$H_X" ] || [ $((H_X + H_WIDTH)) -le "$F_X" ] ||
    [ $((F_Y + F_HEIGHT)) -le "$H_Y" ] || [ $((H_Y + H_HEIGHT)) -le "$F_Y" ]
  }
  pruefe "the help does not cover the main window" frei
fi
menue "$HAUPT" 347 Up Return
UEBER=$(warte_fenster 'Über RUDO')
pruefe "Hilfe > Über... shows the about box" test -n "$UEBER"
[ -n "$UEBER" ] && { xdotool windowfocus --sync "$UEBER" 2>/dev/null; xdotool key Return; sleep 0.3; }
beende "$HAUPT" "$RUDO"
pruefe "Ende ends the program with the help window open" warte_ende "$RUDO"
exit $FEHLER
