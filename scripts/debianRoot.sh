#!/usr/bin/env bash
# Roots of a Debian release made with mmdebstrap from Debian's mirror, kept as
# tarballs outside the clone so a second run unpacks one in seconds. Sourced;
# needs root (the chroot and its mounts).
#
#   planet_root_tarball RELEASE SET   prints the tarball of a root of RELEASE (12,
#                                     13) with the packages of SET (see
#                                     packages.sh; "clean" is a bare apt root),
#                                     making it first when it is not cached
#   planet_root_unpack TARBALL DIR    unpacks it into DIR, emptied first
#   planet_in_root DIR [--bind HOST GUEST]... -- COMMAND...
#                                     runs COMMAND (leading NAME=VALUE words set
#                                     its environment) in the root with /proc,
#                                     /sys, /dev, /dev/pts, a /dev/shm and /tmp of
#                                     its own and HOST folders at GUEST; every
#                                     mount is undone when it returns, and all of
#                                     them live in a mount namespace of their own,
#                                     so even a killed run leaves none behind
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

planet_root_mirror=${PLANET_DEBIAN_MIRROR:-http://deb.debian.org/debian}
planet_root_cache=${PLANET_ROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/planet}

planet_suite_of() {
  case $1 in
    12) echo bookworm ;;
    13) echo trixie ;;
    *)
      echo "debianRoot.sh: no Debian release $1 known here" >&2
      return 2
      ;;
  esac
}

planet_root_tarball() {
  local release=$1 set=$2 suite packages=() key tarball
  suite=$(planet_suite_of "$release") || return 2
  if [ "$set" != clean ]; then
    planet_packages "$set" "$release" || return 2
    packages=("${planet_package_list[@]}")
  fi
  # The key changes with anything that changes the root: release, mirror and
  # the package list.
  key=$(printf '%s\n' "$suite" "$planet_root_mirror" "${packages[@]}" | sha256sum | cut -c1-16)
  tarball=$planet_root_cache/debian$release-$set-$key.tar
  if [ ! -s "$tarball" ]; then
    mkdir -p "$planet_root_cache"
    local include=()
    ((${#packages[@]})) && include=("--include=$(
      IFS=,
      echo "${packages[*]}"
    )")
    echo "== making a Debian $release root ($set) from $planet_root_mirror: $tarball" >&2
    if ! mmdebstrap --quiet --mode=root --format=tar --variant=apt --components=main "${include[@]}" \
      "$suite" "$tarball.part" "$planet_root_mirror" >&2; then
      rm -f "$tarball.part"
      echo "debianRoot.sh: could not make a Debian $release root from $planet_root_mirror (is the mirror reachable?)" >&2
      return 1
    fi
    mv "$tarball.part" "$tarball"
    # Older roots of the same release and set are never used again.
    find "$planet_root_cache" -maxdepth 1 -name "debian$release-$set-*.tar" ! -name "${tarball##*/}" -delete
  fi
  echo "$tarball"
}

planet_root_unpack() {
  local tarball=$1 dir=$2
  rm -rf "$dir"
  mkdir -p "$dir"
  tar -C "$dir" -xf "$tarball"
}

planet_in_root() {
  local dir=$1
  shift
  unshare --mount --propagation private -- bash -c '
    set -euo pipefail
    dir=$1
    shift
    mounted=()
    undo() {
      local i
      for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[i]}" 2>/dev/null || true
      done
    }
    trap undo EXIT
    mountIn() {
      mount "$@"
      mounted+=("${@: -1}")
    }
    mountIn -t proc proc "$dir/proc"
    mountIn --rbind /sys "$dir/sys"
    mountIn --rbind /dev "$dir/dev"
    mountIn -t devpts -o newinstance,ptmxmode=0666 devpts "$dir/dev/pts"
    mountIn -t tmpfs -o mode=1777 tmpfs "$dir/dev/shm"
    mountIn -t tmpfs -o mode=1777 tmpfs "$dir/tmp"
    # What a booted system finds made for it: X servers that do not run as
    # root (Xwayland under a compositor) cannot make their socket folder.
    mkdir -m 1777 "$dir/tmp/.X11-unix" "$dir/tmp/.ICE-unix"
    while [ "${1:-}" = --bind ]; do
      mkdir -p "$dir$3"
      mountIn --bind "$2" "$dir$3"
      shift 3
    done
    [ "${1:-}" = -- ] && shift
    cp /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
    chroot "$dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
  ' planet_in_root "$dir" "$@"
}
