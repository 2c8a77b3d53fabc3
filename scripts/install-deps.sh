#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Brontex need.
# Does nothing (and never touches the network) when everything is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev
  qt6-webengine-dev qt6-webengine-dev-tools
  qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n
  libopencv-core-dev libopencv-imgproc-dev libopencv-videoio-dev
  ffmpeg
  libminizip-dev zlib1g-dev
  libgl-dev
  fonts-dejavu-core fonts-urw-base35 fonts-liberation2
  xvfb xauth
  python3
  poppler-utils python3-icalendar
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
