#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program, as on a school machine: `cmake --install` into a
# fresh prefix, then two users at once on one display (root, and uid 65534
# as a pupil), each with a home of their own. Both main windows come up, each
# types a program of their own and ends through "Ende"; each home then holds
# that user's own last state in ~/.local/share/rudo (made 0700, the default
# sprites copied in), and nothing was written under the prefix. A second copy
# of the same user gets the single-instance message; `rudo DATEI.raum` and
# `rudo DATEI.programm` (a double click in the file manager) load the file,
# and a file that is not there brings the load's message; a folder of the
# user's that cannot be written fails the write test.
# $1: the build tree's rudo (unused), $2: the build folder.
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
BAU=$(readlink -f "$2")
PREFIX="$ARBEIT/prefix"
# umask 022: the pupil must be able to enter what root installs.
if ! (umask 022 && cmake --install "$BAU" --prefix "$PREFIX") >"$ARBEIT/install.log" 2>&1; then
  cat "$ARBEIT/install.log"; echo "FAIL - cmake --install"; exit 1
fi
pruefe "cmake --install puts rudo in bin" test -x "$PREFIX/bin/rudo"
pruefe "and the default sprites in share/rudo" test -f "$PREFIX/share/rudo/RUDO.Dat"
# Everything under the prefix with its size and time, to compare at the end.
stand() { find "$PREFIX" -printf '%p %s %T@ %m\n' | sort; }
stand >"$ARBEIT/prefix.vorher"

HEIM_A="$ARBEIT/heim-lehrer"   # root
HEIM_B="$ARBEIT/heim-schueler" # uid 65534
mkdir -p "$HEIM_A" "$HEIM_B"
chown 65534:65534 "$HEIM_B"
ORDNER_A="$HEIM_A/.local/share/rudo"
ORDNER_B="$HEIM_B/.local/share/rudo"

# starte_als a|b [argument]: the installed rudo as that user, from / (so no
# working folder is written either); sets PID.
starte_als() {
  local wer=$1; shift
  if [ "$wer" = a ]; then
    (cd / && exec env -u XDG_DATA_HOME HOME="$HEIM_A" "$PREFIX/bin/rudo" "$@") &
  else
    (cd / && exec setpriv --reuid=65534 --regid=65534 --clear-groups \
       env -u XDG_DATA_HOME HOME="$HEIM_B" "$PREFIX/bin/rudo" "$@") &
  fi
  PID=$!; PIDS+=("$PID")
}
# fenster_von <pid> <title regex>: that process's visible window; waits 20 s.
fenster_von() {
  local i id
  for i in $(seq 400); do
    id=$(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}
# tippe <program window> <text...>: one line per argument, into the text.
tippe() {
  local fenster=$1 X Y WIDTH HEIGHT SCREEN WINDOW zeile
  shift
  xdotool windowraise "$fenster"; sleep 0.2
  xdotool windowfocus --sync "$fenster" 2>/dev/null; sleep 0.2
  innen "$fenster"
  xdotool mousemove $((X + 100)) $((Y + 100)) click 1
  for zeile in "$@"; do xdotool type --delay 20 "$zeile"; xdotool key Return; done
  sleep 0.3
}
programm_text() { tr -d '\r' <"$1" 2>/dev/null | tr '\n' '|'; }

starte_xvfb

# Both users at once.
starte_als a; PID_A=$PID
starte_als b; PID_B=$PID
HAUPT_A=$(fenster_von "$PID_A" 'RUDO - "Neu"')
HAUPT_B=$(fenster_von "$PID_B" 'RUDO - "Neu"')
PROG_A=$(fenster_von "$PID_A" 'Editor - "Neu"')
PROG_B=$(fenster_von "$PID_B" 'Editor - "Neu"')
pruefe "root's main window comes up" test -n "$HAUPT_A"
pruefe "the pupil's main window comes up beside it" test -n "$HAUPT_B"
pruefe "both program windows come up" test -n "$PROG_A" -a -n "$PROG_B"
pruefe "root's folder is made, mode 700" test "$(stat -c %a "$ORDNER_A" 2>/dev/null)" = 700
pruefe "the pupil's folder is made, mode 700, owned by the pupil" \
  test "$(stat -c '%a %u' "$ORDNER_B" 2>/dev/null)" = "700 65534"
pruefe "the pupil's ~/.local is the pupil's" test "$(stat -c '%a %u' "$HEIM_B/.local" 2>/dev/null)" = "700 65534"
for f in RUDO.Dat Punkt.Dat Tür1.Dat Tür2.Dat; do
  pruefe "the pupil got the default $f" cmp -s "$PREFIX/share/rudo/$f" "$ORDNER_B/$f"
done
bild zwei-benutzer

# A second copy of the pupil: the message, then it ends; the first runs on.
starte_als b; ZWEITER=$PID
MELDUNG=$(fenster_von "$ZWEITER" 'Fehler')
pruefe "the pupil's second copy shows a message titled Fehler" test -n "$MELDUNG"
pruefe "and shows no main window" test -z "$(xdotool search --all --onlyvisible --pid "$ZWEITER" --name '^RUDO - ' 2>/dev/null)"
if [ -n "$MELDUNG" ]; then
  bild zweite-kopie
  xdotool windowfocus --sync "$MELDUNG" 2>/dev/null; xdotool key --clearmodifiers Return
fi
pruefe "the second copy ends after the message" warte_ende "$ZWEITER"
pruefe "the pupil's first copy runs on" kill -0 "$PID_B"

# Each types a program of their own and ends through "Ende".
if [ -n "$PROG_A" ] && [ -n "$PROG_B" ]; then
  xdotool windowmove "$PROG_A" 0 380
  xdotool windowmove "$PROG_B" 520 380
  sleep 0.3
  tippe "$PROG_A" ':VARIABLEN' ':START' 'vor' 'linksdrehen'
  tippe "$PROG_B" ':VARIABLEN' ':START' 'rechtsdrehen'
fi
bild getippt
[ -n "$HAUPT_A" ] && beende "$HAUPT_A" "$PID_A"
pruefe "Ende ends root's copy" warte_ende "$PID_A"
pruefe "the pupil's copy runs on after root's ended" kill -0 "$PID_B"
[ -n "$HAUPT_B" ] && beende "$HAUPT_B" "$PID_B"
pruefe "Ende ends the pupil's copy" warte_ende "$PID_B"

pruefe "root's LastProgramm.Dat holds root's program" \
  test "$(programm_text "$ORDNER_A/LastProgramm.Dat")" = ":VARIABLEN|:START|vor|linksdrehen||"
pruefe "the pupil's LastProgramm.Dat holds the pupil's program" \
  test "$(programm_text "$ORDNER_B/LastProgramm.Dat")" = ":VARIABLEN|:START|rechtsdrehen||"
for f in LastRaum.Dat Last.Dat Form.Dat; do
  pruefe "root's folder holds $f" test -s "$ORDNER_A/$f"
  pruefe "the pupil's folder holds the pupil's own $f" test "$(stat -c %u "$ORDNER_B/$f" 2>/dev/null)" = 65534
done
pruefe "no write test left in either folder" test ! -e "$ORDNER_A/Schreibtest.tmp" -a ! -e "$ORDNER_B/Schreibtest.tmp"
pruefe "nothing else in the homes" \
  test "$(cd "$ARBEIT" && find heim-lehrer heim-schueler -mindepth 1 -maxdepth 3 | sort | tr '\n' ' ')" = \
       "heim-lehrer/.local heim-lehrer/.local/share heim-lehrer/.local/share/rudo heim-schueler/.local heim-schueler/.local/share heim-schueler/.local/share/rudo "

# A double click on a room and on a program of the installed examples.
RAUM="$PREFIX/share/rudo/examples/beispiel.raum"
starte_als b "$RAUM"; MIT_RAUM=$PID
HAUPT=$(fenster_von "$MIT_RAUM" "RUDO - \"$RAUM\"")
pruefe "rudo DATEI.raum names the room in the title" test -n "$HAUPT"
bild mit-raum
[ -n "$HAUPT" ] && beende "$HAUPT" "$MIT_RAUM"
pruefe "and ends through Ende" warte_ende "$MIT_RAUM"
pruefe "the room loaded is the last room now" cmp -s "$RAUM" "$ORDNER_B/LastRaum.Dat"
pruefe "Last.Dat names the room" test "$(head -1 "$ORDNER_B/Last.Dat" | tr -d '\r')" = "$RAUM"
pruefe "and the pupil's program came back with it" \
  test "$(programm_text "$ORDNER_B/LastProgramm.Dat")" = ":VARIABLEN|:START|rechtsdrehen||"
PROGRAMM="$PREFIX/share/rudo/examples/programme/ziel.programm"
starte_als b "$PROGRAMM"; MIT_PROGRAMM=$PID
PROG=$(fenster_von "$MIT_PROGRAMM" "Editor - \"$PROGRAMM\"")
pruefe "rudo DATEI.programm names the program in the program window's title" test -n "$PROG"
HAUPT=$(fenster_von "$MIT_PROGRAMM" 'RUDO - .*')
pruefe "and the room stays the last one" test "$(xdotool getwindowname "$HAUPT" 2>/dev/null)" = "RUDO - \"$RAUM\""
[ -n "$HAUPT" ] && beende "$HAUPT" "$MIT_PROGRAMM"
pruefe "and ends through Ende" warte_ende "$MIT_PROGRAMM"
pruefe "the program loaded is the last program now" cmp -s "$PROGRAMM" "$ORDNER_B/LastProgramm.Dat"

# A file that is not there: the load's message, and the last room stays.
starte_als b "$ARBEIT/gibt-es-nicht.raum"; OHNE=$PID
MELDUNG=$(fenster_von "$OHNE" 'Fehler')
pruefe "a missing file named on the command line brings a message titled Fehler" test -n "$MELDUNG"
if [ -n "$MELDUNG" ]; then
  xdotool windowfocus --sync "$MELDUNG" 2>/dev/null; xdotool key --clearmodifiers Return
fi
HAUPT=$(fenster_von "$OHNE" 'RUDO - .*')
pruefe "and the title still names the last room" test "$(xdotool getwindowname "$HAUPT" 2>/dev/null)" = "RUDO - \"$RAUM\""
[ -n "$HAUPT" ] && beende "$HAUPT" "$OHNE"
pruefe "and ends through Ende" warte_ende "$OHNE"
pruefe "the last room is still the one loaded before" cmp -s "$RAUM" "$ORDNER_B/LastRaum.Dat"

# The write test is made in the user's folder: one the pupil cannot write
# brings its message, and no window.
chmod 500 "$ORDNER_B"
starte_als b; GESPERRT=$PID
MELDUNG=$(fenster_von "$GESPERRT" 'Fehler')
pruefe "a folder the pupil cannot write brings a message titled Fehler" test -n "$MELDUNG"
pruefe "and no main window" test -z "$(xdotool search --all --onlyvisible --pid "$GESPERRT" --name '^RUDO - ' 2>/dev/null)"
if [ -n "$MELDUNG" ]; then
  bild schreibschutz
  xdotool windowfocus --sync "$MELDUNG" 2>/dev/null; xdotool key --clearmodifiers Return
fi
pruefe "and ends after it" warte_ende "$GESPERRT"
chmod 700 "$ORDNER_B"

stand >"$ARBEIT/prefix.nachher"
pruefe "nothing was written under the prefix" cmp -s "$ARBEIT/prefix.vorher" "$ARBEIT/prefix.nachher"
exit $FEHLER
