#!/usr/bin/env bash
# Builds the bench preset and runs every benchmark, each figure against its
# baseline from the same run: start-up and memory against the floor program,
# with the preferences window loaded against the floor with a plain Qt dialog
# of the same pages (Xvfb + openbox), idle cost beside the floor for 60 s, the
# paint costs (zoom step, repaint, about fade) and the preferences window's
# costs offscreen against that plain dialog, memory across 100 reloads and
# across 160 uses of the preferences window, how soon "planet unhide"
# brings a hidden planet back, and start-up and idle cost with settings files
# of 1 MB and 64 MB against one of 1 KB.
# Takes about seven minutes. BUILD_DIR names another build folder; one that is
# already configured is used as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh bench
build=${BUILD_DIR:-build/bench}
if [ -z "${BUILD_DIR:-}" ]; then
  cmake --preset bench
elif [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLANET_TESTS=OFF
fi
cmake --build "$build" -j "$(nproc)" --target planet planet_floor planet_startup_bench \
  planet_floor_dialog planet_idle_bench planet_paint_bench planet_reload_bench planet_unhide_bench \
  planet_prefs_bench planet_prefs_cycle_bench planet_settings_size_bench
stage="$build/stage"

echo "== start-up and memory against the floor"
"$stage/planet_startup_bench" 21
echo
echo "== idle cost against the floor"
"$stage/planet_idle_bench" 60
echo
echo "== planet unhide to the planet on screen, beside the floor's start-up"
"$stage/planet_unhide_bench" 10
echo
echo "== paint costs"
"$stage/planet_paint_bench"
echo
echo "== start-up and idle with a settings file of 1 MB and 64 MB against one of 1 KB"
"$stage/planet_settings_size_bench" 9 36
echo
echo "== the preferences window: loading, opening, tab switch, repaint, memory, Save, scheme switch"
"$stage/planet_prefs_bench"
echo
echo "== memory across reloads"
"$stage/planet_reload_bench" 100
echo
echo "== heap kept by using the preferences window"
"$stage/planet_prefs_cycle_bench" 160
