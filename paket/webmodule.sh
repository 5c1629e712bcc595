#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes webmodule/ at the top of the tree: the npm packages the page's
# script bundles (what web/package-lock.json locks as dependencies, without
# esbuild and playwright-core, which only build and test the page), as
# `npm ci` in web/ (scripts/web.sh) fetched them. A Debian build fetches
# nothing: with the build profile pkg.rudo.web, debian/rules bundles the
# page from webmodule/ with Debian's esbuild and emscripten.
#   bash paket/webmodule.sh [--ziel ORDNER] [--archiv]
# --ziel writes the modules to ORDNER instead (a copy of the tree's
# webmodule/); --archiv also writes rudo_VERSION.orig-webmodule.tar.xz
# beside the tree the folder is in (../ for the tree's own), the upstream
# component dpkg-source unpacks as webmodule/ beside rudo_VERSION.orig.tar.xz.
set -euo pipefail
cd "$(dirname "$0")/.."
archiv=0 ziel=$PWD/webmodule
while [ $# -gt 0 ]; do
  case $1 in
    --archiv) archiv=1 ;;
    --ziel) [ $# -ge 2 ] || { echo "webmodule.sh: --ziel braucht einen Ordner" >&2; exit 2; }
            ziel=$(readlink -f "$2"); shift ;;
    *) echo "webmodule.sh: unbekannte Option $1" >&2; exit 2 ;;
  esac
  shift
done
[ -f web/node_modules/.package-lock.json ] ||
  { echo "webmodule.sh: web/node_modules fehlt (erst bash scripts/web.sh)" >&2; exit 1; }
wurzel=$PWD/web/node_modules/
module=$(cd web && npm ls --omit=dev --all --parseable | sed -n "s|^$wurzel||p" | sort -u)
[ -n "$module" ] || { echo "webmodule.sh: npm ls nennt keine Module" >&2; exit 1; }
rm -rf "$ziel" && mkdir -p "$ziel"
for m in $module; do
  # A package's own nested node_modules are listed (and copied) by themselves.
  mkdir -p "$ziel/$m"
  (cd "web/node_modules/$m" && tar --exclude=./node_modules -cf - .) | tar -xf - -C "$ziel/$m"
done
echo "$ziel: $(wc -w <<<"$module") Module"
if [ "$archiv" = 1 ]; then
  version=$(sed -n 's/^project(rudo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  epoche=$(sed -n 's/^ *set(RUDO_AUSGABE_EPOCHE \([0-9]*\)).*/\1/p' CMakeLists.txt)
  tar --sort=name --mtime="@$epoche" --owner=0 --group=0 --numeric-owner --mode=go-w,a+rX \
      -cJf "$(dirname "$(dirname "$ziel")")/rudo_$version.orig-webmodule.tar.xz" -C "$(dirname "$ziel")" --transform="s|^$(basename "$ziel")|webmodule|" "$(basename "$ziel")"
  echo "$(dirname "$(dirname "$ziel")")/rudo_$version.orig-webmodule.tar.xz"
fi
