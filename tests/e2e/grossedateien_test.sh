#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The real executable with huge sparse files in its folder (the robot's
# sprite and all four last-state files, 3 GB each) under a 4 GB address-space
# limit: it comes up as on a first start, the robot's sprite clear, "Ende"
# leaves the files it could not read as they were, and the peak memory
# stays under 100 MB.
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
BIN=$(readlink -f "$1")
DATEN=$(cd "$(dirname "$0")/../../data" && pwd)

starte_xvfb

G="$ARBEIT/gross"
mkdir -p "$G" && cp "$BIN" "$G/rudo" && cp "$DATEN"/*.Dat "$G/"
for f in RUDO.Dat LastRaum.Dat LastProgramm.Dat Last.Dat Form.Dat; do
  rm -f "$G/$f"; truncate -s 3G "$G/$f"
done
(cd "$G" && ulimit -v 4000000 && exec /usr/bin/time -o "$ARBEIT/speicher" -f '%M' ./rudo) & RUDO=$!
HAUPT=$(warte_fenster 'RUDO - "Neu"')
pruefe 'huge files: the main window comes up titled RUDO - "Neu"' test -n "$HAUPT"
pruefe "huge files: the program window comes up titled Neu" test -n "$(warte_fenster 'Editor - "Neu"')"
[ -n "$HAUPT" ] && beende "$HAUPT" "$RUDO"
pruefe "huge files: Ende ends the program" warte_ende "$RUDO"
# A last-state file the start could not read is not replaced by the empty
# state shown instead of it.
for f in LastRaum.Dat LastProgramm.Dat Last.Dat Form.Dat; do
  pruefe "$f, unread, stays as it was" test "$(stat -c %s "$G/$f")" = $((3 * 1024 * 1024 * 1024))
done
pruefe "the huge sprite file stays as it was" test "$(stat -c %s "$G/RUDO.Dat")" = $((3 * 1024 * 1024 * 1024))
pruefe "the folder takes almost no disk space" test "$(du -sk "$G" | cut -f1)" -lt 100000
pruefe "no temporary file is left" test -z "$(find "$G" -name '*.tmp-*')"
SPEICHER=$(tail -1 "$ARBEIT/speicher" 2>/dev/null)
echo "peak memory: ${SPEICHER:-?} KiB"
pruefe "peak memory under 100 MB" test "${SPEICHER:-999999}" -lt 102400

exit $FEHLER
