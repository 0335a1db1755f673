#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test: unit, offscreen GUI
# and end-to-end under Xvfb, first in the debug build, then the format and
# clang-tidy checks, then the Debian package (checked by lintian, validated,
# unpacked and started), then the tests again under AddressSanitizer +
# UndefinedBehaviorSanitizer, then the fuzz targets on their seeds and a fixed
# number of runs from a fixed seed (the same result on every machine;
# open-ended fuzzing is scripts/fuzz.sh on its own). Then the package installed
# with apt into a clean root of this Debian release and started, and the other
# release (Debian 13 on a Debian 12 machine) proven in a root of its own: the
# debug build, every test, its package checked, installed and started the same
# way. Runs as the user who asked for it (see invokingUser.sh for what happens
# under sudo); the roots' stages ask for root through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
source scripts/invokingUser.sh
planet_continue_as_invoking_user test.sh scripts/test.sh "$@"

jobs=$(nproc)

# Each stage says when it starts, counted from here, so a slow one shows.
SECONDS=0
stage() {
  printf '== %s (at %dm%02ds)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60))
}

stage "debug build and tests"
cmake --preset debug
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

stage "format and clang-tidy checks"
bash scripts/check-style.sh build/debug

stage "package"
PLANET_JOBS=$jobs bash scripts/checkPackage.sh

stage "sanitizer build and tests"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

stage "fuzzing: seeds and fixed runs"
FUZZ_JOBS=$jobs bash scripts/fuzz.sh --fixed

# The roots of Debian releases need root; whoever else runs this is asked
# through sudo for these stages only.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo --preserve-env=PLANET_JOBS,PLANET_ROOT_CACHE,XDG_CACHE_HOME)
fi

stage "the package installed with apt into a clean root of this release"
release=$(source scripts/packages.sh && planet_debian_release)
"${as_root[@]}" bash scripts/installPackage.sh "$release" build/package/planet_*.deb

stage "the other Debian release: build, tests and package in a root of it"
PLANET_JOBS=$jobs "${as_root[@]}" bash scripts/otherRelease.sh
other=$(ls -d build/package-debian*/ | head -1)
"${as_root[@]}" bash scripts/installPackage.sh "${other//[!0-9]/}" "$other"planet_*.deb

stage "all stages passed"
