#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, the "fuzz" preset) and runs each one.
# The repository is never written: new inputs go to a work folder.
#
#   bash scripts/fuzz.sh           explore: a random seed, FUZZ_SECONDS (default
#                                  30) per target, starting from a copy of its
#                                  seed corpus. Run it longer after changing a
#                                  parser or a text path.
#   bash scripts/fuzz.sh --fixed   what the test command runs: every seed input
#                                  of every target, then FUZZ_RUNS (default
#                                  20000, a minute or two for all) executions
#                                  from a fixed seed, so one commit gives one
#                                  result on every machine.
#
# A target that fails leaves its input in the work folder named at the end: add
# it to tests/fuzz/corpus/<target>/ as a seed, and as a case in
# tests/unit/test_fuzzFindings.cpp, with the fix.
#
# Environment: FUZZ_BUILD_DIR (default the preset's folder), FUZZ_JOBS (default
# the number of cores) for the build.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=explore
if [ "${1:-}" = --fixed ]; then
  mode=fixed
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--fixed]" >&2
  exit 2
fi
seconds=${FUZZ_SECONDS:-30}
runs=${FUZZ_RUNS:-20000}
build_dir=${FUZZ_BUILD_DIR:-build/fuzz}

cmake --preset fuzz -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target fuzz_targets -j "${FUZZ_JOBS:-$(nproc)}"

# The seeds as one list in name order; with -shuffle=0 libFuzzer keeps that
# order among inputs of one size, where a folder would give the file system's.
seed_list() {
  find "tests/fuzz/corpus/$1" -type f -size +0 | LC_ALL=C sort | paste -sd, -
}

# The arguments of one run of target, whose work folder is $2. The fixed runs
# leave out the comparison operands libFuzzer would mutate with: some of them
# are addresses, which differ from run to run.
fuzz_args() {
  local target=$1 dir=$2
  if [ "$mode" = fixed ]; then
    printf '%s\n' -seed=1 -runs="$runs" -shuffle=0 -reload=0 -use_cmp=0 \
      -seed_inputs="$(seed_list "$target")"
  else
    mkdir -p "$dir/corpus"
    cp -r "tests/fuzz/corpus/$target/." "$dir/corpus/" 2>/dev/null || true
    printf '%s\n' -max_total_time="$seconds" "$dir/corpus"
  fi
}

work=$(mktemp -d "${TMPDIR:-/tmp}/planet-fuzz.XXXXXX")
failed=()
for source in tests/fuzz/fuzz_*.cpp; do
  target=$(basename "$source" .cpp)
  dir="$work/$target"
  mkdir -p "$dir/artifacts"
  mapfile -t args < <(fuzz_args "$target" "$dir")
  if [ "$mode" = fixed ]; then
    echo "== $target: its seeds, then $runs runs from seed 1"
  else
    echo "== $target for ${seconds}s"
  fi
  # A fixed hash seed too, so Qt's containers iterate the same way every run.
  if ! QT_HASH_SEED=0 "$build_dir/tests/fuzz/$target" "${args[@]}" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$dir/artifacts/" >"$dir/log" 2>&1; then
    tail -n 40 "$dir/log"
    failed+=("$target")
  else
    grep -E '^(INFO: Seed:|stat::number_of_executed_units|stat::new_units_added)' "$dir/log" || true
  fi
done

if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]}; inputs and logs kept in $work" >&2
  exit 1
fi
rm -rf "$work"
echo "fuzzing: no faults found"
