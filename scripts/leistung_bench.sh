#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmark (not a test): what RUDO costs on a slow school machine, measured
# side by side under one Xvfb, with the build's real executable.
#  - A run of 1000 executed lines at speed 100 (a 10 ms tick each): the CPU
#    time of the program per executed line and of the X server over the run,
#    from /proc/PID/stat, and the wall time against the ideal 10 s; each
#    run and the medians of LAEUFE runs (default 3).
#  - Start-up, 7 times each, alternating with a bare Qt main window of the
#    same size with a menu bar (bench/fenster/leeres_fenster): the time from
#    exec to the mapped main window and the peak memory (VmHWM) 2 s later;
#    medians and their ratios. RUDO restores the 1000-line program; its
#    memory on a first start without any last state is printed besides, and
#    the time until all of its windows (main window, program window, panel)
#    are mapped and painted.
# Beside the run, the bare window repaints one cell per tick (--takt), its
# pixels sent to the X server the way RUDO sends them: the floor of a step on
# this machine, printed with the ratio to it. Beneath it, a process that only
# sleeps 10 ms and wakes up (bench/fenster/wecker): what a tick costs before
# any Qt code runs.
#  - The same run with the CPU of RUDO capped by the kernel to a share of one
#    core (DECKEL, default "10 5" per cent: a machine ten and twenty times
#    slower), and the bare window's ticks under the same caps; the pace of
#    each run and the medians, side by side. The cap is a cgroup CPU quota
#    (cgroup v1 cpu.cfs_quota_us, v2 cpu.max); without the right to make a
#    cgroup the capped runs are left out.
# Goals: pace <= 1.02 at full CPU and at 10 % (every run), median <= 1.02 at
# 5 %; memory and start-up <= 1.15 x the bare window. On a busy machine the
# CPU and start-up figures vary by a fifth from run to run: compare several
# runs, not one.
# Usage: scripts/leistung_bench.sh [build folder, default build]; RUDO_BIN
# names another rudo to measure against the same yardsticks.
set -uo pipefail
HIER=$(cd "$(dirname "$0")/.." && pwd)
. "$HIER/tests/e2e/hilfen.sh"
BAU=$(readlink -f "${1:-$HIER/build}")
BIN=${RUDO_BIN:-$BAU/src/ui/rudo}
LEER=$BAU/bench/fenster/leeres_fenster
UHR=$BAU/bench/fenster/fensteruhr
WECKER=$BAU/bench/fenster/wecker
for p in "$BIN" "$LEER" "$UHR" "$WECKER"; do [ -x "$p" ] || { echo "missing $p (build first)"; exit 1; }; done
TAKT=$(getconf CLK_TCK)

# utime + stime of a process in seconds.
cpu() { awk -v t="$TAKT" '{ sub(/^.*\) /, ""); printf "%.3f\n", ($12 + $13) / t }' "/proc/$1/stat"; }
# Waits until a process has used no CPU for half a second (at most 60 s).
ruhig() {
  local vorher="" jetzt
  for i in $(seq 120); do
    jetzt=$(cpu "$1"); [ "$jetzt" = "$vorher" ] && return 0
    vorher=$jetzt; sleep 0.5
  done
}
hwm() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }  # kB
median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# --- The CPU cap ----------------------------------------------------------------
# A cgroup of this benchmark's own; `deckeln P` sets its quota to P per cent
# of one core, `im_deckel CMD...` runs a command in it.
DECKEL_ORDNER=""; DECKEL_DATEI=""
if [ -w /sys/fs/cgroup/cpu ] && [ -e /sys/fs/cgroup/cpu/cpu.cfs_quota_us ]; then
  DECKEL_ORDNER=/sys/fs/cgroup/cpu/rudo_bench_$$
  mkdir "$DECKEL_ORDNER" 2>/dev/null && echo 100000 > "$DECKEL_ORDNER/cpu.cfs_period_us" \
    && DECKEL_DATEI=v1 || DECKEL_ORDNER=""
elif [ -e /sys/fs/cgroup/cgroup.controllers ] && [ -w /sys/fs/cgroup ]; then
  DECKEL_ORDNER=/sys/fs/cgroup/rudo_bench_$$
  { grep -qw cpu /sys/fs/cgroup/cgroup.subtree_control || echo +cpu > /sys/fs/cgroup/cgroup.subtree_control; } 2>/dev/null
  mkdir "$DECKEL_ORDNER" 2>/dev/null && [ -e "$DECKEL_ORDNER/cpu.max" ] && DECKEL_DATEI=v2 || DECKEL_ORDNER=""
fi
deckeln() {
  local quote=$(( $1 * 1000 ))  # per cent of a core, of a 100 ms period
  if [ "$DECKEL_DATEI" = v1 ]; then echo "$quote" > "$DECKEL_ORDNER/cpu.cfs_quota_us"
  else echo "$quote 100000" > "$DECKEL_ORDNER/cpu.max"; fi
}
im_deckel() { sh -c 'echo $$ > "$0/cgroup.procs" && exec "$@"' "$DECKEL_ORDNER" "$@"; }
deckel_weg() {
  [ -n "$DECKEL_ORDNER" ] || return 0
  for i in $(seq 50); do rmdir "$DECKEL_ORDNER" 2>/dev/null && return 0; sleep 0.1; done
}
trap 'aufraeumen; deckel_weg' EXIT

# A fresh folder with the executable, the sprites and a last state of 1000
# main-part lines that never reach the goal, at speed 100.
ordner() {
  local d="$ARBEIT/$1"
  mkdir -p "$d" && cp "$BIN" "$d/rudo" && cp "$LEER" "$d/leeres_fenster" && cp "$HIER"/data/*.Dat "$d/"
  {
    printf ':VARIABLEN\r\n:START\r\n'
    for i in $(seq 1000); do printf 'linksdrehen\r\n'; done
  } > "$d/LastProgramm.Dat"
  printf '\r\n\r\n100\r\n' > "$d/Last.Dat"
  echo "$d"
}

# Without a window manager: the clock sees the windows map as children of the
# root, and neither program waits for a frame.
starte_xvfb --ohne-fensterverwalter
export XDG_RUNTIME_DIR=$ARBEIT/laufzeit; mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# --- The timed run ------------------------------------------------------------
# One timed run in a fresh folder: its pace, CPU of the program and of the
# X server (seconds), one line into $ARBEIT/lauf$2.txt; the bare window's
# ticks into boden$2.txt. $2: the cap in per cent of a core, or empty.
lauf() {
  local A START ENDE C0 C1 X0 X1 ENDE_DATEI WARTER VOR=()
  A=$(ordner "lauf$1_$2")
  [ -n "$2" ] && VOR=(im_deckel)
  read -r RUDO _ < <(cd "$A" && "${VOR[@]}" "$UHR" 'RUDO - ' ./rudo) || { echo "the main window did not map"; exit 1; }
  PIDS+=("$RUDO")
  PANEL=$(warte_fenster 'Bedienungsschaltfläche') || { echo "the panel did not open"; exit 1; }
  xdotool windowraise "$PANEL"
  sleep 1
  ruhig "$RUDO"  # a capped start-up may still be restoring the program
  # The panel's place once the start-up has put it there (a capped one may
  # move it after it has first shown). Command1 "Programmstart" at 136,64
  # (105 x 17); the button under the mouse settles before the click.
  eval "$(xdotool getwindowgeometry --shell "$PANEL")"
  xdotool mousemove $((X + 188)) $((Y + 72))
  sleep 0.5
  ENDE_DATEI=$ARBEIT/ende$1
  "$UHR" 'Hinweis' > "$ENDE_DATEI" & WARTER=$!; PIDS+=("$WARTER")
  for i in $(seq 200); do grep -q bereit "$ENDE_DATEI" 2>/dev/null && break; sleep 0.01; done
  C0=$(cpu "$RUDO"); X0=$(cpu "$XVFB")
  START=$(date +%s.%N)
  xdotool click 1
  wait "$WARTER" || { echo "no end-of-program message"; exit 1; }
  C1=$(cpu "$RUDO"); X1=$(cpu "$XVFB")
  ENDE=$(tail -1 "$ENDE_DATEI")
  kill "$RUDO"; warte_ende "$RUDO"; RUDO=""
  awk -v a="$START" -v e="$ENDE" -v c0="$C0" -v c1="$C1" -v x0="$X0" -v x1="$X1" \
    'BEGIN { printf "%.4f %.3f %.3f\n", (e - a) / 10, c1 - c0, x1 - x0 }' >> "$ARBEIT/lauf$2.txt"
  # The floor beside it: the bare window repainting one cell per tick.
  (cd "$A" && "${VOR[@]}" ./leeres_fenster --takt 1000) >> "$ARBEIT/boden$2.txt" || { echo "the bare window did not tick"; exit 1; }
  [ -n "$2" ] && return 0
  "$WECKER" 1000 >> "$ARBEIT/wecker.txt" || { echo "the waking process failed"; exit 1; }
}
# The CPU of a run varies by a third from run to run (the clock of an idle
# core, the caches after each 10 ms pause): the median of several runs.
LAEUFE=${LAEUFE:-3}
: > "$ARBEIT/lauf.txt"; : > "$ARBEIT/boden.txt"; : > "$ARBEIT/wecker.txt"
for i in $(seq "$LAEUFE"); do lauf "$i" ""; done
awk '{ printf "  Lauf %d: Verhältnis %.4f, CPU %.3f ms je Zeile, X-Server %.2f s\n", NR, $1, $2, $3 }' "$ARBEIT/lauf.txt"
TEMPO=$(cut -d' ' -f1 "$ARBEIT/lauf.txt" | median); CPU=$(cut -d' ' -f2 "$ARBEIT/lauf.txt" | median)
XCPU=$(cut -d' ' -f3 "$ARBEIT/lauf.txt" | median); BODEN=$(median < "$ARBEIT/boden.txt")
WACH=$(median < "$ARBEIT/wecker.txt")
awk -v t="$TEMPO" -v c="$CPU" -v x="$XCPU" -v n="$LAEUFE" -v b="$BODEN" -v w="$WACH" 'BEGIN {
  printf "1000 Zeilen bei Geschwindigkeit 100 (Median aus %d): Verhältnis %.4f zum idealen 10 s (Ziel <= 1.02)\n", n, t
  printf "CPU des Programms je ausgeführter Zeile: %.3f ms, gesamt %.2f s\n", c, c
  printf "CPU des X-Servers im selben Zeitraum: %.2f s\n", x
  printf "Zum Vergleich: das leere Fenster, das je Takt nur eine Zelle zeichnet: %.3f ms CPU je Takt (Verhältnis %.2f)\n", b, c / b
  printf "  ein Prozess, der je Takt nur aufwacht: %.3f ms CPU je Takt\n", w }'

# --- Capped runs --------------------------------------------------------------
if [ -z "$DECKEL_ORDNER" ]; then
  echo "Gedeckelte Läufe ausgelassen: keine cgroup für den CPU-Deckel (als root, cgroup v1 oder v2)"
else
  for p in ${DECKEL:-10 5}; do
    deckeln "$p"
    : > "$ARBEIT/lauf$p.txt"; : > "$ARBEIT/boden$p.txt"
    for i in $(seq "$LAEUFE"); do lauf "$i" "$p"; done
    RT=$(cut -d' ' -f1 "$ARBEIT/lauf$p.txt" | median); BT=$(cut -d' ' -f2 "$ARBEIT/boden$p.txt" | median)
    awk -v p="$p" -v rt="$RT" -v bt="$BT" -v n="$LAEUFE" '
      FNR == 1 { datei++ }
      datei == 1 { r = r sprintf(" %.4f", $1) } datei == 2 { b = b sprintf(" %.4f", $2) }
      END {
        printf "Gedeckelt auf %d %% eines Kerns, Verhältnis zum idealen Takt (Median aus %d):\n", p, n
        printf "  RUDO %.4f (Läufe:%s), leeres Fenster %.4f (Läufe:%s), RUDO/leeres Fenster %.3f\n", rt, r, bt, b, rt / bt }' \
      "$ARBEIT/lauf$p.txt" "$ARBEIT/boden$p.txt"
  done
  deckeln 100
fi

# --- Start-up and memory, alternating ------------------------------------------
: > "$ARBEIT/rudo.txt"; : > "$ARBEIT/leer.txt"
# name folder program title windows: one start, its time to the mapped main
# window, its VmHWM, and its time until all its windows are mapped and painted.
starte() {
  local pid ms alle
  read -r pid ms alle < <(cd "$2" && "$UHR" --alle "$5" "$4" "./$3") || { echo "$3 did not map"; exit 1; }
  PIDS+=("$pid")
  sleep 2
  echo "$ms $(hwm "$pid") $alle" >> "$ARBEIT/$1.txt"
  kill "$pid"; warte_ende "$pid"
}
# A new user's first start besides: the sprites only, no last state.
frisch() { local d; d=$(ordner "$1"); rm -f "$d/LastProgramm.Dat" "$d/Last.Dat"; echo "$d"; }
: > "$ARBEIT/frisch.txt"
for i in $(seq 7); do
  if [ $((i % 2)) -eq 1 ]; then
    starte rudo "$(ordner "r$i")" rudo 'RUDO - ' 3; starte leer "$(ordner "l$i")" leeres_fenster 'Leeres Fenster' 1
  else
    starte leer "$(ordner "l$i")" leeres_fenster 'Leeres Fenster' 1; starte rudo "$(ordner "r$i")" rudo 'RUDO - ' 3
  fi
  starte frisch "$(frisch "f$i")" rudo 'RUDO - ' 3
done
RS=$(cut -d' ' -f1 "$ARBEIT/rudo.txt" | median); LS=$(cut -d' ' -f1 "$ARBEIT/leer.txt" | median)
RM=$(cut -d' ' -f2 "$ARBEIT/rudo.txt" | median); LM=$(cut -d' ' -f2 "$ARBEIT/leer.txt" | median)
FM=$(cut -d' ' -f2 "$ARBEIT/frisch.txt" | median)
RA=$(cut -d' ' -f3 "$ARBEIT/rudo.txt" | median); LA=$(cut -d' ' -f3 "$ARBEIT/leer.txt" | median)
awk -v rs="$RS" -v ls="$LS" -v rm="$RM" -v lm="$LM" -v fm="$FM" -v ra="$RA" -v la="$LA" 'BEGIN {
  printf "Start bis zum Hauptfenster (Median aus 7): %.1f ms, leeres Fenster %.1f ms, Verhältnis %.3f (Ziel <= 1.15)\n", rs, ls, rs / ls
  printf "  bis alle Fenster gezeigt und gezeichnet sind: RUDO (3 Fenster) %.1f ms, leeres Fenster %.1f ms\n", ra, la
  printf "Spitzenspeicher nach dem Start (VmHWM, Median): %.1f MB, leeres Fenster %.1f MB, Verhältnis %.3f (Ziel <= 1.15)\n", rm / 1024, lm / 1024, rm / lm
  printf "  beim ersten Start ohne letzten Stand: %.1f MB, Verhältnis %.3f\n", fm / 1024, fm / lm }'
