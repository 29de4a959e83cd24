#!/usr/bin/env bash
# Installs the Debian packages the project needs; does nothing when all are present.
set -euo pipefail

PACKAGES=(
  qt6-base-dev qt6-base-private-dev libqt6sql6-mysql libqt6sql6-sqlite qt6-charts-dev
  qt6-declarative-dev qt6-5compat-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libgl-dev mariadb-server mariadb-client libopencv-dev libopencv-contrib-dev opencv-data
  libqrencode-dev libxlsxwriter-dev libfreexl-dev nginx openssl curl xvfb xauth poppler-utils
  fonts-dejavu-core fonts-liberation2 breeze-icon-theme ccache cmake ninja-build pkg-config g++ lld tzdata python3
  python3-openpyxl
  python3-xlrd
  python3-xlwt
  python3-icalendar
  python3-aiosmtpd
  libical-dev
  zbar-tools
  wrk
  p7zip-full
  faketime
  libjs-jquery libjs-bootstrap libjs-modernizr fonts-font-awesome
  chromium chromium-driver python3-selenium
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
# The distribution's own server instance is not used; keep it from holding the default port.
if command -v systemctl >/dev/null 2>&1 && systemctl is-active --quiet mariadb 2>/dev/null; then
  $SUDO systemctl stop mariadb || true
fi
