# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the package tests; sourced, not run. Each check prints one
# "ok"/"FAIL" line; a failure sets FEHLER.
FEHLER=0
ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
pruefe() {
  local text=$1; shift
  if "$@"; then echo "ok   - $text"; else echo "FAIL - $text"; FEHLER=1; fi
}
# The tests' own maintainer, on a domain that cannot exist (RFC 2606): the
# packages the tests build are never shipped.
TESTADRESSE=paketpruefung@rudo.invalid
TESTBETREUER="RUDO Paketprüfung <$TESTADRESSE>"

# lintian --pedantic on packages or a .changes file: it runs through and
# reports no error and no warning (pedantic and info hints are shown).
lintian_ohne_befund() {
  local status
  lintian --pedantic --display-info --tag-display-limit 0 "$@" >"$ARBEIT/lintian.log" 2>"$ARBEIT/lintian.fehler"
  status=$?
  sed 's/^/  lintian: /' "$ARBEIT/lintian.log"
  [ "$status" -eq 0 ] || sed 's/^/  lintian (stderr): /' "$ARBEIT/lintian.fehler"
  pruefe "lintian --pedantic ran through ($status) with no error and no warning" \
    test "$status" -eq 0 -a -z "$(grep -E '^[EW]:' "$ARBEIT/lintian.log")"
}

# The desktop entry, the AppStream metadata and the MIME types under the
# unpacked tree $1; $2 is the homepage given (or empty).
metadaten_gueltig() {
  local d=$1 web=$2 meta=$1/usr/share/metainfo/de.rudo.rudo.metainfo.xml
  pruefe "desktop-file-validate passes" desktop-file-validate "$d/usr/share/applications/de.rudo.rudo.desktop"
  pruefe "the desktop entry names the window class" grep -qx 'StartupWMClass=rudo' "$d/usr/share/applications/de.rudo.rudo.desktop"
  pruefe "appstreamcli validate --no-net --pedantic passes" appstreamcli validate --no-net --pedantic "$meta"
  pruefe "the metadata's licences" bash -c "grep -qF '<project_license>GPL-3.0-or-later</project_license>' '$meta' &&
    grep -qF '<metadata_license>CC0-1.0</metadata_license>' '$meta'"
  if [ -n "$web" ]; then
    pruefe "the metadata's homepage and screenshot are the address given" bash -c "grep -qF '<url type=\"homepage\">$web</url>' '$meta' &&
      grep -qF '<image>$web/docs/erster-start.png</image>' '$meta'"
  else
    pruefe "no homepage and no screenshot in the metadata without an address" bash -c "! grep -qE '<url |<screenshot' '$meta'"
  fi
  pruefe "the MIME types are well formed" xmllint --noout "$d/usr/share/mime/packages/rudo.xml"
}

# No placeholder address in the unpacked tree $1 nor in the fields of the
# packages that follow.
keine_platzhalter() {
  local d=$1; shift
  local funde
  funde=$(grep -rlE 'example\.(org|com|net)' "$d" 2>/dev/null; for p in "$@"; do dpkg-deb -I "$p" | grep -E 'example\.(org|com|net)'; done)
  pruefe "no placeholder address in the packages${funde:+ ($funde)}" test -z "$funde"
}

# The man pages under the unpacked tree $1: German headings, no hyphenation,
# every section asked for, the checker's options each on a line of their
# own, no character lost, and man renders them without a warning.
handbuch_deutsch() {
  local d=$1 seite text
  for seite in rudo rudo-pruefen; do
    text=$(zcat "$d/usr/share/man/man1/$seite.1.gz")
    pruefe "$seite(1): the German headings" bash -c 'for h in BEZEICHNUNG ÜBERSICHT BESCHREIBUNG OPTIONEN RÜCKGABEWERT BEISPIELE "\"FEHLER MELDEN\"" COPYRIGHT "\"SIEHE AUCH\""; do
        grep -qxF ".SH $h" <<<"$1" || { echo "  missing .SH $h"; exit 1; }; done' _ "$text"
    pruefe "$seite(1): no English heading" bash -c '! grep -qE "^\.SH \"?(NAME|SYNOPSIS|DESCRIPTION|OPTIONS|EXIT STATUS|EXAMPLES|REPORTING BUGS|SEE ALSO)\"?$" <<<"$1"' _ "$text"
    pruefe "$seite(1): no hyphenation by English rules" grep -qx '.nh' <<<"$text"
    pruefe "$seite(1): the month in German" grep -qE '^\.TH [^"]*"1" "(Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember) [0-9]{4}"' <<<"$text"
    pruefe "$seite(1): no character lost on the way" bash -c '! grep -qF "??" <<<"$1"' _ "$text"
    pruefe "$seite(1): man renders it without a warning" \
      bash -c "LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l '$d/usr/share/man/man1/$seite.1.gz' 2>&1 >/dev/null | grep . && exit 1 || exit 0"
  done
  text=$(zcat "$d/usr/share/man/man1/rudo-pruefen.1.gz")
  pruefe "rudo-pruefen(1): --bild BILD.png stands apart from its description" \
    bash -c 'grep -A1 -xF "\\fB\\-\\-bild\\fR BILD.png" <<<"$1" | tail -1 | grep -q "^der Raum am Ende"' _ "$text"
  pruefe "rudo-pruefen(1): --bericht DATEI.html stands apart from its description" \
    bash -c 'grep -A1 -xF "\\fB\\-\\-bericht\\fR DATEI.html" <<<"$1" | tail -1 | grep -q "^ein Klassenbericht"' _ "$text"
  pruefe "rudo(1) names the licence" grep -qF 'GNU GPL Version 3 oder neuer' <<<"$(zcat "$d/usr/share/man/man1/rudo.1.gz")"
}

# The programs carry the hardening dpkg-buildflags gives (hardening=+all):
# hardening-check passes, leaving out only the checks for flags this
# Debian's dpkg-buildflags does not give.
gehaertet() {
  local flaggen ohne=() p
  flaggen=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
  # (hardening-check reports stack clash protection, without failing on it.)
  grep -q -- -fcf-protection <<<"$flaggen" || ohne+=(--nocfprotection)
  for p in "$@"; do
    hardening-check "${ohne[@]}" "$p" >"$ARBEIT/haertung.log" 2>&1
    local status=$?
    sed 's/^/  /' "$ARBEIT/haertung.log"
    pruefe "$(basename "$p"): hardened (PIE, stack protector, fortify, relro, bindnow)" test "$status" -eq 0
  done
}
