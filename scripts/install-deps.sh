#!/usr/bin/env bash
# Installs everything planet needs to build, run and test on Debian 12.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev libxkbcommon-dev qt6-base-dev-tools libqt6svg6 qt6-image-formats-plugins
  libgl-dev libxcb1-dev libxcb-shape0-dev libxcb-xfixes0-dev
  libcanberra-dev libjpeg-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fp-utils
  xvfb xauth openbox xcompmgr xdotool x11-utils x11-xserver-utils imagemagick
  fonts-dejavu-core xdg-utils ccache desktop-file-utils
  clang-format clang-tidy
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
