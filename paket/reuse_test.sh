#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The tree is REUSE-compliant: reuse lint over the files git tracks or would
# track. Outside a git checkout, over a copy without the build folders.
set -uo pipefail
QUELLE=$(cd "$(dirname "$0")/.." && pwd)
if git -C "$QUELLE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  reuse --root "$QUELLE" lint
else
  KOPIE=$(mktemp -d); trap 'rm -rf "$KOPIE"' EXIT
  (cd "$QUELLE" && tar --exclude='./build*' --exclude='./obj-*' -cf - .) | tar -xf - -C "$KOPIE"
  reuse --root "$KOPIE" lint
fi
