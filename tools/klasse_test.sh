#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The real rudo-pruefen in front of a class folder: a signal in the middle
# of a run removes the private folder and ends with 128 + the signal's
# number; a report that cannot be written after the runs has a status of
# its own; a file its user may not read is reported in its place.
#   klasse_test.sh <rudo-pruefen> <examples dir>
set -u
pruefen=$1; beispiele=$2
fehler=0
tmp=$(mktemp -d)
chmod 755 "$tmp"
trap 'rm -rf "$tmp"' EXIT
export TMPDIR=$tmp/tmpdir
mkdir -m 1777 "$TMPDIR"
falsch() { echo "FEHLER $*"; fehler=1; }

# Programs that make a 10 MB array and then turn 990 times: with
# --protokoll five of them write far more than a pipe holds.
mkdir "$tmp/klasse"
{ printf ':VARIABLEN\r\nfeld(99,99,99)\r\n:START\r\n'; for i in $(seq 990); do printf 'linksdrehen\r\n'; done; } \
    >"$tmp/klasse/lang1.programm"
for i in 2 3 4 5; do cp "$tmp/klasse/lang1.programm" "$tmp/klasse/lang$i.programm"; done

# Waits up to 10 s until the private folder holds the run's files.
warte_ordner() {
    local i
    for i in $(seq 200); do
        ls "$TMPDIR"/rudo-pruefen-*/Array1.tmp >/dev/null 2>&1 &&
            ls "$TMPDIR"/rudo-pruefen-*/LastRaum.Dat >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    return 1
}

# Standard output is a pipe nobody reads: the checker stops in the middle
# of a program, its folder full, until the signal comes. Job control, so
# that a background job gets SIGINT at all.
mkfifo "$tmp/voll"
set -m
for signal in INT TERM HUP; do
    exec 3<>"$tmp/voll"
    "$pruefen" --protokoll "$beispiele/beispiel.raum" "$tmp/klasse" >&3 2>/dev/null &
    pid=$!
    warte_ordner || falsch "$signal: kein privater Ordner mit Array- und Raumdatei"
    sleep 0.2
    kill -s "$signal" "$pid"
    # Not ended by then: the signal was lost, which the status below says.
    for i in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"; rc=$?
    exec 3>&-
    erwartet=$((128 + $(kill -l "$signal")))
    [ "$rc" = "$erwartet" ] || falsch "$signal: Status $rc (erwartet $erwartet)"
    [ -z "$(ls -A "$TMPDIR")" ] || { falsch "$signal: privater Ordner bleibt"; ls -lA "$TMPDIR"/*; rm -rf "${TMPDIR:?}"/*; }
done
set +m

# Under nohup a hangup is ignored, and the check goes on to its end.
exec 3<>"$tmp/voll"
nohup "$pruefen" --protokoll "$beispiele/beispiel.raum" "$tmp/klasse" >&3 2>/dev/null &
pid=$!
warte_ordner || falsch "nohup: kein privater Ordner"
kill -s HUP "$pid"; sleep 0.3
kill -0 "$pid" 2>/dev/null || falsch "nohup: SIGHUP hat die Prüfung beendet"
cat <&3 >/dev/null &
leser=$!
wait "$pid"; rc=$?
kill "$leser" 2>/dev/null; exec 3>&-
[ "$rc" = 1 ] || falsch "nohup: Status $rc (erwartet 1)"
[ -z "$(ls -A "$TMPDIR")" ] || { falsch "nohup: privater Ordner bleibt"; rm -rf "${TMPDIR:?}"/*; }

# A reader that stops after the first line: the next write finds the pipe
# closed.
"$pruefen" --protokoll "$beispiele/beispiel.raum" "$tmp/klasse" 2>/dev/null | head -n 1 >/dev/null
rc=${PIPESTATUS[0]}
[ "$rc" = 141 ] || falsch "PIPE: Status $rc (erwartet 141)"
[ -z "$(ls -A "$TMPDIR")" ] || { falsch "PIPE: privater Ordner bleibt"; rm -rf "${TMPDIR:?}"/*; }

# A report whose target passed the check before the runs but is a link of
# another user when they end (put there while the checker waits on a full
# pipe): the results stand complete on stdout, and the status 3 says that
# the report is missing; the file the link points to stays as it was.
if [ "$(id -u)" = 0 ]; then
    mkdir -m 777 "$tmp/geteilt"; mkfifo "$tmp/rohr"
    "$pruefen" --protokoll --bericht "$tmp/geteilt/bericht.html" "$beispiele/beispiel.raum" "$tmp/klasse" \
        >"$tmp/rohr" 2>"$tmp/spaet.err" &
    pid=$!
    exec 4<"$tmp/rohr"
    warte_ordner || falsch "spät: kein privater Ordner"
    echo bleibt >"$tmp/fremd.html"
    ln -s "$tmp/fremd.html" "$tmp/geteilt/bericht.html"; chown -h 65534:65534 "$tmp/geteilt/bericht.html"
    cat <&4 >"$tmp/spaet.out"; exec 4<&-
    wait "$pid"; rc=$?
    [ "$rc" = 3 ] || falsch "spät: Status $rc (erwartet 3)"
    [ "$(tail -n 1 "$tmp/spaet.out")" = "5 Programme, 0 erreicht, 5 nicht erreicht" ] || falsch "spät: Ergebnisse unvollständig"
    grep -q 'Der Bericht .* konnte am Ende nicht geschrieben werden' "$tmp/spaet.err" || { falsch "spät: Meldung"; cat "$tmp/spaet.err"; }
    [ "$(cat "$tmp/fremd.html")" = bleibt ] || falsch "spät: die Datei hinter dem Verweis wurde ersetzt"
    [ -z "$(ls -A "$TMPDIR")" ] || { falsch "spät: privater Ordner bleibt"; rm -rf "${TMPDIR:?}"/*; }
fi

# A file its user may not read, among readable ones. As root every file is
# readable, so the checker then runs as nobody, from copies it can reach
# (the source tree may lie in a folder only root may enter).
mkdir "$tmp/abgabe"
cp "$beispiele/programme/"*.programm "$tmp/abgabe/"
cp "$pruefen" "$tmp/rudo-pruefen"; cp "$beispiele/beispiel.raum" "$tmp/beispiel.raum"
chmod 755 "$tmp/rudo-pruefen"; chmod 644 "$tmp/beispiel.raum"
cp "$tmp/abgabe/ziel.programm" "$tmp/abgabe/geheim.programm"
chmod 755 "$tmp/abgabe"; chmod 644 "$tmp/abgabe/"*; chmod 000 "$tmp/abgabe/geheim.programm"
als=()
[ "$(id -u)" = 0 ] && als=(setpriv --reuid=65534 --regid=65534 --clear-groups)
aus=$("${als[@]}" "$tmp/rudo-pruefen" "$tmp/beispiel.raum" "$tmp/abgabe" 2>&1); rc=$?
[ "$rc" = 2 ] || falsch "unlesbar: Status $rc (erwartet 2)"
erwartet="fehler.programm: Ziel nicht erreicht
geheim.programm: nicht lesbar (keine Leseberechtigung)
wand.programm: Ziel nicht erreicht
ziel.programm: Ziel erreicht
4 Programme, 1 erreicht, 3 nicht erreicht (davon 1 nicht lesbar)"
[ "$(grep -v '^  \|^Fehler\|^Hinweis' <<<"$aus")" = "$erwartet" ] || { falsch "unlesbar: Ausgabe"; echo "$aus"; }
[ -z "$(ls -A "$TMPDIR")" ] || falsch "unlesbar: privater Ordner bleibt"

exit $fehler
