#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds both Debian packages from the build folder $1 with cpack (into a
# folder of its own) and checks them as a distribution would: lintian
# --pedantic finds no error and no warning, the desktop entry and the
# AppStream metadata validate, each package holds its files and no other's,
# its fields and the addresses in it come from the options only, the man
# pages are German, the programs hardened, and the dependencies that
# dpkg-shlibdeps found fit the program in it.
set -uo pipefail
BAU=$(readlink -f "$1")
QUELLE=$(cd "$(dirname "$0")/.." && pwd)
. "$(dirname "$0")/pakethilfen.sh"
option() { sed -n "s/^$1:STRING=//p" "$BAU/CMakeCache.txt"; }
BETREUER=$(option RUDO_BETREUER) WEB=$(option RUDO_WEBADRESSE)

# Without a maintainer cpack stops instead of making one up.
if [ -z "$BETREUER" ]; then
  (env -u DEBEMAIL -u DEBFULLNAME cpack --config "$BAU/CPackConfig.cmake" -B "$ARBEIT/ohne") >"$ARBEIT/ohne.log" 2>&1
  OHNE=$?
  pruefe "without a maintainer cpack stops and says so" \
    bash -c "[ $OHNE -ne 0 ] && grep -q 'need a maintainer' '$ARBEIT/ohne.log' && ! ls '$ARBEIT'/ohne/*.deb >/dev/null 2>&1"
  BETREUER="$TESTBETREUER"
fi

# Built under a strict umask: the packages must not take it over. The
# maintainer as Debian's tools take it from who builds.
if ! (umask 077 && DEBFULLNAME=${TESTBETREUER% <*} DEBEMAIL=$TESTADRESSE \
      cpack --config "$BAU/CPackConfig.cmake" -B "$ARBEIT/pakete") >"$ARBEIT/cpack.log" 2>&1; then
  cat "$ARBEIT/cpack.log"
  echo "FAIL - cpack builds the packages"
  exit 1
fi
PROGRAMM=$(ls "$ARBEIT"/pakete/rudo_*.deb 2>/dev/null)
PRUEFEN=$(ls "$ARBEIT"/pakete/rudo-pruefen_*.deb 2>/dev/null)
pruefe "cpack builds rudo" test -f "$PROGRAMM"
pruefe "cpack builds rudo-pruefen" test -f "$PRUEFEN"
[ -f "$PROGRAMM" ] && [ -f "$PRUEFEN" ] || exit 1

lintian_ohne_befund "$PROGRAMM" "$PRUEFEN"

# cpack again, later and in another time zone: the same packages, byte for
# byte. (Under the same umask: the modes of the members of the ar archive
# CPack writes follow it, dpkg-buildpackage's do not.)
(umask 077 && TZ=Pacific/Kiritimati DEBFULLNAME=${TESTBETREUER% <*} DEBEMAIL=$TESTADRESSE \
   cpack --config "$BAU/CPackConfig.cmake" -B "$ARBEIT/nochmal") >"$ARBEIT/nochmal.log" 2>&1
for p in "$PROGRAMM" "$PRUEFEN"; do
  pruefe "a second cpack gives the same $(basename "$p")" cmp "$p" "$ARBEIT/nochmal/$(basename "$p")"
done

# The fields: the maintainer given, a homepage only where one is given, Qt's
# German texts recommended, the checker suggesting the program.
pruefe "the maintainer is the one given ($BETREUER)" test "$(dpkg-deb -f "$PROGRAMM" Maintainer)" = "$BETREUER"
if [ -n "$WEB" ]; then
  pruefe "the homepage is the one given" test "$(dpkg-deb -f "$PROGRAMM" Homepage)" = "$WEB"
else
  pruefe "no homepage field without an address" test -z "$(dpkg-deb -f "$PROGRAMM" Homepage)"
fi
pruefe "rudo recommends Qt's German texts" test "$(dpkg-deb -f "$PROGRAMM" Recommends)" = "qt6-translations-l10n"
pruefe "rudo-pruefen suggests rudo" test "$(dpkg-deb -f "$PRUEFEN" Suggests)" = "rudo"

# The files, as dpkg-deb lists them: owned by root, each in its package.
inhalt() { dpkg-deb -c "$1" | awk '{print $2, $6}'; }
modi() { dpkg-deb -c "$1" | awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--)$/ && !($1 == "-rwxr-xr-x" && $6 ~ /^\.\/usr\/bin\//) {print $1, $6}'; }
pruefe "folders rwxr-xr-x, files rw-r--r--, programs rwxr-xr-x" test -z "$(modi "$PROGRAMM"; modi "$PRUEFEN")"
inhalt "$PROGRAMM" >"$ARBEIT/rudo.liste"
inhalt "$PRUEFEN" >"$ARBEIT/pruefen.liste"
enthaelt() { grep -qxF "root/root ./$2" "$ARBEIT/$1.liste"; }
for datei in usr/bin/rudo usr/share/applications/de.rudo.rudo.desktop \
    usr/share/mime/packages/rudo.xml usr/share/metainfo/de.rudo.rudo.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/rudo.png usr/share/icons/hicolor/22x22/apps/rudo.png \
    usr/share/icons/hicolor/32x32/apps/rudo.png usr/share/icons/hicolor/48x48/apps/rudo.png \
    usr/share/icons/hicolor/64x64/apps/rudo.png usr/share/icons/hicolor/128x128/apps/rudo.png \
    usr/share/icons/hicolor/scalable/apps/rudo.svg usr/share/man/man1/rudo.1.gz \
    usr/share/rudo/RUDO.Dat usr/share/rudo/Punkt.Dat usr/share/rudo/Tür1.Dat usr/share/rudo/Tür2.Dat \
    usr/share/rudo/examples/beispiel.raum usr/share/doc/rudo/copyright usr/share/doc/rudo/changelog.gz \
    usr/share/lintian/overrides/rudo; do
  pruefe "rudo holds $datei" enthaelt rudo "$datei"
done
for datei in usr/bin/rudo-pruefen usr/share/man/man1/rudo-pruefen.1.gz \
    usr/share/doc/rudo-pruefen/copyright usr/share/doc/rudo-pruefen/changelog.gz \
    usr/share/lintian/overrides/rudo-pruefen; do
  pruefe "rudo-pruefen holds $datei" enthaelt pruefen "$datei"
done
pruefe "every file belongs to root" test -z "$(grep -v '^root/root ' "$ARBEIT"/*.liste)"
pruefe "rudo does not hold the checker" test -z "$(grep -F 'rudo-pruefen' "$ARBEIT/rudo.liste")"
pruefe "rudo-pruefen holds nothing of the desktop program" \
  test -z "$(grep -E 'bin/rudo$|share/rudo/|applications|icons|metainfo|mime' "$ARBEIT/pruefen.liste")"
if [ -d "$(dirname "$0")/../examples/aufgaben" ]; then
  pruefe "rudo holds the tasks" grep -qF './usr/share/rudo/examples/aufgaben/' "$ARBEIT/rudo.liste"
fi

# Validators on the files as they are packed; the man pages German.
mkdir -p "$ARBEIT/auspacken"
dpkg-deb -x "$PROGRAMM" "$ARBEIT/auspacken"
dpkg-deb -x "$PRUEFEN" "$ARBEIT/auspacken"
metadaten_gueltig "$ARBEIT/auspacken" "$WEB"
handbuch_deutsch "$ARBEIT/auspacken"
pruefe "the copyright file is debian/copyright" cmp -s "$ARBEIT/auspacken/usr/share/doc/rudo/copyright" "$QUELLE/debian/copyright"
pruefe "the changelog names the maintainer" bash -c "zcat '$ARBEIT/auspacken/usr/share/doc/rudo/changelog.gz' | grep -qF -- ' -- $BETREUER  '"
keine_platzhalter "$ARBEIT/auspacken" "$PROGRAMM" "$PRUEFEN"
gehaertet "$ARBEIT/auspacken/usr/bin/rudo" "$ARBEIT/auspacken/usr/bin/rudo-pruefen"
pruefe "the binary in the package is stripped" \
  bash -c "! file '$ARBEIT/auspacken/usr/bin/rudo' | grep -q 'not stripped'"

# Dependencies from dpkg-shlibdeps: the window system for rudo; for the
# checker exactly the libraries its program needs.
ABH_PROGRAMM=$(dpkg-deb -f "$PROGRAMM" Depends)
ABH_PRUEFEN=$(dpkg-deb -f "$PRUEFEN" Depends)
echo "  rudo depends on: $ABH_PROGRAMM"
echo "  rudo-pruefen depends on: $ABH_PRUEFEN"
pruefe "rudo depends on Qt Widgets" grep -q 'libqt6widgets6' <<<"$ABH_PROGRAMM"
pruefe "rudo does not depend on Qt's German texts" bash -c "! grep -q 'qt6-translations-l10n' <<<'$ABH_PROGRAMM'"
pruefe "rudo-pruefen does not depend on Qt Widgets" bash -c "! grep -q 'libqt6widgets6' <<<'$ABH_PRUEFEN'"
mkdir -p "$ARBEIT/pruefen"
dpkg-deb -x "$PRUEFEN" "$ARBEIT/pruefen"
if objdump -p "$ARBEIT/pruefen/usr/bin/rudo-pruefen" | grep NEEDED | grep -q libQt; then
  echo "  note: rudo-pruefen still links Qt for its pictures; its package depends on it"
else
  pruefe "rudo-pruefen depends on no Qt library" bash -c "! grep -q 'libqt' <<<'$ABH_PRUEFEN'"
fi
exit $FEHLER
