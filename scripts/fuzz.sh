#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets into build-fuzz/ (clang, libFuzzer, ASan, UBSan),
# replays the kept regression cases, then runs every target for SECONDS
# seconds, all at once, each with a seed corpus from the examples, the
# default sprites and the kept cases. Fails on any crash, hang, leak or
# sanitizer report.
#   scripts/fuzz.sh SECONDS
set -uo pipefail
cd "$(dirname "$0")/.."
wurzel=$(pwd)
sekunden=${1:-}
if ! [[ "$sekunden" =~ ^[0-9]+$ ]] || [ "$sekunden" -lt 1 ]; then
    echo "Aufruf: scripts/fuzz.sh SEKUNDEN" >&2
    exit 2
fi
cxx=$(command -v clang++-14 || command -v clang++ || true)
if [ -z "$cxx" ]; then
    echo "fuzz.sh: clang++ fehlt (scripts/setup.sh installiert clang und libclang-rt-14-dev)." >&2
    exit 2
fi

bau=$wurzel/build-fuzz
cmake -S fuzz -B "$bau" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" >/dev/null || exit 2
cmake --build "$bau" -j "$(nproc)" >/dev/null || { cmake --build "$bau" 2>&1 | tail -30; exit 2; }

ziele=(raum programm programmdatei form lastdat bild ausgaben)
saat() {  # the seed files of one target, one per line
    case $1 in
        raum) ls examples/*.raum ;;
        programm|programmdatei) ls examples/programme/*.programm fuzz/saat/programm/* ;;
        form) ls fuzz/saat/form/* ;;
        lastdat) ls fuzz/saat/lastdat/* ;;
        bild) ls data/*.Dat ;;
        ausgaben) ls fuzz/saat/ausgaben/* ;;
    esac
}

# The targets write their inputs to files (and the room and program targets
# save them with a flush to disk): a RAM folder keeps that from the disk.
tmp=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && tmp=/dev/shm

fehler=0
# Every kept case must run clean before anything new is searched.
for z in "${ziele[@]}"; do
    d=fuzz/regression/$z
    if [ -d "$d" ] && [ -n "$(ls -A "$d")" ]; then
        if ! TMPDIR=$tmp "$bau/fuzz_$z" "$d"/* >"$bau/regression_$z.log" 2>&1; then
            echo "REGRESSION $z:"; tail -30 "$bau/regression_$z.log"; fehler=1
        fi
    fi
done

pids=()
for z in "${ziele[@]}"; do
    korpus=$bau/korpus/$z; funde=$bau/funde/$z
    mkdir -p "$korpus" "$funde"
    saat "$z" | while read -r f; do cp "$f" "$korpus/"; done
    [ -d fuzz/regression/$z ] && cp fuzz/regression/$z/* "$korpus/" 2>/dev/null
    woerter=(); [ -f fuzz/$z.dict ] && woerter=(-dict=fuzz/$z.dict)
    # -timeout: one input may take 10 s before it counts as a hang.
    TMPDIR=$tmp "$bau/fuzz_$z" "${woerter[@]}" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 \
        -max_len=8192 -artifact_prefix="$funde/" -print_final_stats=1 "$korpus" >"$bau/fuzz_$z.log" 2>&1 &
    pids+=($!)
done
for i in "${!ziele[@]}"; do
    z=${ziele[$i]}
    wait "${pids[$i]}"; rc=$?
    if [ $rc -ne 0 ] || grep -qE "ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: " "$bau/fuzz_$z.log"; then
        echo "FEHLER fuzz_$z (Status $rc), Funde in $bau/funde/$z:"
        grep -E "ERROR|runtime error|SUMMARY|Test unit written" "$bau/fuzz_$z.log" | head -10
        fehler=1
    else
        echo "fuzz_$z: $(grep -E '^stat::number_of_executed_units' "$bau/fuzz_$z.log" | awk '{print $2}') Eingaben ohne Befund"
    fi
done
exit $fehler
