#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser page into build-web/rudo-web/ (the core compiled to
# WebAssembly, the page's script bundled, the static files), installing on a
# Debian machine what that needs when it is missing. With --test it then runs
# the page's tests in headless Chromium (Node's test runner).
#   bash scripts/web.sh [--test] [--nur-test]
set -euo pipefail
cd "$(dirname "$0")/.."
bauen=1; testen=0
for a in "$@"; do
  case "$a" in
    --test) testen=1 ;;
    --nur-test) bauen=0; testen=1 ;;
    *) echo "web.sh: unbekannte Option $a" >&2; exit 2 ;;
  esac
done

# Each Debian package with what shows it is there: a machine may have node
# and npm from elsewhere, and Debian's npm would conflict with that node.
fehlend=()
brauche() { [ -e "$2" ] || command -v "$2" >/dev/null 2>&1 || fehlend+=("$1"); }
brauche emscripten emcmake
brauche node-acorn /usr/share/nodejs/acorn
brauche nodejs node
brauche npm npm
brauche chromium /usr/bin/chromium
brauche cmake cmake
brauche ninja-build ninja
if [ ${#fehlend[@]} -gt 0 ]; then
  . scripts/pakete.sh
  installiere "${fehlend[@]}"
fi

# CodeMirror, esbuild and playwright-core exactly as locked; no browser is
# downloaded (the tests drive Debian's Chromium).
if [ ! -f web/node_modules/.package-lock.json ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi

# emscripten's JS optimiser finds Debian's acorn here.
export NODE_PATH=/usr/share/nodejs
if [ "$bauen" = 1 ]; then
  # Optimised for speed, not size: the page's start runs in the browser's
  # first, unoptimised compile of the WebAssembly, where -Os's calls cost
  # twice the time for a few kB less.
  emcmake cmake -S . -B build-web -G Ninja -DRUDO_WEB=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-web
fi
if [ "$testen" = 1 ]; then
  RUDO_WEB_ORDNER="$PWD/build-web/rudo-web" node --test --test-concurrency=2 tests/web/
fi
