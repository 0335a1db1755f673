#!/usr/bin/env bash
# With the settings lock held by another process, drags the planet DROPS times
# (10 unless given) on a private X server and measures, after each drop, how
# long a right-click takes to open the menu, and the program's threads and
# descriptors; then frees the lock and checks that the last drop is stored.
# Usage: bash scripts/lockStall.sh [build folder] [drops]
# HOLD=0 leaves the lock free: the same figures for comparison.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
drops=${2:-10}
planet=$PWD/$build/stage/planet
[ -x "$planet" ] || { echo "no $planet: build it first" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work/config
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
pids+=($!)

mkdir -p "$XDG_CONFIG_HOME/planet"
settings=$XDG_CONFIG_HOME/planet/settings.ini
printf '[Software\\planet]\nfirstTimeRun=false\nmaximiseFormX=0\nmaximiseFormY=0\ngaugeSize=50\n' \
    >"$settings"
"$planet" 2>"$work/planet.err" &
planetPid=$!
pids+=("$planetPid")

visible() { xdotool search --onlyvisible --pid "$planetPid" 2>/dev/null | wc -l; }
# Polls the command every 10 ms until it succeeds, at most $1 seconds.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.01
    done
}
hasWindow() { (($(visible) >= 1)); }
within 15 hasWindow || { echo "planet showed no window" >&2; exit 1; }
base=$(visible)

# One process that takes the lock, then becomes the sleep: its pid lets go.
hold=${HOLD:-1}
sh -c '[ "$1" = 1 ] || exec sleep 600; exec 9>>"$0" && flock 9 && exec sleep 600' "$settings.lock" "$hold" &
holder=$!
pids+=("$holder")
busy() { ! flock -n "$settings.lock" true; }
if [ "$hold" = 1 ]; then within 5 busy || { echo "the lock was not taken" >&2; exit 1; }; fi

before=$(md5sum <"$settings")
count() { ls "/proc/$planetPid/$1" | wc -l; }
menuOpen() { (($(visible) > base)); }
menuGone() { (($(visible) == base)); }
longest=0
threadsMin=999 threadsMax=0 fdsMin=999 fdsMax=0
for ((drop = 1; drop <= drops; drop++)); do
    if ((drop % 2)); then from=(150 150) to=(450 350) at=(450 350); else from=(450 350) to=(150 150) at=(150 150); fi
    xdotool mousemove "${from[@]}" mousedown 1 mousemove "$((from[0] + 20))" "$((from[1] + 20))" \
        mousemove "${to[@]}" mouseup 1
    start=$(date +%s%N)
    xdotool mousemove "${at[@]}" click 3
    within 20 menuOpen || { echo "drop $drop: no menu within 20 s" >&2; exit 1; }
    stall=$((($(date +%s%N) - start) / 1000000))
    xdotool key Escape
    within 5 menuGone || true
    threads=$(count task) fds=$(count fd)
    ((stall > longest)) && longest=$stall
    ((threads < threadsMin)) && threadsMin=$threads
    ((threads > threadsMax)) && threadsMax=$threads
    ((fds < fdsMin)) && fdsMin=$fds
    ((fds > fdsMax)) && fdsMax=$fds
    echo "drop $drop: menu after ${stall} ms, threads $threads, descriptors $fds"
done
[ "$(md5sum <"$settings")" = "$before" ] && untouched=yes || untouched=no # with HOLD=0 "no" is right
lastX=$((at[0] - 150)) lastY=$((at[1] - 150))

kill "$holder"
wait "$holder" 2>/dev/null || true
stored() { grep -qx "maximiseFormX= $lastX" "$settings" && grep -qx "maximiseFormY= $lastY" "$settings"; }
within 5 stored && landed=yes || landed=no
echo "longest right-click answer after a drop: ${longest} ms (xdotool round trips included)"
echo "threads: ${threadsMin}..${threadsMax}, descriptors: ${fdsMin}..${fdsMax} over $drops drops"
echo "file untouched while the lock was held: $untouched"
echo "last drop ($lastX,$lastY) stored once the lock was freed: $landed"
echo "stderr of planet:"
sed 's/^/  /' "$work/planet.err"
