#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the distributor's part of debian/ from its templates: debian/control
# and debian/changelog with the maintainer, and, only where an address is
# given, the Homepage and Vcs fields, debian/upstream/metadata and
# debian/watch. Nothing is made up: a field without its option is left out.
#   bash paket/debian_einrichten.sh [--betreuer "Name <adresse>"]
#        [--webadresse URL] [--fehlermeldung URL] [--vcs-git URL]
#        [--vcs-browser URL] [--freigaben URL]
# --betreuer defaults to DEBFULLNAME and DEBEMAIL, as dch takes them.
# --freigaben: the page that links the release archives rudo-X.Y.Z.tar.gz.
# Then: dpkg-buildpackage -us -uc -b
set -euo pipefail
QUELLE=$(cd "$(dirname "$0")/.." && pwd)
D=$QUELLE/debian
betreuer="" web="" fehler="" vcsgit="" vcsweb="" freigaben=""
if [ -n "${DEBEMAIL:-}" ]; then
  if [[ "$DEBEMAIL" == *"<"*">"* ]]; then betreuer=$DEBEMAIL
  elif [ -n "${DEBFULLNAME:-}" ]; then betreuer="$DEBFULLNAME <$DEBEMAIL>"; fi
fi
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || { echo "debian_einrichten.sh: $1 braucht einen Wert" >&2; exit 2; }
  case $1 in
    --betreuer) betreuer=$2 ;;
    --webadresse) web=$2 ;;
    --fehlermeldung) fehler=$2 ;;
    --vcs-git) vcsgit=$2 ;;
    --vcs-browser) vcsweb=$2 ;;
    --freigaben) freigaben=$2 ;;
    *) echo "debian_einrichten.sh: unbekannte Option $1" >&2; exit 2 ;;
  esac
  shift 2
done
if ! [[ "$betreuer" =~ ^[^\<\>@]+\ \<[^\<\>@\ ]+@[^\<\>@\ ]+\>$ ]]; then
  echo "debian_einrichten.sh: --betreuer \"Name <adresse>\" fehlt oder ist keine Adresse (oder DEBFULLNAME und DEBEMAIL setzen)" >&2
  exit 2
fi
for url in "$web" "$fehler" "$vcsgit" "$vcsweb" "$freigaben"; do
  if [ -n "$url" ] && ! [[ "$url" =~ ^https?://[^[:space:]]+$ ]]; then
    echo "debian_einrichten.sh: keine Webadresse: $url" >&2; exit 2
  fi
done

# The release's time, the one the project's CMake gives its metadata.
epoche=$(sed -n 's/^ *set(RUDO_AUSGABE_EPOCHE \([0-9]*\)).*/\1/p' "$QUELLE/CMakeLists.txt")
[ -n "$epoche" ] || { echo "debian_einrichten.sh: RUDO_AUSGABE_EPOCHE fehlt in CMakeLists.txt" >&2; exit 2; }
zeit=$(LC_ALL=C date -u -R -d "@$epoche")

felder=""
[ -n "$web" ] && felder+="Homepage: $web"$'\n'
[ -n "$vcsweb" ] && felder+="Vcs-Browser: $vcsweb"$'\n'
[ -n "$vcsgit" ] && felder+="Vcs-Git: $vcsgit"$'\n'
ersetze() {  # template target: @BETREUER@, @ZEIT@ and the line @FELDER@
  awk -v b="$betreuer" -v z="$zeit" -v f="$felder" '
    $0 == "@FELDER@" { printf "%s\n", f; next }
    { gsub(/@BETREUER@/, b); gsub(/@ZEIT@/, z); print }' "$1" >"$2.neu"
  mv "$2.neu" "$2"
}
ersetze "$D/control.in" "$D/control"
ersetze "$D/changelog.in" "$D/changelog"

mkdir -p "$D/upstream"
rm -f "$D/upstream/metadata" "$D/watch"
{
  [ -n "$fehler" ] && echo "Bug-Database: $fehler"
  [ -n "$vcsgit" ] && echo "Repository: $vcsgit"
  [ -n "$vcsweb" ] && echo "Repository-Browse: $vcsweb"
  true
} >"$D/upstream/metadata.neu"
if [ -s "$D/upstream/metadata.neu" ]; then
  mv "$D/upstream/metadata.neu" "$D/upstream/metadata"
else
  rm -f "$D/upstream/metadata.neu"
fi
if [ -n "$freigaben" ]; then
  printf 'version=4\n%s .*/rudo-(\\d[\\d.]*)\\.tar\\.(?:gz|xz)\n' "$freigaben" >"$D/watch"
fi
echo "debian/ eingerichtet für $betreuer"
