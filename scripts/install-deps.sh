#!/usr/bin/env bash
# Installs the Debian packages the program, its build and its tests need,
# only those that are missing.
set -euo pipefail
PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev
  libmpg123-dev libmp3lame-dev libtag1-dev libxcb1-dev libzip-dev
  lame yt-dlp ffmpeg
  xvfb xauth x11-utils imagemagick fonts-noto-cjk
  sox libsox-fmt-mp3 python3 dbus at-spi2-core
  clang libclang-rt-14-dev ccache
  desktop-file-utils appstream lintian dpkg-dev debootstrap
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
