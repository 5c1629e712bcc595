# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts and scripts/lauf_bench.sh; sourced, not run.
# Needs Xvfb, openbox, xdotool, xdpyinfo, xwininfo, xprop (x11-utils) and,
# for pictures, import.

FEHLER=0
# A work folder, the programs started (RUDO, or more in PIDS) and the X server
# all go when the script ends, however it ends.
ARBEIT=$(mktemp -d)
chmod 755 "$ARBEIT"
PIDS=()
RUDO=""
aufraeumen() {
  local p
  for p in "${PIDS[@]}" ${RUDO:+"$RUDO"}; do kill "$p" 2>/dev/null; done
  [ -n "${XVFB:-}" ] && kill "$XVFB" 2>/dev/null
  chmod -R u+w "$ARBEIT" 2>/dev/null
  rm -rf "$ARBEIT"
}
trap aufraeumen EXIT
# pruefe <text> <command...>: one "ok"/"FAIL" line; a failure sets FEHLER.
pruefe() {
  local text=$1; shift
  if "$@"; then echo "ok   - $text"; else echo "FAIL - $text"; FEHLER=1; fi
}

# The id of the visible window whose title matches $1 exactly (a regular
# expression); waits up to 20 s (a loaded 2-core machine is slow to start Qt).
warte_fenster() {
  local i id
  for i in $(seq 400); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# Waits up to 20 s for process $1 to end.
warte_ende() {
  local i
  for i in $(seq 200); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

# Opens the menu whose title lies `dx` pixels right of window $1's left edge
# with a click on its title and,
# once the menu shows, presses the keys given: "Up Return" picks the last
# item. Waiting for the menu keeps a slow machine from losing the keys; a
# click that opened no menu in 4 s (the window raised late, another one
# still above it) is given again, up to three times.
menue() {
  local fenster=$1 dx=$2 vorher i versuch X Y WIDTH HEIGHT SCREEN WINDOW
  shift 2
  for versuch in 1 2 3; do
    xdotool windowraise "$fenster"; sleep 0.2
    vorher=$(xdotool search --onlyvisible --class rudo 2>/dev/null | wc -l)
    innen "$fenster"
    xdotool mousemove $((X + dx)) $((Y + 10)) click 1
    for i in $(seq 80); do
      [ "$(xdotool search --onlyvisible --class rudo 2>/dev/null | wc -l)" -gt "$vorher" ] && break 2
      sleep 0.05
    done
  done
  sleep 0.2
  xdotool key "$@"; sleep 0.3
}

# "Ende" from the menu Umgebung of window $1, until process $2 ends: on a
# loaded machine a menu may open after its keys were pressed and lose them,
# so the whole pick is made again after 5 s without an end, up to three
# times. warte_ende afterwards still tells whether the program ended.
beende() {
  local versuch i
  for versuch in 1 2 3; do
    menue "$1" 30 Up Return
    for i in $(seq 50); do kill -0 "$2" 2>/dev/null || return 0; sleep 0.1; done
  done
}

# A screenshot named $1 into $RUDO_BILDER, when that is set.
bild() { [ -n "${RUDO_BILDER:-}" ] && import -window root "$RUDO_BILDER/$1.png"; return 0; }

# Starts an X server of its own on a free display (so parallel runs never
# meet) and sets DISPLAY and XVFB, with the window manager openbox on it, as
# on every desktop. Options: a screen size (default 1024x768) and
# --ohne-fensterverwalter for a bare X server. The window manager and the
# server go when the script ends.
# -noreset: by default the server resets when its last client goes, and a
# program started in that moment cannot connect.
starte_xvfb() {
  local nummer i groesse=1024x768 verwalter=1
  for i in "$@"; do
    case "$i" in --ohne-fensterverwalter) verwalter=0;; *) groesse=$i;; esac
  done
  nummer=$(mktemp)
  Xvfb -displayfd 3 -ac -noreset -screen 0 "${groesse}x24" 3>"$nummer" >/dev/null 2>&1 &
  XVFB=$!
  for i in $(seq 100); do [ -s "$nummer" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -1 "$nummer")"
  rm -f "$nummer"
  for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  export QT_QPA_PLATFORM=xcb
  if [ "$verwalter" = 1 ]; then
    # Its own empty configuration folder: the user's menus and themes stay out.
    mkdir -p "$ARBEIT/.openbox"
    XDG_CONFIG_HOME="$ARBEIT/.openbox" openbox --sm-disable >/dev/null 2>&1 &
    PIDS+=($!)
    # Ready once it names its check window on the root window.
    for i in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.05
    done
  fi
}

# innen <window>: X, Y, WIDTH and HEIGHT of the window itself, without the
# window manager's frame, on the screen (xdotool's position is off by the
# frame under a window manager); all 0 when there is no such window.
innen() {
  X=0 Y=0 WIDTH=0 HEIGHT=0
  eval "$(xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {print "X=" $NF}
    /Absolute upper-left Y/ {print "Y=" $NF} /^  Width/ {print "WIDTH=" $NF}
    /^  Height/ {print "HEIGHT=" $NF}')"
}

# rahmen <window>: "x y width height" of the outer frame, title bar included:
# the window grown by the frame extents the window manager put on it (none
# without a window manager).
rahmen() {
  local X Y WIDTH HEIGHT l=0 r=0 o=0 u=0 raender
  innen "$1"
  raender=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  [ -n "$raender" ] && IFS=, read -r l r o u <<<"$raender"
  echo "$((X - l)) $((Y - o)) $((WIDTH + l + r)) $((HEIGHT + o + u))"
}

# starte: ./rudo in the folder $A (arguments passed on); waits for its three
# windows and sets RUDO, HAUPT, PROG and PANEL.
starte() {
  (cd "$A" && exec ./rudo "$@") & RUDO=$!
  HAUPT=$(warte_fenster 'RUDO - .*') && PROG=$(warte_fenster 'Editor - .*') &&
    PANEL=$(warte_fenster 'Bedienungsschaltfläche')
}

# ende: "Umgebung" > "Ende", then waits for the program to end.
ende() {
  beende "$HAUPT" "$RUDO"
  warte_ende "$RUDO"
}
