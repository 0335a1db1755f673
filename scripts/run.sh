#!/usr/bin/env bash
# Installs what is needed, builds the widget and starts it as the user who
# asked for it (see invokingUser.sh for what happens under sudo).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
source scripts/invokingUser.sh
planet_continue_as_invoking_user run.sh scripts/run.sh "$@"

cmake --preset release
# Only what the widget needs (the program, its pictures, sounds and help):
# the tests and benchmarks wait for the test command.
cmake --build --preset release -j "$(nproc)" --target planet
exec build/release/stage/planet "$@"
