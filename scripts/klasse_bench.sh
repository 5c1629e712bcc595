#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmark (not a test): a class of 100 programs of 1000 lines checked on
# the page "Klasse prüfen" against rudo-pruefen, printed as a ratio.
# Builds nothing: run scripts/setup.sh and scripts/web.sh first.
# Usage: scripts/klasse_bench.sh [path/to/rudo-pruefen]
set -euo pipefail
HIER=$(cd "$(dirname "$0")/.." && pwd)
exec node "$HIER/bench/web/klasse_bench.mjs" "$(readlink -f "${1:-$HIER/build/tools/rudo-pruefen}")"
