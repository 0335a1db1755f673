#!/usr/bin/env bash
# Proves planet on the other Debian release this machine does not run (Debian
# 13 on a Debian 12 machine, 12 on a 13 one): in a root of that release with
# the test packages, made once by mmdebstrap and then unpacked from its cached
# tarball, the debug build and every test of ctest's debug preset, then the
# release build's Debian package, left in build/package-debian<N>/.
#
# Needs root (the chroot and its mounts): the test command asks through sudo
# when it runs as someone else. A root that cannot be made fails with one line.
#
# Environment: PLANET_JOBS (default the number of cores); PLANET_OTHER_RELEASE
# picks the release instead; PLANET_ROOT_CACHE where the tarballs and the
# compiler cache live (default ~/.cache/planet).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/debianRoot.sh

if [ "$(id -u)" -ne 0 ]; then
  echo "otherRelease.sh: a root of another release needs root" >&2
  exit 1
fi

release=${PLANET_OTHER_RELEASE:-}
if [ -z "$release" ]; then
  release=13
  (($(planet_debian_release) >= 13)) && release=12
fi
jobs=${PLANET_JOBS:-$(nproc)}

tarball=$(planet_root_tarball "$release" test) || {
  echo "otherRelease.sh: no Debian $release root, so Debian $release is not proven" >&2
  exit 1
}
root=$PWD/build/debian$release/root
echo "== Debian $release: unpacking $tarball"
planet_root_unpack "$tarball" "$root"

# The sources as the clone has them (committed or not), without any build.
mkdir -p "$root/src"
if git rev-parse --git-dir >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -C "$root/src" -xf -
else
  tar --exclude=./build -cf - . | tar -C "$root/src" -xf -
fi

ccache_dir=$planet_root_cache/ccache-debian$release
mkdir -p "$ccache_dir"
planet_in_root "$root" --bind "$ccache_dir" /ccache -- \
  CCACHE_DIR=/ccache CCACHE_MAXSIZE=2G PLANET_JOBS="$jobs" bash -c '
    set -euo pipefail
    cd /src
    echo "== Debian '"$release"': debug build and tests"
    layerShell=OFF
    (('"$release"' >= 13)) && layerShell=ON
    cmake --preset debug -DPLANET_LAYER_SHELL=$layerShell
    cmake --build --preset debug -j "$PLANET_JOBS"
    ctest --preset debug -j "$PLANET_JOBS"
    echo "== Debian '"$release"': package"
    cmake --preset release -DPLANET_LAYER_SHELL=$layerShell >/dev/null
    cmake --build --preset release -j "$PLANET_JOBS"
    rm -rf build/package
    cpack --preset deb >/dev/null
    AS_VALIDATE_NONET=1 lintian --fail-on error,warning build/package/planet_*.deb
  '
rm -rf "build/package-debian$release"
cp -r "$root/src/build/package" "build/package-debian$release"
echo "== Debian $release: proven; package in build/package-debian$release/"
