#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The message box of a refused step covers neither RUDO's cell nor, where
# the screen has room beside the main window, the main window: on 1024 x 768
# and 1280 x 1024, under openbox and without a window manager, with the main
# window where the first start puts it and in the middle of the screen.
# Screenshots go to $RUDO_BILDER when it is set.
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
BIN=$(readlink -f "$1")
DATEN=$(cd "$(dirname "$0")/../../data" && pwd)
export XDG_CONFIG_HOME="$ARBEIT/einstellungen"

# The default room, RUDO on (x, y) facing the edge in direction r; the
# goal elsewhere.
raum() {  # raum <file> <x> <y> <r>
  local i
  {
    for i in $(seq 0 399); do printf '\r\n'; done
    for i in $(seq 760); do printf '0\r\n'; done
    printf '1\r\n0\r\n0\r\n 9\r\n 9\r\n 0\r\n\r\n %s\r\n %s\r\n %s\r\n' "$4" "$2" "$3"
  } >"$1"
}
schirm() {
  [ -n "${XVFB:-}" ] && kill "$XVFB" 2>/dev/null && sleep 0.3
  starte_xvfb "$@"
}
treffen() {  # treffen x1 y1 w1 h1 x2 y2 w2 h2: the two rectangles meet
  [ $(($1 + $3)) -gt "$5" ] && [ $(($5 + $7)) -gt "$1" ] && [ $(($2 + $4)) -gt "$6" ] && [ $(($6 + $8)) -gt "$2" ]
}

# fall <screen> <wm: mit|ohne> <place: erst|mitte> <RUDO x> <RUDO y> <direction>
fall() {
  local groesse=$1 wm=$2 ort=$3 rx=$4 ry=$5 name="$1-$2-$3-$4-$5"
  if [ "$wm" = mit ]; then schirm "$groesse"; else schirm "$groesse" --ohne-fensterverwalter; fi
  local A="$ARBEIT/$name"
  mkdir -p "$A" && cp "$BIN" "$A/rudo" && cp "$DATEN"/*.Dat "$A/"
  raum "$A/LastRaum.Dat" "$rx" "$ry" "$6"
  printf '\r\n\r\n100\r\n' >"$A/Last.Dat"
  printf ':VARIABLEN\r\n:START\r\nvor\r\n' >"$A/LastProgramm.Dat"
  (cd "$A" && exec ./rudo) & RUDO=$!
  HAUPT=$(warte_fenster 'RUDO - .*'); PANEL=$(warte_fenster 'Bedienungsschaltfläche')
  sleep 0.5
  local SW=${groesse%x*} SH=${groesse#*x}
  if [ "$ort" = mitte ]; then
    read -r _ _ w h <<<"$(rahmen "$HAUPT")"
    xdotool windowmove "$HAUPT" $(((SW - w) / 2)) $(((SH - h) / 2)); sleep 0.5
  fi
  innen "$PANEL"
  xdotool mousemove $((X + 136 + 50)) $((Y + 64 + 8)) click 1
  MELDUNG=$(warte_fenster 'Fehler')
  pruefe "$name: the refused step shows its box" test -n "$MELDUNG"
  if [ -n "$MELDUNG" ]; then
    sleep 0.3
    bild "meldungsort-$name"
    read -r mx my mw mh <<<"$(rahmen "$MELDUNG")"
    read -r hx hy hw hh <<<"$(rahmen "$HAUPT")"
    innen "$HAUPT"
    # The room fills the window's inner area below the menu bar.
    local menue=$((HEIGHT - 476))
    local zx=$((X + 24 * rx)) zy=$((Y + menue + 24 * ry))
    pruefe "$name: the box ($mx $my $mw $mh) leaves RUDO's cell ($zx $zy) free" \
      eval '! treffen $mx $my $mw $mh $zx $zy 20 20'
    pruefe "$name: the box lies on the screen" \
      test "$mx" -ge 0 -a "$my" -ge 0 -a $((mx + mw)) -le "$SW" -a $((my + mh)) -le "$SH"
    if [ "$hx" -ge "$mw" ] || [ $((SW - hx - hw)) -ge "$mw" ]; then
      pruefe "$name: with room beside the main window the box leaves it free" \
        eval '! treffen $mx $my $mw $mh $hx $hy $hw $hh'
    fi
    xdotool windowfocus --sync "$MELDUNG" 2>/dev/null; xdotool key --clearmodifiers Return; sleep 0.3
  fi
  kill "$RUDO" 2>/dev/null; warte_ende "$RUDO"; RUDO=""
}

fall 1024x768 mit erst 0 19 4
fall 1024x768 mit mitte 0 19 4
fall 1024x768 mit mitte 19 0 1
fall 1280x1024 mit erst 0 19 4
fall 1280x1024 mit mitte 0 0 1
fall 1024x768 ohne erst 0 19 4
fall 1280x1024 ohne mitte 19 19 2
exit $FEHLER
