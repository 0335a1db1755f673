#!/usr/bin/env bash
# Installs a planet package as a user of its release would, into a clean root
# of that release (mmdebstrap's apt variant, cached as a tarball):
# apt-get install --no-install-recommends ./planet_*.deb, then starts
# /usr/bin/planet under an X server until its first frame is on the screen, and
# reads its manual page with man. Needs root (the chroot).
#
#   installPackage.sh RELEASE DEB
#
# Environment: PLANET_FRAME_SECONDS (default 60) for the first frame to show.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/debianRoot.sh

release=$1
deb=$(realpath "$2")
frame_seconds=${PLANET_FRAME_SECONDS:-60}

tarball=$(planet_root_tarball "$release" clean) || {
  echo "installPackage.sh: no clean Debian $release root, so its package is not proven" >&2
  exit 1
}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/planet-install.XXXXXX")
xvfb_pid=""
planet_pid=""
cleanup() {
  [ -n "$planet_pid" ] && kill "$planet_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
root=$scratch/root
planet_root_unpack "$tarball" "$root"
cp "$deb" "$scratch/"
echo "== Debian $release: apt-get install --no-install-recommends ./${deb##*/}"
planet_in_root "$root" --bind "$scratch" /scratch -- DEBIAN_FRONTEND=noninteractive bash -c '
  set -euo pipefail
  apt-get update -q >/dev/null
  apt-get install -y -q --no-install-recommends /scratch/*.deb >/scratch/apt.log 2>&1 ||
    { cat /scratch/apt.log >&2; exit 1; }
  apt-get install -y -q --no-install-recommends man-db >/dev/null 2>&1
  man planet | grep -q "a large planet that floats on the desktop" ||
    { echo "man planet did not show the page" >&2; exit 1; }
'
echo "package: installed, man planet shows its page"

# The first frame: the installed program, started in the root, shows a mapped
# window on an X server of this machine, and the screen, black without it,
# shows more than one colour.
display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -br -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
socket=/tmp/.X11-unix/X${display#:}
for _ in $(seq 100); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || { echo "installPackage.sh: Xvfb did not start on $display" >&2; exit 1; }
mkdir -m 700 "$scratch/runtime"
planet_in_root "$root" --bind "$scratch" /scratch --bind /tmp/.X11-unix /tmp/.X11-unix -- \
  DISPLAY="$display" XDG_CONFIG_HOME=/scratch/config XDG_RUNTIME_DIR=/scratch/runtime \
  QT_QPA_PLATFORM=xcb sh -c 'echo $$ >/scratch/planet.pid; exec /usr/bin/planet' \
  >"$scratch/planet.log" 2>&1 &
runner=$!
for _ in $(seq 100); do [ -s "$scratch/planet.pid" ] && break; sleep 0.1; done
planet_pid=$(cat "$scratch/planet.pid" 2>/dev/null || true)
shown=""
deadline=$((SECONDS + frame_seconds))
while ((SECONDS < deadline)) && [ -n "$planet_pid" ] && kill -0 "$planet_pid" 2>/dev/null; do
  if [ -n "$(DISPLAY=$display xdotool search --onlyvisible --pid "$planet_pid" 2>/dev/null)" ] &&
    DISPLAY=$display import -window root "png:$scratch/screen.png" 2>/dev/null &&
    (($(convert "$scratch/screen.png" -format %k info:) > 1)); then
    shown=yes
    break
  fi
  sleep 0.2
done
[ -n "$planet_pid" ] && kill "$planet_pid" 2>/dev/null
wait "$runner" 2>/dev/null || true
planet_pid=""
if [ -z "$shown" ]; then
  echo "the installed program showed no frame within ${frame_seconds}s:" >&2
  cat "$scratch/planet.log" >&2
  exit 1
fi
echo "package: Debian $release: installs with apt, starts and shows its first frame"
