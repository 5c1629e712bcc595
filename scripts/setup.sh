#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building RUDO and everything around it needs on a Debian
# machine (as root, or through sudo): the tests, benchmarks, fuzzing and
# packaging too, and the locale with a decimal comma the tests use; then
# builds all of it into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakete.sh
installiere "${BAU_PAKETE[@]}" "${TEST_PAKETE[@]}"
erzeuge_gebietsschema "$TEST_GEBIETSSCHEMA"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUDO_TESTS=ON -DRUDO_BENCH=ON -DRUDO_PAKET=ON
cmake --build build -j "$(nproc)"
