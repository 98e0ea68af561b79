#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its asset build need; does nothing when all are there.
set -euo pipefail
packages=(
  build-essential cmake pkg-config python3
  libsdl2-dev libx11-dev libcairo2-dev libpango1.0-dev librsvg2-dev libgdk-pixbuf-2.0-dev librsvg2-bin
  libpugixml-dev nlohmann-json3-dev libmpg123-dev libcurl4-openssl-dev libwebkit2gtk-4.1-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-sil-andika fonts-dejavu-core
  espeak-ng lame sox libsox-fmt-mp3
  xvfb xauth xdotool imagemagick poppler-utils
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq || true
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
