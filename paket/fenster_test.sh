#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program (cmake --install --strip of the build folder $1 into a
# prefix of its own) under Xvfb with openbox: each of its three windows
# names the desktop entry that was installed with it, as the window
# manager and the docks read it (WM_CLASS against StartupWMClass,
# _KDE_NET_WM_DESKTOP_FILE and _GTK_APPLICATION_ID against the entry's id),
# and carries RUDO's icon in every installed size, pixel for pixel the
# installed PNG; so does a copy of the program in a folder of its own.
set -uo pipefail
. "$(dirname "$0")/../tests/e2e/hilfen.sh"
BAU=$(readlink -f "$1")
P=$ARBEIT/usr
cmake --install "$BAU" --prefix "$P" --strip >"$ARBEIT/install.log" 2>&1 || { cat "$ARBEIT/install.log"; echo "FAIL - cmake --install --strip"; exit 1; }
pruefe "cmake --install --strip installs the programs stripped" \
  bash -c "file '$P/bin/rudo' '$P/bin/rudo-pruefen' | grep -c ', stripped' | grep -qx 2"
EINTRAG=$(ls "$P"/share/applications/*.desktop)
ID=$(basename "$EINTRAG" .desktop)
KLASSE=$(sed -n 's/^StartupWMClass=//p' "$EINTRAG")
pruefe "the desktop entry names its window class" test -n "$KLASSE"

export HOME=$ARBEIT/home XDG_DATA_DIRS=$P/share:/usr/share XDG_RUNTIME_DIR=$ARBEIT/laufzeit
unset XDG_DATA_HOME
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
starte_xvfb
"$P/bin/rudo" & RUDO=$!
HAUPT=$(warte_fenster 'RUDO - .*'); PROG=$(warte_fenster 'Editor - .*'); PANEL=$(warte_fenster 'Bedienungsschaltfläche')
pruefe "the installed program opens its three windows" test -n "$HAUPT" -a -n "$PROG" -a -n "$PANEL"
[ -n "$HAUPT" ] || exit 1
bild fenster

# The 32 x 32 icon as xprop gives it (width, height, ARGB words) against the
# installed PNG: 0 when alike.
vergleiche_symbol() {
  xprop -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' >"$ARBEIT/symbol.txt"
  convert "$P/share/icons/hicolor/32x32/apps/rudo.png" -depth 8 rgba:"$ARBEIT/symbol.rgba" || return 1
  python3 - "$ARBEIT/symbol.txt" "$ARBEIT/symbol.rgba" <<'PY'
import sys
w = [int(x) for x in open(sys.argv[1]).read().split()]
png = open(sys.argv[2], "rb").read()
i = 0
while i + 1 < len(w):
    breite, hoehe = w[i], w[i + 1]
    if (breite, hoehe) == (32, 32):
        daten = w[i + 2:i + 2 + 32 * 32]
        erwartet = [(png[4*k+3] << 24) | (png[4*k] << 16) | (png[4*k+1] << 8) | png[4*k+2] for k in range(32 * 32)]
        # Fully transparent pixels carry no colour; a nearly transparent
        # one may come back a step off from Qt's premultiplied copy.
        def kanaele(p): return [(p >> s) & 255 for s in (24, 16, 8, 0)]
        def gleich(a, b):
            if not (a >> 24) and not (b >> 24): return True
            ka, kb = kanaele(a), kanaele(b)
            grenze = 0 if ka[0] == 255 else 255 // max(ka[0], 1) + 1
            return ka[0] == kb[0] and all(abs(x - y) <= grenze for x, y in zip(ka[1:], kb[1:]))
        anders = [(k, hex(a), hex(b)) for k, (a, b) in enumerate(zip(daten, erwartet)) if not gleich(a, b)]
        print("  32x32: %d of 1024 pixels differ %s" % (len(anders), anders[:3]))
        sys.exit(0 if not anders else 1)
    i += 2 + breite * hoehe
print("  no 32x32 icon")
sys.exit(1)
PY
}
for paar in "Hauptfenster:$HAUPT" "Programmfenster:$PROG" "Bedienungsschaltfläche:$PANEL"; do
  name=${paar%%:*} w=${paar#*:}
  [ -n "$w" ] || continue
  pruefe "$name: WM_CLASS is the entry's StartupWMClass ($KLASSE)" \
    bash -c "xprop -id $w WM_CLASS | grep -qxF 'WM_CLASS(STRING) = \"$KLASSE\", \"$KLASSE\"'"
  for eigenschaft in _KDE_NET_WM_DESKTOP_FILE _GTK_APPLICATION_ID; do
    pruefe "$name: $eigenschaft names $ID" \
      bash -c "xprop -id $w $eigenschaft | grep -qxF '$eigenschaft(UTF8_STRING) = \"$ID\"'"
  done
  groessen=$(xprop -id "$w" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x [0-9]*).*/\1/p' | sort -n | tr '\n' ' ')
  pruefe "$name: the icon in every installed size ($groessen)" test "$groessen" = "16 22 32 48 64 128 "
  pruefe "$name: the 32 x 32 icon is the installed PNG" vergleiche_symbol "$w"
done
kill "$RUDO" 2>/dev/null; warte_ende "$RUDO"; RUDO=""

# The program copied into a folder of its own (a USB stick) on a machine
# where it is installed: no icons beside it, so its windows take the
# installed ones from the data folders' hicolor theme.
KOPIE=$ARBEIT/stick
mkdir -p "$KOPIE" && cp "$P/bin/rudo" "$KOPIE/" && cp "$P"/share/rudo/*.Dat "$KOPIE/" 2>/dev/null
(cd "$KOPIE" && exec ./rudo) & RUDO=$!
HAUPT=$(warte_fenster 'RUDO - .*')
pruefe "the copied program opens its main window" test -n "$HAUPT"
if [ -n "$HAUPT" ]; then
  groessen=$(xprop -id "$HAUPT" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x [0-9]*).*/\1/p' | sort -n | tr '\n' ' ')
  pruefe "copied: the installed icon in every size ($groessen)" test "$groessen" = "16 22 32 48 64 128 "
  pruefe "copied: the 32 x 32 icon is the installed PNG" vergleiche_symbol "$HAUPT"
fi
kill "$RUDO" 2>/dev/null; warte_ende "$RUDO"; RUDO=""
exit $FEHLER
