#!/usr/bin/env bash
# Installs everything planet needs to build, run and test on Debian 12.
# Safe to run again: nothing is asked for when every package is there. Root
# installs directly; anyone else through sudo, and only when a package is missing.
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
  mutter kwin-wayland sway xwayland dbus
  fonts-dejavu-core xdg-utils ccache
  desktop-file-utils appstream
  dbus at-spi2-core python3-pyatspi
  clang-format clang-tidy
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "install-deps.sh: these packages are missing: ${missing[*]}" >&2
      echo "install-deps.sh: installing them needs root: run this as root, or install sudo" >&2
      exit 1
    fi
    SUDO="sudo"
  fi
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
fi
