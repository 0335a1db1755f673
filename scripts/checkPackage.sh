#!/usr/bin/env bash
# Checks what a user installs: builds the release, packs it with cpack -G DEB,
# checks it with lintian, unpacks the .deb into a scratch root (dpkg -x),
# validates the launcher and the AppStream metainfo it holds, and starts the
# unpacked program under Xvfb until its first frame is on the screen.
#
# Environment: PLANET_JOBS (default the number of cores) for the build,
# PLANET_FRAME_SECONDS (default 60) for the first frame to show.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release -j "${PLANET_JOBS:-$(nproc)}"
rm -rf build/package
cpack --preset deb >/dev/null
deb=$(echo build/package/planet_*.deb)
echo "package: $deb"
# Debian's own checker: no error and no warning. The web addresses the
# metainfo names are a packager's to publish, so its validator does not fetch
# them.
AS_VALIDATE_NONET=1 lintian --fail-on error,warning "$deb"
# The copyright file states the licence the program ships with, word for word.
if ! diff <(sed -n '/^Permission/,$p' LICENSE) \
  <(sed -n '/^ Permission/,$p' resources/package/copyright | sed 's/^ \.\{0,1\}//'); then
  echo "resources/package/copyright and LICENSE state different licences" >&2
  exit 1
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/planet-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg -x "$deb" "$root"

for file in usr/bin/planet usr/lib/planet/planet usr/share/man/man1/planet.1.gz \
  usr/share/doc/planet/copyright usr/share/doc/planet/changelog.gz usr/lib/planet/resources/images/ovra.png \
  usr/lib/planet/help/Help.chm usr/share/applications/planet.desktop \
  usr/share/icons/hicolor/256x256/apps/planet.png usr/share/planet/screenshots/planet.png; do
  if [ ! -e "$root/$file" ]; then
    echo "the package lacks /$file" >&2
    exit 1
  fi
done
desktop-file-validate "$root/usr/share/applications/planet.desktop"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net --pedantic "${metainfo[@]}"

# The first frame: the program's window is mapped and the screen, black
# without it, shows more than one colour.
mkdir -m 700 "$scratch/runtime"
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=xcb
export PLANET_BIN=$root/usr/bin/planet PLANET_SHOT=$scratch/screen.png
export PLANET_FRAME_SECONDS=${PLANET_FRAME_SECONDS:-60}
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -br -nolisten tcp" bash -c '
  "$PLANET_BIN" >"$XDG_RUNTIME_DIR/planet.log" 2>&1 &
  pid=$!
  shown=""
  deadline=$((SECONDS + PLANET_FRAME_SECONDS))
  while ((SECONDS < deadline)) && kill -0 "$pid" 2>/dev/null; do
    if [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ] &&
      import -window root "png:$PLANET_SHOT" 2>/dev/null &&
      (($(convert "$PLANET_SHOT" -format %k info:) > 1)); then
      shown=yes
      break
    fi
    sleep 0.2
  done
  kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  if [ -z "$shown" ]; then
    echo "the installed program showed no frame within ${PLANET_FRAME_SECONDS}s:" >&2
    cat "$XDG_RUNTIME_DIR/planet.log" >&2
    exit 1
  fi
'
echo "package: installs, validates and starts"
