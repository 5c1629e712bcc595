#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs only what building and running RUDO needs (as root, or through
# sudo), builds it into build/ and starts it. A build/ that scripts/setup.sh
# made keeps its tests; a new one is made without them.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakete.sh
installiere "${BAU_PAKETE[@]}"
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUDO_TESTS=OFF -DRUDO_BENCH=OFF -DRUDO_PAKET=OFF
fi
cmake --build build -j "$(nproc)" --target rudo rudo_bilder rudo_aufgaben
exec build/src/ui/rudo "$@"
