#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Window places under the window manager openbox, and without one. Form.Dat
# holds the outer frames, title bars included: five starts and exits that
# change nothing leave it byte for byte as it was, in edit mode too, and the
# windows stand where it says. A palette in the top-left corner keeps its
# title bar on the screen. A first start without Form.Dat puts the main
# window, the program window and the panel side by side, none covering
# another and all on the screen; the palette then opens at the panel's place.
# Screenshots go to $RUDO_BILDER when it is set.
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
BIN=$(readlink -f "$1")
DATEN=$(cd "$(dirname "$0")/../../data" && pwd)
A="$ARBEIT/rudo"
mkdir -p "$A" && cp "$BIN" "$A/rudo" && cp "$DATEN"/*.Dat "$A/"

# A new X server for each part; the one before goes first.
schirm() {
  [ -n "${XVFB:-}" ] && kill "$XVFB" 2>/dev/null && sleep 0.3
  starte_xvfb "$@"
}
editirmodus() {  # "Umgebung" > "Editirmodus"
  menue "$HAUPT" 30 Down Return
  PALETTE=$(warte_fenster 'Bedienungsschaltfäche')
}
form() { printf ' %s\r\n' "$@"; }
ecke() { rahmen "$1" | cut -d' ' -f1,2; }
# Waits up to 5 s for the frame of window $1 to begin with "$2" ("x y" or
# "x y width height").
warte_rahmen() {
  local i
  for i in $(seq 50); do
    case "$(rahmen "$1") " in "$2 "*) return 0;; esac
    sleep 0.1
  done
  echo "     window $1's frame: $(rahmen "$1"), not $2"
  return 1
}
# Waits until the program has placed its windows: the main window's frame
# the same in two readings, the first a second after the windows showed.
warte_ruhe() {
  local vorher="" jetzt i
  sleep 1
  for i in $(seq 20); do
    jetzt=$(rahmen "$HAUPT")
    [ "$jetzt" = "$vorher" ] && return 0
    vorher=$jetzt; sleep 0.3
  done
}
# True when the rectangles "x y w h" $1 and $2 share no pixel.
getrennt() { ! ueberlappen "$@"; }
ueberlappen() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"; read -r bx by bw bh <<<"$2"
  [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] &&
    [ "$ay" -lt $((by + bh)) ] && [ "$by" -lt $((ay + ah)) ]
}
# True when the rectangle "x y w h" $1 lies on a screen of $2 x $3 pixels.
auf_dem_schirm() {
  local x y w h
  read -r x y w h <<<"$1"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$2" ] && [ $((y + h)) -le "$3" ]
}

# Five rounds of start and "Ende", and five in edit mode, with a window
# manager and without one: Form.Dat stays as it was.
PLAETZE=(1500 1500 9000 1500 6000 4500 0 3000 12000 4500 6000)
for art in with without; do
  if [ $art = with ]; then schirm 1280x1024; else schirm 1280x1024 --ohne-fensterverwalter; fi
  form "${PLAETZE[@]}" > "$ARBEIT/form"
  cp "$ARBEIT/form" "$A/Form.Dat"
  geaendert=""
  for runde in 1 2 3 4 5; do
    starte
    warte_rahmen "$PROG" "600 100 400 300" >/dev/null
    if [ "$runde" = 1 ]; then
      pruefe "$art window manager: main window's frame at 100 100" warte_rahmen "$HAUPT" "100 100"
      pruefe "$art window manager: program window's frame at 600 100, 400 x 300" \
        warte_rahmen "$PROG" "600 100 400 300"
      pruefe "$art window manager: panel's frame at 200 800" warte_rahmen "$PANEL" "200 800"
      bild "orte-$art"
    fi
    ende
    cmp -s "$ARBEIT/form" "$A/Form.Dat" || { geaendert="$geaendert $runde"; cp "$ARBEIT/form" "$A/Form.Dat"; }
  done
  pruefe "$art window manager: five starts and exits leave Form.Dat as it was (changed in:${geaendert:- none})" \
    test -z "$geaendert"

  geaendert=""
  for runde in 1 2 3 4 5; do
    starte
    warte_rahmen "$PROG" "600 100 400 300" >/dev/null
    editirmodus
    if [ "$runde" = 1 ]; then
      pruefe "$art window manager: palette's frame at 300 400" warte_rahmen "$PALETTE" "300 400"
      # Off and on again: windows shown a second time, framed anew.
      menue "$HAUPT" 30 Down Return
      PANEL=$(warte_fenster 'Bedienungsschaltfläche')
      pruefe "$art window manager: the panel comes back to 200 800" warte_rahmen "$PANEL" "200 800"
      editirmodus
      pruefe "$art window manager: the palette comes back to 300 400" warte_rahmen "$PALETTE" "300 400"
    else
      warte_rahmen "$PALETTE" "300 400" >/dev/null
    fi
    ende
    cmp -s "$ARBEIT/form" "$A/Form.Dat" || { geaendert="$geaendert $runde"; cp "$ARBEIT/form" "$A/Form.Dat"; }
  done
  pruefe "$art window manager: five rounds in edit mode leave Form.Dat as it was (changed in:${geaendert:- none})" \
    test -z "$geaendert"
done

# The main window and the palette in the top-left corner: both title bars on the screen.
schirm 1024x768
form 0 0 9000 1500 6000 4500 0 3000 6000 0 0 > "$A/Form.Dat"
cp "$A/Form.Dat" "$ARBEIT/form"
starte
pruefe "main window's frame in the top-left corner" warte_rahmen "$HAUPT" "0 0"
editirmodus
pruefe "palette's frame in the top-left corner" warte_rahmen "$PALETTE" "0 0"
X=0; Y=0; innen "$PALETTE"
pruefe "the palette's title bar is on the screen (the window itself at $X $Y, below it)" test "$Y" -gt 0
innen "$HAUPT"
pruefe "the main window's title bar is on the screen (the window itself at $X $Y, below it)" test "$Y" -gt 0
bild palette-oben-links
ende
pruefe "Form.Dat keeps the top-left corner" cmp -s "$ARBEIT/form" "$A/Form.Dat"

# First starts: side by side, on the screen, the palette at the panel's place.
for groesse in 1280x1024 1024x768; do
  schirm "$groesse"
  B=${groesse%x*}; H=${groesse#*x}
  rm -f "$A/Form.Dat" "$A/Last.Dat" "$A/LastRaum.Dat" "$A/LastProgramm.Dat"
  starte
  warte_ruhe
  RH=$(rahmen "$HAUPT"); RP=$(rahmen "$PROG"); RB=$(rahmen "$PANEL")
  echo "     $groesse: main window $RH, program window $RP, panel $RB"
  bild "erster-start-$groesse"
  pruefe "$groesse: main window and program window apart" getrennt "$RH" "$RP"
  pruefe "$groesse: main window and panel apart" getrennt "$RH" "$RB"
  pruefe "$groesse: program window and panel apart" getrennt "$RP" "$RB"
  for r in "$RH" "$RP" "$RB"; do
    pruefe "$groesse: frame $r on the screen" auf_dem_schirm "$r" "$B" "$H"
  done
  read -r hx hy _ _ <<<"$RH"; read -r px py _ _ <<<"$RP"
  pruefe "$groesse: the program window right of the main window, the same top" \
    test "$px" -gt "$hx" -a "$py" -eq "$hy"
  editirmodus
  pruefe "$groesse: the palette opens at the panel's place" warte_rahmen "$PALETTE" "$(echo "$RB" | cut -d' ' -f1,2)"
  bild "erster-start-palette-$groesse"
  menue "$HAUPT" 30 Down Return   # edit mode off again
  ende
  pruefe "$groesse: the first exit writes Form.Dat" test -s "$A/Form.Dat"
  # From now on Form.Dat rules: the next start shows the same places.
  starte
  pruefe "$groesse: the second start puts the main window back" warte_rahmen "$HAUPT" "$RH"
  pruefe "$groesse: and the program window" warte_rahmen "$PROG" "$RP"
  pruefe "$groesse: and the panel" warte_rahmen "$PANEL" "$RB"
  ende
done
exit $FEHLER
