#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# --bericht: the class report of the examples parses as HTML (Python's
# html.parser) and holds one row and one picture per program, each picture a
# 476 x 476 PNG in a data URI; it refers to no other file and runs no
# script; a file named <script>.programm shows as text. Then a real browser:
# headless Chromium draws the page, and with a picture as the target that
# picture full size (skipped, status 77, when Chromium is missing).
#   bericht_test.sh <rudo-pruefen> <examples dir>
set -u
pruefen=$1; beispiele=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR=$tmp
fehler=0

mkdir "$tmp/klasse"
cp "$beispiele/programme/"*.programm "$tmp/klasse/"
cp "$beispiele/programme/ziel.programm" "$tmp/klasse/<script>.programm"
cp "$beispiele/programme/wand.programm" "$tmp/klasse/a&b \"c\".programm"
mkfifo "$tmp/klasse/fifo.programm"
"$pruefen" --bericht "$tmp/bericht.html" "$beispiele/beispiel.raum" "$tmp/klasse" >"$tmp/aus.txt"
rc=$?
[ "$rc" = 2 ] || { echo "FEHLER: Status $rc (erwartet 2)"; fehler=1; }
# The text output is unchanged beside the report.
tail -n 1 "$tmp/aus.txt" | grep -qx '6 Programme, 2 erreicht, 4 nicht erreicht (davon 1 nicht lesbar)' ||
    { echo "FEHLER: Textausgabe"; cat "$tmp/aus.txt"; fehler=1; }

python3 - "$tmp/bericht.html" <<'PY' || fehler=1
import base64, struct, sys
from html.parser import HTMLParser

class Leser(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.offen = []; self.zeilen = []; self.bilder = []; self.fremd = []; self.texte = []
        self.in_tbody = False; self.zelle = None
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag in ('script', 'link', 'iframe', 'object', 'embed'): self.fremd.append(tag)
        for k, v in attrs:
            if k.startswith('on'): self.fremd.append(k)
            if k in ('src', 'href') and not (v.startswith('data:image/png;base64,') or v.startswith('#')):
                self.fremd.append(v)
        if tag == 'tbody': self.in_tbody = True
        if tag == 'tr' and self.in_tbody: self.zeilen.append({'zellen': [], 'bilder': []})
        if tag == 'td' and self.in_tbody: self.zelle = ''
        if tag == 'img' and self.in_tbody:
            self.zeilen[-1]['bilder'].append(a['src'])
            self.bilder.append(a['src'])
        if tag not in ('br', 'img', 'meta'): self.offen.append(tag)
    def handle_endtag(self, tag):
        assert self.offen and self.offen[-1] == tag, (self.offen[-3:], tag)
        self.offen.pop()
        if tag == 'tbody': self.in_tbody = False
        if tag == 'td' and self.zelle is not None:
            self.zeilen[-1]['zellen'].append(self.zelle); self.zelle = None
    def handle_data(self, data):
        if self.zelle is not None: self.zelle += data
        self.texte.append(data)

html = open(sys.argv[1], encoding='utf-8').read()
assert html.startswith('<!DOCTYPE html>')
assert 'url(' not in html and '@import' not in html and '@font-face' not in html
l = Leser(); l.feed(html); l.close()
assert l.offen == [], l.offen
assert l.fremd == [], l.fremd
namen = [z['zellen'][0] for z in l.zeilen]
assert namen == ['<script>.programm', 'a&b "c".programm', 'fehler.programm', 'fifo.programm',
                 'wand.programm', 'ziel.programm'], namen
ergebnisse = [z['zellen'][1] for z in l.zeilen]
assert ergebnisse == ['Ziel erreicht', 'Ziel nicht erreicht', 'Ziel nicht erreicht',
                      'nicht lesbar (keine gewöhnliche Datei)', 'Ziel nicht erreicht', 'Ziel erreicht'], ergebnisse
schritte = [z['zellen'][3] for z in l.zeilen]
assert schritte == ['6', '2', '0', '\u2013', '2', '6'], schritte
fehler = l.zeilen[2]['zellen'][2]
assert 'Zeile 3, Zeichen 1\u20133: weg' in fehler, fehler
# One picture per program that ran; the unreadable file has none.
assert [len(z['bilder']) for z in l.zeilen] == [1, 1, 1, 0, 1, 1]
for src in l.bilder:
    png = base64.b64decode(src.split(',', 1)[1], validate=True)
    assert png[:8] == b'\x89PNG\r\n\x1a\n' and png[12:16] == b'IHDR'
    assert struct.unpack('>II', png[16:24]) == (476, 476)
# The reached programs end in the same room; the wall run elsewhere.
assert l.bilder[0] == l.bilder[4] or l.bilder[0] == l.bilder[5]
assert l.bilder[0] != l.bilder[1]
text = ' '.join(' '.join(t.split()) for t in l.texte)
for teil in ('6 Programme', '2 erreicht', '4 nicht erreicht', '1 davon nicht lesbar'):
    assert teil in text, teil
PY

# A browser draws it: the page, and the first picture as the target, which
# shows it at 476 x 476 over the page. The room's grey grid then covers far
# more of the screenshot.
chromium=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$chromium" ]; then echo "Chromium fehlt: Bildschirmfoto übersprungen"; [ $fehler = 0 ] && exit 77; exit $fehler; fi
foto() {  # <target> <png>
    local profil; profil=$(mktemp -d)
    local sandbox=(); [ "$(id -u)" = 0 ] && sandbox=(--no-sandbox)
    timeout 60 "$chromium" --headless "${sandbox[@]}" --disable-gpu --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync --user-data-dir="$profil" --window-size=1000,700 \
        --screenshot="$2" "file://$tmp/bericht.html$1" >/dev/null 2>&1
    rm -rf "$profil"
}
grau() { convert "$1" -fill black +opaque 'rgb(200,200,200)' -fill white -opaque 'rgb(200,200,200)' -format '%[fx:mean*w*h]' info:; }
foto "" "$tmp/seite.png"
foto "#bild1" "$tmp/gross.png"
[ -n "${RUDO_BILDER:-}" ] && cp "$tmp/seite.png" "$RUDO_BILDER/bericht.png" && cp "$tmp/gross.png" "$RUDO_BILDER/bericht-gross.png"
for b in seite gross; do
    [ "$(identify -format '%w %h' "$tmp/$b.png" 2>/dev/null)" = "1000 700" ] || { echo "FEHLER: kein Bildschirmfoto $b"; fehler=1; }
done
if [ $fehler = 0 ]; then
    klein=$(grau "$tmp/seite.png"); gross=$(grau "$tmp/gross.png")
    # A 476 x 476 room has some 66 000 grey pixels (open bars, crossings); the
    # page with five small ones about 13 000.
    awk -v k="$klein" -v g="$gross" 'BEGIN { exit !(g > 50000 && g > 2 * k) }' ||
        { echo "FEHLER: das Bild wird nicht groß gezeigt (grau: $klein klein, $gross groß)"; fehler=1; }
fi

# One pupil's long name (240 characters without a space) and a long marked
# name must not widen the table past the window or the paper: the page is
# as wide as the window, on screen and with the print rules (taken for the
# screen, at the width of an A4 page's text).
mkdir "$tmp/breit"
lang=$(printf 'n%.0s' $(seq 240))
cp "$beispiele/programme/ziel.programm" "$tmp/breit/$lang.programm"
{ printf ':VARIABLEN\r\n'; for i in 1 2; do printf 'v%.0s' $(seq 300); printf '\r\n'; done; printf ':START\r\n'; } \
    >"$tmp/breit/doppelt.programm"
"$pruefen" --bericht "$tmp/breit.html" "$beispiele/beispiel.raum" "$tmp/breit" >/dev/null
breite() {  # <html> <width>: "<page width> <window width>" as the browser lays it out
    local profil; profil=$(mktemp -d)
    local sandbox=(); [ "$(id -u)" = 0 ] && sandbox=(--no-sandbox)
    sed 's|</body>|<script>document.title = document.documentElement.scrollWidth + " " + innerWidth;</script></body>|' \
        "$1" >"$1.mess.html"
    timeout 60 "$chromium" --headless "${sandbox[@]}" --disable-gpu --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync --user-data-dir="$profil" --window-size="$2,700" \
        --dump-dom "file://$1.mess.html" 2>/dev/null | sed -n 's|.*<title>\([0-9]*\) \([0-9]*\)</title>.*|\1 \2|p'
    rm -rf "$profil"
}
sed 's|@media print {|@media all {|' "$tmp/breit.html" >"$tmp/breit-druck.html"
for fall in "breit.html 800" "breit-druck.html 680"; do
    set -- $fall
    read -r seite fenster <<<"$(breite "$tmp/$1" "$2")"
    [ -n "$seite" ] && [ "$seite" -le "$fenster" ] ||
        { echo "FEHLER: $1 ist ${seite:-?} Pixel breit im Fenster von ${fenster:-?}"; fehler=1; }
done
exit $fehler
