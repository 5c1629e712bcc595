#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The real executable in fresh folders under its own X server: the first
# start shows the main window, a second start in the same folder refuses and
# ends while the first keeps running, a write-protected folder gets the
# write-test message, and so does another user's write-test file, missing
# sprites bring the editor, "Ende" leaves the
# last-state files behind, a killed copy does not block the next start, and
# last-state files of random bytes do not keep the program from coming up.
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
BIN=$(readlink -f "$1")
DATEN=$(cd "$(dirname "$0")/../../data" && pwd)
# Closes the message box or dialog `id` with a key.
taste() { xdotool windowfocus --sync "$1" 2>/dev/null; xdotool key --clearmodifiers "$2"; }
ordner() {  # a fresh folder with the executable (and the sprites unless "ohne")
  local d="$ARBEIT/$1"
  mkdir -p "$d" && cp "$BIN" "$d/rudo"
  [ "${2:-}" = ohne ] || cp "$DATEN"/*.Dat "$d/"
  chmod -R a+rX "$d"
  echo "$d"
}

starte_xvfb

# A first start: the main window titled RUDO - "Neu", no test file left.
# A temporary file that a killed save left is removed; a file of the user's stays.
A=$(ordner erster)
printf 'halb' > "$A/.LastRaum.Dat.tmp-Ab12Cd"
printf 'x' > "$A/notiz.tmp"
(cd "$A" && exec ./rudo) & ERSTER=$!; PIDS+=("$ERSTER")
HAUPT=$(warte_fenster 'RUDO - "Neu"')
pruefe 'first start shows RUDO - "Neu"' test -n "$HAUPT"
pruefe "no Schreibtest.tmp after a good start" test ! -e "$A/Schreibtest.tmp"
pruefe "a killed save's temporary file is removed at the start" test ! -e "$A/.LastRaum.Dat.tmp-Ab12Cd"
pruefe "the user's own file stays" test -e "$A/notiz.tmp"

# A second start in the same folder: the message, then it ends; the first runs on.
(cd "$A" && exec ./rudo) & ZWEITER=$!; PIDS+=("$ZWEITER")
MELDUNG=$(warte_fenster 'Fehler')
pruefe "second start shows a message titled Fehler" test -n "$MELDUNG"
pruefe "second start is still waiting on its message" kill -0 "$ZWEITER"
[ -n "$MELDUNG" ] && taste "$MELDUNG" Return
pruefe "second start ends after the message" warte_ende "$ZWEITER"
pruefe "first start keeps running" kill -0 "$ERSTER"
# A window going away while xdotool walks the window tree (the frame that
# the window manager takes down after the message box) can spoil one search.
ein_hauptfenster() {
  local i
  for i in $(seq 10); do
    [ "$(xdotool search --onlyvisible --name '^RUDO - ' 2>/dev/null | wc -l)" -eq 1 ] && return 0
    sleep 0.2
  done
  return 1
}
pruefe "only one main window" ein_hauptfenster

# "Ende" from the menu Umgebung: the last state is written and the program ends.
if [ -n "$HAUPT" ]; then
  # menue raises the main window first.
  beende "$HAUPT" "$ERSTER"
fi
pruefe "Ende ends the program" warte_ende "$ERSTER"
for f in LastRaum.Dat Last.Dat Form.Dat; do pruefe "Ende leaves $f" test -s "$A/$f"; done
pruefe "LastRaum.Dat is the default room (3121 bytes)" test "$(stat -c %s "$A/LastRaum.Dat" 2>/dev/null)" = 3121
pruefe "Last.Dat holds a new room and program" test "$(head -c 4 "$A/Last.Dat" | od -An -tx1 | tr -d ' ')" = 0d0a0d0a

# A copy killed hard leaves its lock file behind; the next start is not blocked.
(cd "$A" && exec ./rudo) & WIEDER=$!; PIDS+=("$WIEDER")
pruefe "a restart shows the main window" test -n "$(warte_fenster 'RUDO - "Neu"')"
kill -9 "$WIEDER"; warte_ende "$WIEDER"
(cd "$A" && exec ./rudo) & NACH=$!; PIDS+=("$NACH")
pruefe "a start after a killed copy shows the main window" test -n "$(warte_fenster 'RUDO - "Neu"')"
kill "$NACH"; warte_ende "$NACH"

# Last-state files of random bytes: the program still comes up and ends.
Z=$(ordner zufall)
for f in LastRaum.Dat Last.Dat LastProgramm.Dat; do
  head -c $((RANDOM % 4000 + 1)) /dev/urandom > "$Z/$f"
done
# A Form.Dat whose places lie far outside the screen.
for i in $(seq 11); do printf ' 99999999\r\n'; done > "$Z/Form.Dat"
(cd "$Z" && exec ./rudo) & ZUFALL=$!; PIDS+=("$ZUFALL")
ZHAUPT=$(warte_fenster 'RUDO - .*')
pruefe "random last-state files: the main window comes up" test -n "$ZHAUPT"
pruefe "random last-state files: the program keeps running" kill -0 "$ZUFALL"
auf_dem_schirm() {  # the window's top-left corner lies on the 1024 x 768 screen
  local X Y WIDTH HEIGHT SCREEN WINDOW
  innen "$1"
  [ "$X" -ge 0 ] && [ "$X" -lt 1024 ] && [ "$Y" -ge 0 ] && [ "$Y" -lt 768 ]
}
if [ -n "$ZHAUPT" ]; then
  pruefe "far-away places in Form.Dat leave the main window on the screen" auf_dem_schirm "$ZHAUPT"
  pruefe "and the panel" auf_dem_schirm "$(warte_fenster 'Bedienungsschaltfläche')"
fi
if [ -n "$ZHAUPT" ]; then
  # Form.Dat may have put the window anywhere.
  xdotool windowmove "$ZHAUPT" 0 0
  # The window manager moves it in its own time; a loaded machine is slow,
  # and a click before the move lands beside the menu.
  for i in $(seq 100); do
    innen "$ZHAUPT"; [ "$X" -lt 100 ] && [ "$Y" -lt 100 ] && break; sleep 0.1
  done
  beende "$ZHAUPT" "$ZUFALL"
fi
pruefe "random last-state files: Ende ends the program" warte_ende "$ZUFALL"
pruefe "random last-state files: Form.Dat is written anew" test "$(wc -l < "$Z/Form.Dat")" -eq 11

# A write-protected folder, started by a user who cannot write there.
B=$(ordner schreibgeschuetzt)
chmod 555 "$B"
(cd "$B" && exec setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp ./rudo) & GESCHUETZT=$!
PIDS+=("$GESCHUETZT")
MELDUNG=$(warte_fenster 'Fehler')
pruefe "write-protected folder shows a message titled Fehler" test -n "$MELDUNG"
pruefe "no main window from the write-protected folder" test -z "$(xdotool search --onlyvisible --name '^RUDO - ' 2>/dev/null)"
[ -n "$MELDUNG" ] && taste "$MELDUNG" Return
pruefe "write-protected start ends after the message" warte_ende "$GESCHUETZT"
pruefe "nothing written in the write-protected folder" test "$(ls "$B" | sort | tr '\n' ' ')" = "Punkt.Dat RUDO.Dat Tür1.Dat Tür2.Dat rudo "

# A folder the user may write, holding a write-test file of another user that
# the user may not write: the write test fails, the file stays.
D=$(ordner fremdertest)
chown -R 65534:65534 "$D"
printf 'Schreibtest\r\n' > "$D/Schreibtest.tmp"
chmod 444 "$D/Schreibtest.tmp"
(cd "$D" && exec setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp ./rudo) & FREMD=$!
PIDS+=("$FREMD")
MELDUNG=$(warte_fenster 'Fehler')
pruefe "another user's Schreibtest.tmp shows a message titled Fehler" test -n "$MELDUNG"
pruefe "no main window beside another user's Schreibtest.tmp" test -z "$(xdotool search --onlyvisible --name '^RUDO - ' 2>/dev/null)"
[ -n "$MELDUNG" ] && taste "$MELDUNG" Return
pruefe "that start ends after the message" warte_ende "$FREMD"
pruefe "another user's Schreibtest.tmp stays as it was" test "$(stat -c '%u %a %s' "$D/Schreibtest.tmp")" = "0 444 13"

# No sprites: the message for the robot, then the editor; cancelling ends the
# program before any window shows.
C=$(ordner ohnebilder ohne)
(cd "$C" && exec ./rudo) & OHNE=$!; PIDS+=("$OHNE")
MELDUNG=$(warte_fenster 'Fehler')
pruefe "missing RUDO.Dat shows a message" test -n "$MELDUNG"
[ -n "$MELDUNG" ] && taste "$MELDUNG" Return
EDITOR=$(warte_fenster 'Das soll RUDO sein')
pruefe "then the sprite editor opens" test -n "$EDITOR"
[ -n "$EDITOR" ] && taste "$EDITOR" Escape
pruefe "cancelling the editor ends the program" warte_ende "$OHNE"
pruefe "no sprite written after the cancel" test ! -e "$C/RUDO.Dat"

exit $FEHLER
