#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# --json read back by an independent parser (Python's json): the examples,
# and a class folder with the faults a teacher meets (a file that cannot be
# read, a name with a line break, a name in Latin-1, bytes above 127 in a
# message and in marked program text). The document must be strict UTF-8,
# hold one object per program in order and a summary that adds up.
#   json_test.sh <rudo-pruefen> <examples dir>
set -u
pruefen=$1; beispiele=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR=$tmp
fehler=0

# pruefe_json <expected status> <python checks on d (the document)> <args...>
pruefe_json() {
    local status=$1 pruefung=$2 rc; shift 2
    "$pruefen" --json "$@" >"$tmp/aus.json" 2>"$tmp/fehler"; rc=$?
    [ "$rc" = "$status" ] || { echo "FEHLER: Status $rc (erwartet $status) für $*"; cat "$tmp/fehler"; fehler=1; }
    python3 - "$tmp/aus.json" "$pruefung" <<'PY' || fehler=1
import json, sys
roh = open(sys.argv[1], 'rb').read()
text = roh.decode('utf-8')          # strict: any bad byte fails here
d = json.loads(text)
assert list(d) == ['raum', 'programme', 'zusammenfassung'], list(d)
z = d['zusammenfassung']
p = d['programme']
assert z['programme'] == len(p)
assert z['erreicht'] == sum(1 for x in p if x.get('erreicht') is True)
assert z['nicht_lesbar'] == sum(1 for x in p if 'nicht_lesbar' in x)
assert z['nicht_erreicht'] == z['programme'] - z['erreicht']
for x in p:
    if 'nicht_lesbar' in x:
        assert set(x) == {'datei', 'nicht_lesbar'}, x
        continue
    assert list(x) == ['datei', 'erreicht', 'schritte', 'meldungen', 'roboter'], x
    assert isinstance(x['erreicht'], bool) and isinstance(x['schritte'], int)
    for m in x['meldungen']:
        assert set(m) in ({'titel', 'text'}, {'titel', 'text', 'zeile', 'von', 'bis', 'markiert'}), m
    assert list(x['roboter']) == ['x', 'y', 'richtung', 'punkte']
namen = [x['datei'] for x in p]
exec(sys.argv[2])
PY
}

pruefe_json 1 "
assert d['raum'] == 'beispiel.raum'
assert namen == ['fehler.programm', 'wand.programm', 'ziel.programm'], namen
f, w, ziel = p
assert f['meldungen'] == [{'titel': 'Fehler', 'text': 'Der Name der Variable wird bereits von einer anderen Variable, Referenz, Array oder Funtion benutzt.', 'zeile': 3, 'von': 1, 'bis': 3, 'markiert': 'weg'}], f
assert f['schritte'] == 0 and f['erreicht'] is False
assert w['meldungen'] == [{'titel': 'Fehler', 'text': 'Rudo ist gegen eine Wand gelaufen.'}]
assert ziel['erreicht'] is True and ziel['schritte'] == 6
assert ziel['roboter'] == {'x': 2, 'y': 17, 'richtung': 2, 'punkte': 1}, ziel['roboter']
assert z == {'programme': 3, 'erreicht': 1, 'nicht_erreicht': 2, 'nicht_lesbar': 0}
" "$beispiele/beispiel.raum" "$beispiele/programme"

# The class folder. The room's goal (carrying no point) is met after the
# first step and names a next room "Tür.raum" (0xFC, as the room file holds
# it) that is not there.
mkdir "$tmp/abgabe"
cp "$beispiele/programme/ziel.programm" "$tmp/abgabe/"
cp "$beispiele/programme/ziel.programm" "$tmp/abgabe/zeilen
umbruch.programm"
cp "$beispiele/programme/ziel.programm" "$tmp/abgabe/$(printf 'm\xfcller.programm')"
printf ':VARIABLEN\r\nw\xe4gen\r\nw\xe4gen\r\n:START\r\n' >"$tmp/abgabe/umlaut.programm"
mkfifo "$tmp/abgabe/fifo.programm"
{ head -n 1160 "$beispiele/beispiel.raum"; printf '0\r\n1\r\n1\r\n 0\r\n 19\r\n 0\r\n%s\r\n 1\r\n 0\r\n 19\r\n' "$(printf 'T\xfcr.raum')"; } \
    >"$tmp/folge.raum"
pruefe_json 2 "
assert namen == ['fifo.programm', 'm\u00fcller.programm', 'umlaut.programm', 'zeilen\numbruch.programm', 'ziel.programm'], namen
fifo, latin, umlaut, umbruch, ziel = p
assert fifo == {'datei': 'fifo.programm', 'nicht_lesbar': 'keine gewöhnliche Datei'}, fifo
assert latin == {'datei': 'müller.programm', 'nicht_lesbar': 'Name mit Zeichen außerhalb von Windows-1252'}, latin
m = umlaut['meldungen'][0]
assert (m['zeile'], m['von'], m['bis'], m['markiert']) == (3, 1, 5, 'wägen'), m
folge = umbruch['meldungen'][0]
assert folge['titel'] == 'Fehler' and '+ \"Tür.raum\" geladen' in folge['text'], folge
assert umbruch['erreicht'] is False and umbruch['schritte'] == 1
assert z == {'programme': 5, 'erreicht': 0, 'nicht_erreicht': 5, 'nicht_lesbar': 2}, z
" "$tmp/folge.raum" "$tmp/abgabe"

# A usage error: nothing on standard output, the message on stderr.
"$pruefen" --json "$tmp/gibtsnicht.raum" "$tmp/abgabe" >"$tmp/aus.json" 2>/dev/null
[ ! -s "$tmp/aus.json" ] || { echo "FEHLER: Aufruffehler mit Ausgabe auf stdout"; fehler=1; }
exit $fehler
