#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The package rudo-web, built by cpack from the build folder $1 and the page
# folder scripts/web.sh built (RUDO_WEB_SEITE): lintian --pedantic finds no
# error and no warning; it is one package for every architecture, holds the
# page byte for byte under usr/share/rudo/web and nothing of the programs;
# cmake --install --component web installs the same; a second cpack gives
# the same bytes; and a static web server serving the installed folder hands
# out every file the page's service worker keeps for offline use.
set -uo pipefail
BAU=$(readlink -f "$1")
QUELLE=$(cd "$(dirname "$0")/.." && pwd)
. "$(dirname "$0")/pakethilfen.sh"
option() { sed -n "s/^$1:[A-Z]*=//p" "$BAU/CMakeCache.txt"; }
SEITE=$(option RUDO_WEB_SEITE)
[ -f "$SEITE/index.html" ] || { echo "FAIL - no page in $SEITE (bash scripts/web.sh, test web_bauen)"; exit 1; }

packe() {  # FOLDER [VAR=value...] [-- cpack options]: rudo-web alone, under a strict umask
  local ziel=$1 umgebung=() optionen=(); shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do umgebung+=("$1"); shift; done
  [ $# -gt 0 ] && shift && optionen=("$@")
  (umask 077 && env "${umgebung[@]}" DEBFULLNAME="${TESTBETREUER% <*}" DEBEMAIL=$TESTADRESSE \
     cpack --config "$BAU/CPackConfig.cmake" -D CPACK_COMPONENTS_ALL=web "${optionen[@]}" -B "$ziel") >"$ziel.log" 2>&1
}
# Asked for rudo-web alone where no page has been built, cpack stops and says so.
packe "$ARBEIT/ohne" -- -D CPACK_RUDO_WEB_SEITE="$ARBEIT/keine-seite"
OHNE=$?
pruefe "without a page, cpack of rudo-web alone stops and says why" \
  bash -c "[ $OHNE -ne 0 ] && grep -q 'rudo-web needs the built page' '$ARBEIT/ohne.log' && ! ls '$ARBEIT'/ohne/*.deb >/dev/null 2>&1"

if ! packe "$ARBEIT/pakete"; then
  cat "$ARBEIT/pakete.log"; echo "FAIL - cpack builds rudo-web"; exit 1
fi
WEBPAKET=$ARBEIT/pakete/rudo-web_1.0.0_all.deb
pruefe "cpack builds rudo-web_1.0.0_all.deb, and only it" \
  test -f "$WEBPAKET" -a "$(ls "$ARBEIT"/pakete/*.deb | wc -l)" -eq 1
[ -f "$WEBPAKET" ] || exit 1
lintian_ohne_befund "$WEBPAKET"
pruefe "the overrides were needed (none unused)" bash -c "! grep -q 'unused-override\|mismatched-override' '$ARBEIT/lintian.log'"

F=$(dpkg-deb -f "$WEBPAKET")
pruefe "the fields: rudo-web, architecture all, the maintainer, no dependency" \
  bash -c 'grep -qxF "Package: rudo-web" <<<"$1" && grep -qxF "Architecture: all" <<<"$1" &&
    grep -qxF "Maintainer: $2" <<<"$1" && ! grep -q "^Depends:" <<<"$1"' _ "$F" "$TESTBETREUER"

# The files: the page as built, nothing else but the documentation.
mkdir -p "$ARBEIT/x"
dpkg-deb -x "$WEBPAKET" "$ARBEIT/x"
pruefe "usr/share/rudo/web is the page, byte for byte" diff -r "$SEITE" "$ARBEIT/x/usr/share/rudo/web"
pruefe "nothing beside the page but its documentation and lintian overrides" \
  test -z "$(cd "$ARBEIT/x" && find . ! -type d | grep -v -e '^\./usr/share/rudo/web/' -e '^\./usr/share/doc/rudo-web/' -e '^\./usr/share/lintian/overrides/rudo-web$')"
pruefe "folders rwxr-xr-x, files rw-r--r--, all root's" \
  test -z "$(dpkg-deb -c "$WEBPAKET" | awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--)$/ || $2 != "root/root"')"
pruefe "the copyright file is debian/rudo-web.copyright, naming CodeMirror's licence" \
  bash -c "cmp -s '$ARBEIT/x/usr/share/doc/rudo-web/copyright' '$QUELLE/debian/rudo-web.copyright' &&
    grep -qF 'CodeMirror' '$QUELLE/debian/rudo-web.copyright'"
pruefe "the changelog names the maintainer" \
  bash -c "zcat '$ARBEIT/x/usr/share/doc/rudo-web/changelog.gz' | grep -qF -- ' -- $TESTBETREUER  '"
keine_platzhalter "$ARBEIT/x" "$WEBPAKET"

# cmake --install of the component: the same page where the package has it.

DESTDIR=$ARBEIT/install cmake --install "$BAU" --prefix /usr --component web >/dev/null 2>&1
pruefe "cmake --install --component web installs the page under share/rudo/web" \
  diff -r "$SEITE" "$ARBEIT/install/usr/share/rudo/web"

# Later, in another time zone and locale: the same package, byte for byte.
packe "$ARBEIT/nochmal" TZ=Pacific/Kiritimati LC_ALL=C.UTF-8
pruefe "a second cpack gives the same rudo-web_1.0.0_all.deb" cmp "$WEBPAKET" "$ARBEIT/nochmal/rudo-web_1.0.0_all.deb"

# Served as the README says, by Python's static server on 127.0.0.1: every
# file the service worker caches answers, with the package's bytes (one
# missing, and installing the page as an app fails).
ORDNER=$ARBEIT/x/usr/share/rudo/web
DATEIEN=$(sed -n '/^const Dateien = \[/,/\];/p' "$ORDNER/sw.js" | tr -d '\n' | grep -oE '"[^"]+"' | tr -d '"')
pruefe "the service worker names its files" test -n "$DATEIEN"
python3 -u -m http.server --bind 127.0.0.1 -d "$ORDNER" 0 >"$ARBEIT/server.log" 2>&1 &
SERVER=$!
PORT=""
for _ in $(seq 100); do
  PORT=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$ARBEIT/server.log" | head -1)
  [ -n "$PORT" ] && break
  sleep 0.1
done
pruefe "python3 -m http.server serves the folder" test -n "$PORT"
for datei in $DATEIEN; do
  ziel=$datei; [ "$ziel" = ./ ] && ziel=index.html
  pruefe "served: $datei" bash -c "curl -sf 'http://127.0.0.1:$PORT/$datei' | cmp -s - '$ORDNER/$ziel'"
done
kill "$SERVER" 2>/dev/null; wait "$SERVER" 2>/dev/null
exit $FEHLER
