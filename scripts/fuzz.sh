#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, the "fuzz" preset) and runs each one for
# a bounded time on a copy of its seed corpus, so the repository is never
# written. Fails when a target finds a crash; the input that did it is kept in
# the work folder named below and should become a unit-test case.
#
# Environment: FUZZ_SECONDS (default 30) per target, FUZZ_BUILD_DIR (default the
# preset's folder), FUZZ_JOBS (default the number of cores) for the build.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-30}
build_dir=${FUZZ_BUILD_DIR:-build/fuzz}

cmake --preset fuzz -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target fuzz_targets -j "${FUZZ_JOBS:-$(nproc)}"

work=$(mktemp -d "${TMPDIR:-/tmp}/planet-fuzz.XXXXXX")
failed=()
for source in tests/fuzz/fuzz_*.cpp; do
  target=$(basename "$source" .cpp)
  corpus="$work/$target/corpus"
  mkdir -p "$corpus" "$work/$target/artifacts"
  cp -r "tests/fuzz/corpus/$target/." "$corpus/" 2>/dev/null || true
  echo "== $target for ${seconds}s"
  if ! "$build_dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/$target/artifacts/" "$corpus" \
      >"$work/$target/log" 2>&1; then
    tail -n 40 "$work/$target/log"
    failed+=("$target")
  else
    grep -E '^(stat::number_of_executed_units|stat::new_units_added)' "$work/$target/log" || true
  fi
done

if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]}; inputs and logs kept in $work" >&2
  exit 1
fi
rm -rf "$work"
echo "fuzzing: no faults found"
