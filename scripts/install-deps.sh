#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the headless GUI runs need.
# fonts-liberation2: Liberation Mono, Serif and Sans, the metric-compatible stand-ins for the
# printouts' "Courier New" and their title and tree fonts; poppler-utils: pdftotext and pdfinfo,
# with which the tests read the printed PDF files; desktop-file-utils: desktop-file-validate,
# with which scripts/package.sh checks the package's menu entry; libreoffice-calc-nogui: soffice,
# with which a test takes the CSV export through Calc and back, as a user saving it would.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  zlib1g-dev libdeflate-dev
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth fonts-dejavu-core
  fonts-liberation2 poppler-utils
  desktop-file-utils
  libreoffice-calc-nogui
  dtv-scan-tables
  qt6-l10n-tools qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
