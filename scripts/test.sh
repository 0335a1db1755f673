#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test: unit, offscreen GUI
# and end-to-end under Xvfb in the debug build, then the format and clang-tidy
# checks, then the tests again under AddressSanitizer +
# UndefinedBehaviorSanitizer, then the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)

echo "== debug build and tests"
cmake --preset debug
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

echo "== format and clang-tidy checks"
bash scripts/check-style.sh build/debug

echo "== sanitizer build and tests"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzzing"
  bash scripts/fuzz.sh
fi
