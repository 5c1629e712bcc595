#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (Release, build-bench/), runs every one of them and
# prints the ratios that matter:
#   three arrays of 100^3 against one large write of the same bytes (<= 1.5),
#   100 programs of 1000 lines in one checker run against 100 starts of the
#   checker on an empty program (the checking must be small against the starts),
#   one empty check against a C++ program that only reads its arguments, in
#   time (<= 3) and peak memory (<= 2), and 100 programs of 1000 lines against
#   one empty check, the peak memory of a class of 3000 programs (text, JSON,
#   report) beside the empty check's,
#   loading and saving a room 1000 times.
set -euo pipefail
cd "$(dirname "$0")/.."
bau=build-bench
cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRUDO_UI=OFF >/dev/null
cmake --build "$bau" -j "$(nproc)" >/dev/null
ergebnisse=$(mktemp)
trap 'rm -f "$ergebnisse"' EXIT
for b in "$bau"/bench/*_bench; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" --benchmark_color=false --benchmark_format=console --benchmark_out="$ergebnisse.$(basename "$b")" --benchmark_out_format=csv
    # csv: name,iterations,real_time,cpu_time,time_unit,...,counters; times
    # in ms, a counter SpeicherKB as a second entry NAME:SpeicherKB.
    sed -n '/^name,/,$p' "$ergebnisse.$(basename "$b")" | awk -F, '
        NR == 1 { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); if ($i == "SpeicherKB") sp = i }; next }
        /^"/ {
            gsub(/"/, "", $1); sub(/\/.*/, "", $1); f = 1
            if ($5 == "ns") f = 1e-6; else if ($5 == "us") f = 1e-3; else if ($5 == "s") f = 1000
            printf "%s %.6f\n", $1, $3 * f
            if (sp && $sp != "") printf "%s:SpeicherKB %s\n", $1, $sp
        }' >>"$ergebnisse"
    rm -f "$ergebnisse.$(basename "$b")"
done
echo
echo "== Verhältnisse (Wanduhrzeit)"
awk '
    { t[$1] = $2 }
    function zeige(text, a, b, grenze) {
        if (!(a in t) || !(b in t) || t[b] == 0) { printf "%-62s fehlt\n", text; return }
        r = t[a] / t[b]
        printf "%-62s %8.3f", text, r
        if (grenze != "") printf "   (Grenze %s: %s)", grenze, (r <= grenze ? "ok" : "ÜBERSCHRITTEN")
        printf "\n"
    }
    END {
        zeige("DreiGrosseArrays / EinGrossesSchreiben", "DreiGrosseArrays", "EinGrossesSchreiben", 1.5)
        zeige("100x1000 Zeilen, ein Prozess / 100 leere Prozessstarts", "Pruefen100x1000Prozess", "Leer100Prozesse", 1.0)
        zeige("100x1000 Zeilen, im Prozess / 100 leere Prozessstarts", "Pruefen100x1000ImProzess", "Leer100Prozesse", "")
        zeige("leere Prüfung / Programm, das nur Argumente liest (Zeit)", "LeerePruefung", "NurArgumente", 3)
        zeige("leere Prüfung / Programm, das nur Argumente liest (Speicher)", "LeerePruefung:SpeicherKB", "NurArgumente:SpeicherKB", 2)
        zeige("100x1000 Zeilen, ein Prozess / eine leere Prüfung", "Pruefen100x1000Prozess", "LeerePruefung", "")
        if ("LeerePruefung" in t) printf "%-62s %8.3f ms, %d kB\n", "leere Prüfung, je Start", t["LeerePruefung"], t["LeerePruefung:SpeicherKB"]
        if ("NurArgumente" in t) printf "%-62s %8.3f ms, %d kB\n", "Programm, das nur Argumente liest, je Start", t["NurArgumente"], t["NurArgumente:SpeicherKB"]
        split("KlasseText Text KlasseJson JSON KlasseBericht Bericht", k)
        for (i = 1; i < 6; i += 2)
            if (k[i] in t) printf "%-62s %8.3f ms, %d kB (leere Prüfung: %d kB)\n", "Klasse von 3000 Programmen, " k[i + 1], t[k[i]], t[k[i] ":SpeicherKB"], t["LeerePruefung:SpeicherKB"]
        zeige("Raum 1000x speichern / 1000x laden", "RaumSpeichern1000", "RaumLaden1000", "")
        zeige("Raum 1000x laden / 1000x Raumtext im Speicher", "RaumLaden1000", "RaumTextErzeugen1000", "")
        if ("RaumLaden1000" in t) printf "%-62s %8.3f ms\n", "Raum laden, je Mal", t["RaumLaden1000"] / 1000
        if ("RaumSpeichern1000" in t) printf "%-62s %8.3f ms\n", "Raum speichern, je Mal", t["RaumSpeichern1000"] / 1000
    }' "$ergebnisse"
