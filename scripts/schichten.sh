#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The floors of the source tree: every folder includes only its own floor or
# lower ones, and no core folder includes Qt. Exit 1 with one line per
# include that points upward.
#   grund                  files, numbers, text, interfaces
#   room, editor, sprites  on grund (one floor, they may use each other)
#   language               on room, editor, sprites
#   app                    the application state, on language and below
#   tools                  the checker, on app and below (no Qt)
#   ui                     the windows, on everything; inside it one room
#                          per window:
#     ui/common            Qt adapters, no window
#     ui/mainwindow, ui/program, ui/panels, ui/dialogs
#                          one window each, on common only
#     ui/shell             start-up and wiring, the only room that knows
#                          every window
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A ERLAUBT=(
  [src/grund]="grund"
  [src/room]="grund room editor sprites"
  [src/editor]="grund room editor sprites"
  [src/sprites]="grund room editor sprites"
  [src/language]="grund room editor sprites language"
  [src/app]="grund room editor sprites language app"
  [tools]="grund room editor sprites language app"
)

# The rooms of src/ui and the rooms each may include.
declare -A RAEUME=(
  [common]="common"
  [mainwindow]="common mainwindow"
  [program]="common program"
  [panels]="common panels"
  [dialogs]="common dialogs"
  [shell]="common mainwindow program panels dialogs shell"
)

fehler=0
# Every file of src/ui lies in a room, and includes only what its room may.
while IFS= read -r datei; do
  raum=${datei#src/ui/}
  raum=${raum%%/*}
  if [ -z "${RAEUME[$raum]+x}" ]; then
    echo "$datei: lies outside the rooms of src/ui"
    fehler=1
    continue
  fi
  while IFS= read -r ziel; do
    case "$ziel" in
      ui/*/*) ;;
      ui/*) echo "$datei: includes $ziel, which lies outside the rooms of src/ui"; fehler=1; continue ;;
      *) continue ;;
    esac
    zielraum=${ziel#ui/}
    zielraum=${zielraum%%/*}
    if ! grep -qw -- "$zielraum" <<<"${RAEUME[$raum]}"; then
      echo "$datei: includes $ziel; the room $raum may include only ${RAEUME[$raum]}"
      fehler=1
    fi
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/p' "$datei")
done < <(find src/ui -name '*.h' -o -name '*.cpp' | sort)

for ordner in "${!ERLAUBT[@]}"; do
  [ -d "$ordner" ] || continue
  while IFS= read -r treffer; do
    datei=${treffer%%:*}
    ziel=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*[<"]([^">]*)[">].*/\1/' <<<"$treffer")
    case "$ziel" in
      Q*|qt*) schicht=Qt ;;
      */*) schicht=${ziel%%/*} ;;
      *) continue ;;   # a file of the same folder, or the standard library
    esac
    if ! grep -qw -- "$schicht" <<<"${ERLAUBT[$ordner]}"; then
      # The standard library has folders of its own (sys/, bits/); only the
      # project's floors and Qt count.
      case "$schicht" in
        grund|room|editor|sprites|language|app|tools|ui|Qt) ;;
        *) continue ;;
      esac
      echo "$datei: includes $ziel, which lies above ${ordner#src/}"
      fehler=1
    fi
  done < <(grep -rHnE '^[[:space:]]*#[[:space:]]*include' "$ordner" --include='*.h' --include='*.cpp' || true)
done
[ "$fehler" = 0 ] && echo "Schichten: every include points to its own floor or a lower one, and in src/ui to its own room or one it may use"
exit "$fehler"
