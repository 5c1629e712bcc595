#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The set-up scripts: installiere (scripts/pakete.sh) installs only what is
# missing, waits for another package manager's lock instead of failing, and
# gives up at once on any other failure; erzeuge_gebietsschema makes a
# missing locale, once; the build scripts/run.sh makes
# needs none of the test and packaging tools; paket/debian_einrichten.sh
# writes the distributor's part of debian/ from the options given only.
set -uo pipefail
QUELLE=$(cd "$(dirname "$0")/.." && pwd)
. "$(dirname "$0")/pakethilfen.sh"

# Stand-ins for apt-get, dpkg-query and sudo: dpkg-query knows "da" as
# installed; apt-get logs each call and fails `update` with a lock message as
# often as $ARBEIT/gesperrt says, or with $ARBEIT/kaputt's message.
mkdir -p "$ARBEIT/bin"
cat >"$ARBEIT/bin/dpkg-query" <<'SH'
#!/bin/sh
[ "$3" = da ] && printf 'install ok installed'
exit 0
SH
cat >"$ARBEIT/bin/apt-get" <<SH
#!/bin/sh
echo "\$*" >>"$ARBEIT/aufrufe"
case "\$*" in *update*)
  if [ -s "$ARBEIT/kaputt" ]; then cat "$ARBEIT/kaputt" >&2; exit 100; fi
  n=\$(cat "$ARBEIT/gesperrt" 2>/dev/null || echo 0)
  if [ "\$n" -gt 0 ]; then echo \$((n - 1)) >"$ARBEIT/gesperrt"
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4711 (apt-get)" >&2; exit 100; fi ;;
esac
exit 0
SH
printf '#!/bin/sh\nexec "$@"\n' >"$ARBEIT/bin/sudo"
chmod +x "$ARBEIT"/bin/*
lauf() {  # installiere with the stand-ins; the calls land in $ARBEIT/aufrufe
  : >"$ARBEIT/aufrufe"
  PATH="$ARBEIT/bin:$PATH" RUDO_APT_PAUSE=0 bash -c '. "$1/scripts/pakete.sh"; shift; installiere "$@"' _ "$QUELLE" "$@" \
    >"$ARBEIT/lauf.log" 2>&1
}

lauf da
pruefe "nothing missing: apt-get is not called" bash -c "[ $? -eq 0 ] && [ ! -s '$ARBEIT/aufrufe' ]"

echo 2 >"$ARBEIT/gesperrt"
lauf da fehlt
status=$?
pruefe "the lists locked twice: installs once they are free" test "$status" -eq 0
pruefe "  apt-get update tried three times, each waiting for dpkg's lock" \
  test "$(grep -cxF -- '-o DPkg::Lock::Timeout=600 update' "$ARBEIT/aufrufe")" -eq 3
pruefe "  then installs only what is missing, waiting for dpkg's lock" \
  test "$(grep -v update "$ARBEIT/aufrufe")" = "-o DPkg::Lock::Timeout=600 install -y fehlt"

echo "E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease" >"$ARBEIT/kaputt"
lauf fehlt
status=$?
pruefe "another failure of apt-get update: gives up at once and says why" \
  bash -c "[ $status -ne 0 ] && [ \$(wc -l <'$ARBEIT/aufrufe') -eq 1 ] && grep -q 'Failed to fetch' '$ARBEIT/lauf.log'"
rm -f "$ARBEIT/kaputt"

# erzeuge_gebietsschema with stand-ins for locale and locale-gen, on a copy
# of /etc/locale.gen: nothing done where the locale is there; else its line
# enabled (uncommented, or added once) and locale-gen run.
cat >"$ARBEIT/bin/locale" <<SH
#!/bin/sh
printf 'C\nC.utf8\nPOSIX\n'; cat "$ARBEIT/da" 2>/dev/null
SH
printf '#!/bin/sh\necho locale-gen >>"%s"\n' "$ARBEIT/aufrufe" >"$ARBEIT/bin/locale-gen"
chmod +x "$ARBEIT/bin/locale" "$ARBEIT/bin/locale-gen"
while IFS='|' read -r da vorher nachher fall; do
  : >"$ARBEIT/aufrufe"
  printf '%s' "$da" >"$ARBEIT/da"
  printf '# en_US.UTF-8 UTF-8\n%b' "$vorher" >"$ARBEIT/locale.gen"
  PATH="$ARBEIT/bin:$PATH" RUDO_LOCALE_GEN="$ARBEIT/locale.gen" \
    bash -c '. "$1/scripts/pakete.sh"; erzeuge_gebietsschema de_DE.UTF-8' _ "$QUELLE" >/dev/null 2>&1
  erwartet=locale-gen; [ -n "$da" ] && erwartet=""
  pruefe "locale $fall" bash -c '[ "$(cat "$1/aufrufe")" = "$2" ] &&
    [ "$(grep -cxF "de_DE.UTF-8 UTF-8" "$1/locale.gen")" = "$3" ] &&
    { [ -z "$2" ] || ! grep -qxF "# de_DE.UTF-8 UTF-8" "$1/locale.gen"; }' \
    _ "$ARBEIT" "$erwartet" "$nachher"
done <<'FAELLE'
de_DE.utf8|# de_DE.UTF-8 UTF-8\n|0|there: nothing done
|# de_DE ISO-8859-1\n# de_DE.UTF-8 UTF-8\n|1|missing, commented out: enabled, generated
||1|missing, no line: added, generated
|de_DE.UTF-8 UTF-8\n|1|missing, enabled: not added twice, generated
FAELLE

# paket/debian_einrichten.sh on a copy of what it reads: the maintainer from
# its option or from DEBFULLNAME/DEBEMAIL, never made up; a field only where
# its address is given.
einrichten() {  # einrichten [VAR=value...] -- options: in a fresh copy $ARBEIT/d
  rm -rf "$ARBEIT/d" && mkdir -p "$ARBEIT/d/paket"
  cp -r "$QUELLE/debian" "$ARBEIT/d/" && cp "$QUELLE/CMakeLists.txt" "$ARBEIT/d/"
  cp "$QUELLE/paket/debian_einrichten.sh" "$ARBEIT/d/paket/"
  rm -f "$ARBEIT/d/debian/control" "$ARBEIT/d/debian/changelog" "$ARBEIT/d/debian/watch"
  rm -rf "$ARBEIT/d/debian/upstream"
  local umgebung=()
  while [ "$1" != -- ]; do umgebung+=("$1"); shift; done
  shift
  env -u DEBEMAIL -u DEBFULLNAME "${umgebung[@]}" bash "$ARBEIT/d/paket/debian_einrichten.sh" "$@" >"$ARBEIT/d.log" 2>&1
}
einrichten --
status=$?
pruefe "debian_einrichten.sh without a maintainer stops and writes nothing" \
  bash -c "[ $status -eq 2 ] && grep -q -- '--betreuer' '$ARBEIT/d.log' && [ ! -e '$ARBEIT/d/debian/control' ]"
einrichten -- --betreuer "Ohne Adresse"
pruefe "  a maintainer without an address is refused" test ! -e "$ARBEIT/d/debian/control"
einrichten -- --betreuer "A B <a@b.invalid>" --webadresse "nicht eine adresse"
pruefe "  a web address that is none is refused" test ! -e "$ARBEIT/d/debian/control"
einrichten DEBFULLNAME="Erika Muster" DEBEMAIL=erika@muster.invalid --
pruefe "  the maintainer from DEBFULLNAME and DEBEMAIL, only the fields given" \
  bash -c "cd '$ARBEIT/d' && [ \"\$(dpkg-parsechangelog -S Maintainer)\" = 'Erika Muster <erika@muster.invalid>' ] &&
    [ \"\$(dpkg-parsechangelog -S Version)\" = 1.0.0-1 ] && grep -qxF 'Maintainer: Erika Muster <erika@muster.invalid>' debian/control &&
    ! grep -qE '^(Homepage|Vcs-)' debian/control && [ ! -e debian/watch ] && [ ! -e debian/upstream/metadata ] &&
    [ \"\$(dh_listpackages 2>/dev/null | sort | tr '\n' ' ')\" = 'rudo rudo-pruefen ' ]"
einrichten -- --betreuer "A B <a@b.invalid>" --webadresse https://rudo.invalid --vcs-git https://rudo.invalid/r.git \
  --fehlermeldung https://rudo.invalid/f --freigaben https://rudo.invalid/d
pruefe "  with addresses: Homepage, Vcs-Git, upstream metadata and watch" \
  bash -c "cd '$ARBEIT/d' && grep -qxF 'Homepage: https://rudo.invalid' debian/control &&
    grep -qxF 'Vcs-Git: https://rudo.invalid/r.git' debian/control && ! grep -q '^Vcs-Browser' debian/control &&
    grep -qxF 'Bug-Database: https://rudo.invalid/f' debian/upstream/metadata && grep -q '^https://rudo.invalid/d ' debian/watch &&
    [ \"\$(dh_listpackages 2>/dev/null | sort | tr '\n' ' ')\" = 'rudo rudo-pruefen ' ]"
pruefe "  the build profile pkg.rudo.web adds rudo-web" \
  bash -c "cd '$ARBEIT/d' && [ \"\$(DEB_BUILD_PROFILES=pkg.rudo.web dh_listpackages 2>/dev/null | sort | tr '\n' ' ')\" = 'rudo rudo-pruefen rudo-web ' ]"

# The configuration scripts/run.sh makes looks for none of the test and
# packaging tools, and still has the program.
cmake -S "$QUELLE" -B "$ARBEIT/bau" -G Ninja -DRUDO_TESTS=OFF -DRUDO_BENCH=OFF -DRUDO_PAKET=OFF >"$ARBEIT/cmake.log" 2>&1
pruefe "the run.sh configuration configures" test $? -eq 0
pruefe "  without GoogleTest, benchmark, help2man or rsvg-convert" \
  bash -c "! grep -iE '^(GTest|GTEST|benchmark|RUDO_HELP2MAN|RUDO_RSVG_CONVERT|RUDO_GZIP)[_A-Za-z]*:' '$ARBEIT/bau/CMakeCache.txt'"
pruefe "  with the targets run.sh builds" \
  bash -c "ninja -C '$ARBEIT/bau' -t targets all | grep -qE '^(rudo|rudo_bilder|rudo_aufgaben):' &&
           [ \$(ninja -C '$ARBEIT/bau' -t targets all | grep -cE '^(rudo|rudo_bilder|rudo_aufgaben):') -eq 3 ]"
exit $FEHLER
