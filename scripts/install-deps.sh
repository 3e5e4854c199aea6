#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the run need.
# Only asks apt when something is missing, so a second run is quick.
# Extra package names given as arguments are installed too (scripts/screenshots.sh).
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  libmosquitto-dev mosquitto mosquitto-clients
  qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev libqt5serialport5-dev libqt5svg5-dev
  qttools5-dev qttools5-dev-tools qtdeclarative5-dev-tools
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
  qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtgraphicaleffects
  qml-module-qttest
  fonts-noto-cjk fonttools
  xvfb xauth
  chromium nodejs npm
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  # A node from elsewhere (NodeSource) brings its own npm and conflicts with Debian's.
  if [ "$p" = npm ] && command -v npm >/dev/null; then continue; fi
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
