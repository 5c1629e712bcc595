#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmark (not a test) of the browser page, printed side by side with the
# desktop program: the page's weight, its time to the room drawn against a
# blank canvas page, and a run of 1000 executed lines at speed 100 (pace, and
# CPU per executed line in the browser and in the desktop program under Xvfb).
# Builds nothing: run scripts/web.sh and scripts/setup.sh first.
# Usage: scripts/web_bench.sh [path/to/rudo]
set -uo pipefail
HIER=$(cd "$(dirname "$0")/.." && pwd)
BIN=$(readlink -f "${1:-$HIER/build/src/ui/rudo}")

echo "== the page (headless Chromium) =="
SEITE=$(node "$HIER/bench/web/seite_bench.mjs") || { echo "the page's benchmark failed"; exit 1; }
printf '%s\n' "$SEITE" | sed '$d'
SEITE_US=$(printf '%s\n' "$SEITE" | tail -n 1)

echo "== the desktop program (Xvfb) =="
[ -x "$BIN" ] || { echo "no desktop program at $BIN"; exit 1; }
. "$HIER/tests/e2e/hilfen.sh"
starte_xvfb
A="$ARBEIT/rudo"
mkdir -p "$A" && cp "$BIN" "$A/rudo" && cp "$HIER"/data/*.Dat "$A/"
{
  printf ':VARIABLEN\r\n:START\r\n'
  for i in $(seq 1000); do printf 'linksdrehen\r\n'; done
} > "$A/LastProgramm.Dat"
printf '\r\n\r\n100\r\n' > "$A/Last.Dat"
(cd "$A" && exec ./rudo) & RUDO=$!
PANEL=$(warte_fenster 'Bedienungsschaltfläche') || { echo "the panel did not open"; exit 1; }
xdotool windowraise "$PANEL"; sleep 0.5
innen "$PANEL"
cpu() { awk '{ print $14 + $15 }' "/proc/$RUDO/stat"; }
xdotool mousemove $((X + 188)) $((Y + 72))
C0=$(cpu); START=$(date +%s.%N)
xdotool click 1
for i in $(seq 4000); do
  xdotool search --onlyvisible --name '^Hinweis$' >/dev/null 2>&1 && break
  sleep 0.005
done
ENDE=$(date +%s.%N); C1=$(cpu)
xdotool search --onlyvisible --name '^Hinweis$' >/dev/null 2>&1 || { echo "no end-of-program message"; exit 1; }
HZ=$(getconf CLK_TCK)
awk -v a="$START" -v e="$ENDE" -v c0="$C0" -v c1="$C1" -v hz="$HZ" -v seite="$SEITE_US" 'BEGIN {
  t = e - a; us = (c1 - c0) / hz / 1000 * 1e6
  printf "1000 lines at speed 100: %.3f s, ideal 10 s, ratio %.4f\n", t, t / 10.0
  printf "CPU per executed line: page %d us (all browser processes), desktop %d us (the rudo process)\n", seite, us }'
# The program saves its last state when it is ended: let it finish first.
kill "$RUDO" 2>/dev/null; wait "$RUDO" 2>/dev/null; RUDO=""
