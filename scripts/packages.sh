#!/usr/bin/env bash
# The Debian packages planet needs, in three sets, with the names of the
# release they are for. Sourced by install-deps.sh and by the scripts that make
# a root of another release; prints nothing.
#
#   planet_packages run|test|bench [release]
# fills the array planet_package_list with the set's packages; release is the
# Debian version number (12, 13), by default the one this machine runs.

planet_debian_release() {
  local version_id=""
  if [ -r /etc/os-release ]; then
    version_id=$(. /etc/os-release && echo "${VERSION_ID:-}")
  fi
  # testing and unstable carry no number: they are newer than the last one named.
  echo "${version_id:-13}"
}

planet_packages() {
  local set=$1 release=${2:-$(planet_debian_release)}
  local clang_rt=libclang-rt-14-dev
  if ((release >= 13)); then
    clang_rt=libclang-rt-19-dev
  fi

  # What building and running the widget needs: the compiler and build tools,
  # Qt, the sound and picture libraries, the help compiler, the font the
  # pictures are drawn with and the desktop's openers.
  local run=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev qt6-base-dev-tools libxkbcommon-dev libgl-dev
    libqt6svg6 qt6-image-formats-plugins
    libxcb1-dev libxcb-shape0-dev libxcb-xfixes0-dev
    libcanberra-dev libjpeg-dev
    fp-utils fonts-dejavu-core xdg-utils
  )
  # What the tests add: test libraries, an X server with window managers and
  # compositors, the sanitizer runtime, the style tools, the screen reader's
  # bus, the package checkers and the root maker for the other release.
  local test=(
    googletest libgtest-dev libgmock-dev
    clang "$clang_rt" clang-format clang-tidy ccache
    xvfb xauth openbox xcompmgr xdotool x11-utils x11-xserver-utils imagemagick wmctrl
    mutter kwin-wayland sway xwayland dbus
    at-spi2-core python3-pyatspi
    desktop-file-utils appstream lintian man-db
    mmdebstrap
  )
  # What the benchmarks add: the benchmark library and an X server with a
  # window manager.
  local bench=(libbenchmark-dev xvfb xauth openbox x11-utils xdotool imagemagick)
  # From Debian 13 on, Qt 6 has LayerShellQt: the widget's native route on
  # Wayland desktops, tested on headless compositors through a virtual pointer
  # and keyboard (pywayland, whose package leaves out the cffi backend it
  # imports) and screenshots (grim); labwc's virtual outputs come and go by its
  # key bindings (wtype) and are listed by wlr-randr; kwin's are switched by
  # kscreen-doctor (libkscreen-bin). The relative pointer's client code is
  # generated from its protocol file (wayland-protocols) by wayland-scanner
  # (libwayland-bin).
  if ((release >= 13)); then
    run+=(liblayershellqtinterface-dev qt6-wayland-dev qt6-wayland libwayland-dev)
    run+=(libwayland-bin wayland-protocols)
    test+=(python3-pywayland python3-cffi-backend grim labwc wtype wlr-randr libkscreen-bin)
  fi

  case $set in
    run) planet_package_list=("${run[@]}") ;;
    test) planet_package_list=("${run[@]}" "${test[@]}" "${bench[@]}") ;;
    bench) planet_package_list=("${run[@]}" "${bench[@]}") ;;
    *)
      echo "packages.sh: no package set named '$set' (run, test, bench)" >&2
      return 2
      ;;
  esac
}
