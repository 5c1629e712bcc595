#!/usr/bin/env bash
# Installs what is missing, builds RUDO into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec build/src/ui/rudo
