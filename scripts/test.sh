#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test: unit, offscreen GUI
# and end-to-end under Xvfb, first in the debug build, then the format and
# clang-tidy checks, then the Debian package (validated, unpacked and started),
# then the tests again under AddressSanitizer + UndefinedBehaviorSanitizer, then
# the fuzz targets on their seeds and a fixed number of runs from a fixed seed
# (the same result on every machine; open-ended fuzzing is scripts/fuzz.sh on
# its own). Runs as the user who asked for it (see invokingUser.sh for
# what happens under sudo).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
source scripts/invokingUser.sh
planet_continue_as_invoking_user test.sh scripts/test.sh "$@"

jobs=$(nproc)

echo "== debug build and tests"
cmake --preset debug
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

echo "== format and clang-tidy checks"
bash scripts/check-style.sh build/debug

echo "== package"
PLANET_JOBS=$jobs bash scripts/checkPackage.sh

echo "== sanitizer build and tests"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== fuzzing: seeds and fixed runs"
FUZZ_JOBS=$jobs bash scripts/fuzz.sh --fixed
