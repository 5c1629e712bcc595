#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian source package, built as a distributor builds it: a clean copy
# of the tree (the files git tracks or would track, nothing built), its
# distributor's part written by paket/debian_einrichten.sh, then
# dpkg-buildpackage -us -uc -b, with the build profile pkg.rudo.web and the
# page's npm modules as paket/webmodule.sh gives them (after scripts/web.sh).
#   debian_test.sh bau BAUORDNER       builds into BAUORDNER/paket-debian/a
#   debian_test.sh pruefen BAUORDNER   lintian --pedantic on the .changes
#       and on the source package,
#       the metadata with addresses, hardening, dbgsym packages, the same
#       files as the build folder installs
#   debian_test.sh gleich BAUORDNER    a second build in another folder,
#       under another umask, time zone and locale: the same .deb files,
#       byte for byte
# The tests of the tree itself run in its own suite: the package builds
# here skip them (DEB_BUILD_OPTIONS=nocheck).
set -uo pipefail
QUELLE=$(cd "$(dirname "$0")/.." && pwd)
. "$(dirname "$0")/pakethilfen.sh"
ART=$1
BAU=$(readlink -f "$2")
ZIEL=$BAU/paket-debian
WEB=https://rudo.invalid
OPTIONEN=(--webadresse "$WEB" --fehlermeldung "$WEB/fehler" --vcs-git "$WEB/rudo.git"
          --vcs-browser "$WEB/quelltext" --freigaben "$WEB/freigaben")

# kopie FOLDER: the tree as a clean checkout would give it.
kopie() {
  rm -rf "$1" && mkdir -p "$1"
  if git -C "$QUELLE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$QUELLE" && git ls-files -z --cached --others --exclude-standard |
       tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -xf - -C "$1"
  else
    (cd "$QUELLE" && tar --exclude='./build*' --exclude='./obj-*' --exclude=./.git -cf - .) | tar -xf - -C "$1"
  fi
}

# baue FOLDER: copy, set up and build; the packages land in FOLDER.
baue() {
  local d=$1
  kopie "$d/rudo-1.0.0"
  (bash "$QUELLE/paket/webmodule.sh" --ziel "$d/rudo-1.0.0/webmodule" &&
   cd "$d/rudo-1.0.0" && bash paket/debian_einrichten.sh --betreuer "$TESTBETREUER" "${OPTIONEN[@]}" &&
   DEB_BUILD_OPTIONS="nocheck parallel=$(( $(nproc) / 2 + 1 ))" dpkg-buildpackage -us -uc -b -Ppkg.rudo.web) >"$d/bau.log" 2>&1
  local status=$?
  [ $status -eq 0 ] || tail -40 "$d/bau.log"
  # What the build left in the copy is not needed after it (150 MB).
  rm -rf "$d/rudo-1.0.0/obj-"* "$d/rudo-1.0.0/debian/tmp" "$d/rudo-1.0.0/debian/.debhelper"
  return $status
}

case $ART in
bau)
  rm -rf "$ZIEL"; mkdir -p "$ZIEL/a"
  pruefe "dpkg-buildpackage -us -uc -b builds a clean copy" baue "$ZIEL/a"
  for p in rudo rudo-pruefen rudo-dbgsym rudo-pruefen-dbgsym; do
    pruefe "it builds $p" test -f "$ZIEL/a/${p}_1.0.0-1_amd64.deb"
  done
  pruefe "it builds rudo-web for all architectures" test -f "$ZIEL/a/rudo-web_1.0.0-1_all.deb"

  ;;
pruefen)
  A=$ZIEL/a
  [ -f "$A/rudo_1.0.0-1_amd64.changes" ] || { echo "FAIL - no build in $A (test paket_debian_bau)"; exit 1; }
  lintian_ohne_befund "$A/rudo_1.0.0-1_amd64.changes"
  pruefe "the overrides were needed (none unused)" bash -c "! grep -q 'unused-override\|mismatched-override' '$ARBEIT/lintian.log'"
  mkdir -p "$ARBEIT/x"
  for p in rudo rudo-pruefen; do dpkg-deb -x "$A/${p}_1.0.0-1_amd64.deb" "$ARBEIT/x"; done
  metadaten_gueltig "$ARBEIT/x" "$WEB"
  handbuch_deutsch "$ARBEIT/x"
  gehaertet "$ARBEIT/x/usr/bin/rudo" "$ARBEIT/x/usr/bin/rudo-pruefen"
  pruefe "the programs are stripped" bash -c "file '$ARBEIT/x/usr/bin/rudo' '$ARBEIT/x/usr/bin/rudo-pruefen' | grep -c ', stripped' | grep -qx 2"
  for p in rudo rudo-pruefen; do
    id=$(file "$ARBEIT/x/usr/bin/$p" | sed -n 's/.*BuildID\[sha1\]=\([0-9a-f]*\).*/\1/p')
    pruefe "$p-dbgsym holds the debug symbols of $p" \
      bash -c "dpkg-deb -c '$A/$p-dbgsym_1.0.0-1_amd64.deb' 2>/dev/null | grep -qF './usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug'"
  done
  F=$(dpkg-deb -f "$A/rudo_1.0.0-1_amd64.deb")
  pruefe "rudo: the fields given" bash -c 'grep -qxF "Maintainer: $2" <<<"$1" && grep -qxF "Homepage: $3" <<<"$1"' _ "$F" "$TESTBETREUER" "$WEB"
  pruefe "rudo recommends Qt's German texts, does not depend on them" \
    bash -c 'grep -qxF "Recommends: qt6-translations-l10n" <<<"$1" && ! grep "^Depends:" <<<"$1" | grep -q qt6-translations' _ "$F"
  pruefe "rudo-pruefen suggests rudo" test "$(dpkg-deb -f "$A/rudo-pruefen_1.0.0-1_amd64.deb" Suggests)" = rudo
  pruefe "the Debian changelog is 1.0.0-1" bash -c "zcat '$ARBEIT/x/usr/share/doc/rudo/changelog.Debian.gz' | head -1 | grep -q '^rudo (1.0.0-1) '"
  # rudo-web: the page's files (its script bundled by Debian's esbuild, so
  # not the bytes of scripts/web.sh's), with its own copyright file.
  mkdir -p "$ARBEIT/web"
  dpkg-deb -x "$A/rudo-web_1.0.0-1_all.deb" "$ARBEIT/web"
  SEITE=$(sed -n 's/^RUDO_WEB_SEITE:[A-Z]*=//p' "$BAU/CMakeCache.txt")
  pruefe "rudo-web holds the page's files under usr/share/rudo/web" \
    diff <(cd "$SEITE" && find . | sort) <(cd "$ARBEIT/web/usr/share/rudo/web" && find . | sort)
  pruefe "rudo-web holds nothing else but its documentation" \
    test -z "$(cd "$ARBEIT/web" && find . ! -type d | grep -v -e '^\./usr/share/rudo/web/' -e '^\./usr/share/doc/rudo-web/' -e '^\./usr/share/lintian/overrides/rudo-web$')"
  pruefe "rudo-web's copyright file is debian/rudo-web.copyright" \
    cmp -s "$ARBEIT/web/usr/share/doc/rudo-web/copyright" "$QUELLE/debian/rudo-web.copyright"
  pruefe "debian/watch and debian/upstream/metadata name the addresses given" \
    bash -c "grep -qF '$WEB/freigaben' '$A/rudo-1.0.0/debian/watch' && grep -qxF 'Bug-Database: $WEB/fehler' '$A/rudo-1.0.0/debian/upstream/metadata'"
  # The source package itself (debian/ beside an upstream archive of the
  # rest; without the page's npm modules, which hold generated JavaScript
  # and so cannot go into a source package): dpkg-source builds it, lintian
  # --pedantic finds nothing.
  Q=$ARBEIT/quelle
  kopie "$Q/rudo-1.0.0"
  (cd "$Q" && tar --exclude=rudo-1.0.0/debian -cJf rudo_1.0.0.orig.tar.xz rudo-1.0.0 &&
   cd rudo-1.0.0 && bash paket/debian_einrichten.sh --betreuer "$TESTBETREUER" "${OPTIONEN[@]}" &&
   dpkg-source -b .) >"$ARBEIT/quelle.log" 2>&1
  pruefe "dpkg-source builds the source package" test -f "$Q/rudo_1.0.0-1.dsc" || cat "$ARBEIT/quelle.log"
  [ -f "$Q/rudo_1.0.0-1.dsc" ] && lintian_ohne_befund "$Q/rudo_1.0.0-1.dsc"
  # The same files as an install of the build folder (the CPack packages'
  # content), the documentation aside, which each way writes its own.
  DESTDIR=$ARBEIT/install cmake --install "$BAU" --prefix /usr >/dev/null 2>&1
  (cd "$ARBEIT/install" && find . ! -type d | grep -v '^\./usr/share/doc/' | sort) >"$ARBEIT/install.liste"
  (cd "$ARBEIT/x" && find . ! -type d | grep -v -e '^\./usr/share/doc/' -e '^\./usr/share/lintian/' | sort) >"$ARBEIT/debian.liste"
  pruefe "the packages hold what cmake --install installs" diff "$ARBEIT/install.liste" "$ARBEIT/debian.liste"
  ;;
gleich)
  A=$ZIEL/a
  [ -f "$A/rudo_1.0.0-1_amd64.changes" ] || { echo "FAIL - no build in $A (test paket_debian_bau)"; exit 1; }
  B=$ZIEL/zweiter-bau-woanders
  rm -rf "$B"; mkdir -p "$B"
  pruefe "a second build, elsewhere, under umask 002, another time zone and locale" \
    bash -c "umask 002; export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 LANG=C.UTF-8; $(declare -f kopie baue); QUELLE='$QUELLE' TESTBETREUER='$TESTBETREUER' OPTIONEN=(${OPTIONEN[*]@Q}); baue '$B'"
  for p in rudo_1.0.0-1_amd64 rudo-pruefen_1.0.0-1_amd64 rudo-dbgsym_1.0.0-1_amd64 rudo-pruefen-dbgsym_1.0.0-1_amd64 rudo-web_1.0.0-1_all; do
    pruefe "$p.deb is the same, byte for byte" cmp "$A/$p.deb" "$B/$p.deb"
  done
  rm -rf "$B"
  ;;
*) echo "debian_test.sh bau|pruefen|gleich BAUORDNER" >&2; exit 2 ;;
esac
exit $FEHLER
