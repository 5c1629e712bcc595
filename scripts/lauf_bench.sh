#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmark (not a test): a run of 1000 executed lines at speed 100 with the
# real executable under Xvfb. The timer ticks every 10 ms, so the ideal is
# 10 s from "Programmstart" to the end-of-program message (the 1001st tick);
# prints the measured time and its ratio to the ideal (goal: at most 1.05).
# KOMMENTAR=<bytes> puts a comment line of that many bytes before the 1000
# lines: the highlight of each line must not cost in proportion to the text.
# Usage: [KOMMENTAR=1000000] scripts/lauf_bench.sh [path/to/rudo]
set -uo pipefail
HIER=$(cd "$(dirname "$0")/.." && pwd)
. "$HIER/tests/e2e/hilfen.sh"
BIN=$(readlink -f "${1:-$HIER/build/src/ui/rudo}")

starte_xvfb

A="$ARBEIT/rudo"
mkdir -p "$A" && cp "$BIN" "$A/rudo" && cp "$HIER"/data/*.Dat "$A/"
# 1000 main-part lines that never reach the goal; speed 100 from Last.Dat.
{
  printf ':VARIABLEN\r\n:START\r\n'
  if [ "${KOMMENTAR:-0}" -gt 0 ]; then
    printf "'"; head -c "$KOMMENTAR" /dev/zero | tr '\0' 'a'; printf '\r\n'
  fi
  for i in $(seq 1000); do printf 'linksdrehen\r\n'; done
} > "$A/LastProgramm.Dat"
printf '\r\n\r\n100\r\n' > "$A/Last.Dat"

(cd "$A" && exec ./rudo) & RUDO=$!
PANEL=$(warte_fenster 'Bedienungsschaltfläche') || { echo "the panel did not open"; exit 1; }
xdotool windowraise "$PANEL"; sleep 0.5
innen "$PANEL"
# Command1 "Programmstart" at 136,64 (105 x 17).
xdotool mousemove $((X + 188)) $((Y + 72))
START=$(date +%s.%N)
xdotool click 1
for i in $(seq 4000); do
  xdotool search --onlyvisible --name '^Hinweis$' >/dev/null 2>&1 && break
  sleep 0.005
done
ENDE=$(date +%s.%N)
xdotool search --onlyvisible --name '^Hinweis$' >/dev/null 2>&1 || { echo "no end-of-program message"; exit 1; }
awk -v a="$START" -v e="$ENDE" 'BEGIN {
  t = e - a; printf "1000 lines at speed 100 (comment of '"${KOMMENTAR:-0}"' bytes): %.3f s, ideal 10 s, ratio %.4f\n", t, t / 10.0 }'
