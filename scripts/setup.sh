#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what RUDO needs on a Debian machine (as root, or through sudo)
# and builds it into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
PAKETE=(cmake g++ ninja-build googletest libgtest-dev libgmock-dev libbenchmark-dev
        qt6-base-dev qt6-translations-l10n qt6-qpa-plugins libgl-dev
        xvfb xdotool imagemagick x11-utils fonts-dejavu-core
        clang libclang-rt-14-dev
        libpng-dev
        nlohmann-json3-dev python3
        chromium
        time
        dpkg-dev lintian desktop-file-utils appstream help2man librsvg2-bin libxml2-utils file binutils
        openbox libxcb1-dev)
fehlend=()
for p in "${PAKETE[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${fehlend[@]}"
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
