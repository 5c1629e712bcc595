# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages RUDO's scripts install; sourced, not run.
# What building and running RUDO needs (scripts/run.sh):
BAU_PAKETE=(cmake g++ ninja-build
            qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev libxcb1-dev
            libpng-dev nlohmann-json3-dev fonts-dejavu-core)
# What the tests, benchmarks, fuzzing and packaging add (scripts/setup.sh,
# scripts/test.sh; esbuild for the Debian build of the browser page):
TEST_PAKETE=(googletest libgtest-dev libgmock-dev libbenchmark-dev libxcb-damage0-dev
             xvfb xdotool imagemagick x11-utils openbox
             clang libclang-rt-14-dev
             python3 chromium time
             build-essential dpkg-dev debhelper devscripts lintian reuse man-db
             desktop-file-utils appstream help2man librsvg2-bin libxml2-utils file binutils
             locales esbuild)
# The test that numbers are read and written alike in any locale needs one
# with a decimal comma (erzeuge_gebietsschema below).
TEST_GEBIETSSCHEMA=de_DE.UTF-8

# installiere PAKET...: installs those not installed yet, as root or through
# sudo, after apt-get update. Another apt-get or dpkg at work (a second
# script, the system's own updates) is waited for, up to 10 minutes, instead
# of failing on its lock.
installiere() {
  local fehlend=() p SUDO="" i log
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  echo "Installiere: ${fehlend[*]}"
  # DPkg::Lock::Timeout waits for dpkg's lock; apt-get update takes the lock
  # of the package lists, which it does not wait for: try again.
  log=$(mktemp)
  for i in $(seq 60); do
    if $SUDO apt-get -o DPkg::Lock::Timeout=600 update 2>"$log"; then break; fi
    if ! grep -qiE 'could not get lock|unable to lock' "$log" || [ "$i" -eq 60 ]; then
      cat "$log" >&2; rm -f "$log"; return 1
    fi
    echo "apt-get update wartet auf eine andere Paketverwaltung …"
    sleep "${RUDO_APT_PAUSE:-10}"
  done
  rm -f "$log"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y "${fehlend[@]}"
}

# erzeuge_gebietsschema NAME.UTF-8: makes the locale, as root or through
# sudo, unless the machine has it: enabled in /etc/locale.gen (or
# RUDO_LOCALE_GEN), so that an update of the package locales keeps it, then
# locale-gen.
erzeuge_gebietsschema() {
  local name=$1 SUDO="" liste=${RUDO_LOCALE_GEN:-/etc/locale.gen}
  local kurz=${name%.UTF-8}.utf8
  locale -a 2>/dev/null | grep -qixF -e "$name" -e "$kurz" && return 0
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  echo "Erzeuge das Gebietsschema $name"
  if grep -qE "^# *$name UTF-8\$" "$liste"; then
    $SUDO sed -i -E "s/^# *($name UTF-8)\$/\1/" "$liste"
  elif ! grep -qxF "$name UTF-8" "$liste"; then
    echo "$name UTF-8" | $SUDO tee -a "$liste" >/dev/null
  fi
  $SUDO locale-gen
}
