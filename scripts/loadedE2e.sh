#!/usr/bin/env bash
# The end-to-end tests on a loaded machine: the sanitizer build runs the e2e
# label several times in a row while a second copy of the project builds
# beside it. The load is a real build (compilers, memory, disk), started again
# from clean each time it finishes and kept out of the compiler cache so that
# it compiles for real. Stops at the first failing run; prints each run's time
# and result at the end.
#
#   bash scripts/loadedE2e.sh            # ten runs
#   bash scripts/loadedE2e.sh 3          # three runs
#   LOAD_JOBS=1 bash scripts/loadedE2e.sh
#
# The copy is a clone of this repository's HEAD in a temporary folder, removed
# on exit together with every process the script started.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=${1:-10}
load_jobs=${LOAD_JOBS:-2}
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [runs]  (runs: a whole number above 0, default 10)" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/planet-loaded-e2e.XXXXXX")
load_pid=""
step_pid=""

# Each process the script starts leads a process group of its own (setsid in a
# script without job control does not fork), so ending it by its pid ends the
# build tool, compilers, ctest and the test programs under it too.
end_group() {
    local pid=$1
    [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM -- "-$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL -- "-$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

finish() {
    local status=$?
    end_group "$step_pid"
    end_group "$load_pid"
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Runs a command as a process of the script's own and waits for it; its status.
step() {
    setsid "$@" &
    step_pid=$!
    local status=0
    wait "$step_pid" || status=$?
    step_pid=""
    return "$status"
}

echo "== sanitizer build"
step cmake --preset asan
step cmake --build --preset asan

echo "== the load: a clone of HEAD building the debug preset with -j$load_jobs"
step git clone --quiet --no-hardlinks "$root" "$work/load"
load_log=$work/load.log
load_count=$work/load-builds
echo 0 >"$load_count"
# shellcheck disable=SC2016 # expanded by the inner shell, from its arguments
setsid bash -c '
    set -u
    cd "$1"
    export CCACHE_DISABLE=1
    cmake --preset debug >>"$2" 2>&1 || exit 1
    builds=0
    while true; do
        cmake --build --preset debug -j "$3" >>"$2" 2>&1 || exit 1
        builds=$((builds + 1))
        echo "$builds" >"$4"
        cmake --build --preset debug --target clean >>"$2" 2>&1 || exit 1
    done
' load "$work/load" "$load_log" "$load_jobs" "$load_count" &
load_pid=$!

# The runs start once the load is compiling, not while it is still configuring.
for _ in $(seq 600); do
    if ! kill -0 "$load_pid" 2>/dev/null; then
        break
    fi
    if grep -q 'Building CXX' "$load_log" 2>/dev/null; then
        break
    fi
    sleep 0.5
done

results=()
failed=0
for ((run = 1; run <= runs; run++)); do
    if ! kill -0 "$load_pid" 2>/dev/null; then
        echo "the load build stopped; its log's end:" >&2
        tail -n 20 "$load_log" >&2
        results+=("run $run: not started, the load build had stopped")
        failed=1
        break
    fi
    echo "== run $run of $runs (e2e label, sanitizer build, under load)"
    start=$(date +%s)
    if step ctest --preset asan -L e2e --output-on-failure; then
        verdict=passed
    else
        verdict=FAILED
        failed=1
    fi
    seconds=$(($(date +%s) - start))
    results+=("run $run: $verdict in ${seconds} s, load builds finished so far: $(cat "$load_count")")
    if ((failed)); then
        break
    fi
done

echo "== summary"
printf '%s\n' "${results[@]}"
if ((failed)); then
    echo "loaded e2e: FAILED"
    exit 1
fi
echo "loaded e2e: $runs of $runs runs passed"
