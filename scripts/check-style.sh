#!/usr/bin/env bash
# The written rules, checked: the C++ of src/, tests/, bench/ and tools/ is
# formatted as .clang-format says, the files of src/prefs include each other in
# no circle, and clang-tidy (.clang-tidy) finds nothing in the files of src/
# that the build compiles. clang-tidy reads the compile database of a configured
# and built tree (the generated moc headers must exist). Fails on the first kind
# of finding.
#   scripts/check-style.sh [build folder, default build/debug]
#   scripts/check-style.sh --fix-format   formats the files in place instead
# Environment: TIDY_JOBS (default 2) parallel clang-tidy processes.
set -euo pipefail
cd "$(dirname "$0")/.."

sources() {
  find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0
}

if [ "${1:-}" = "--fix-format" ]; then
  sources | xargs -0 clang-format -i
  exit 0
fi
build=${1:-build/debug}

start=$SECONDS
echo "== format check"
sources | xargs -0 clang-format --dry-run --Werror
echo "format check: $((SECONDS - start)) s"

echo "== include circles in src/prefs"
python3 scripts/prefsIncludeCircles.py src

start=$SECONDS
echo "== clang-tidy over src/"
# clang cannot read GCC's precompiled headers: it checks each file with only
# its own includes, as a file must compile.
tidy_db=$build/clang-tidy-db
mkdir -p "$tidy_db"
python3 - "$build/compile_commands.json" "$tidy_db/compile_commands.json" <<'PY'
import json, re, sys
commands = json.load(open(sys.argv[1]))
for entry in commands:
    entry["command"] = re.sub(r" -Winvalid-pch -include \S+/cmake_pch\.hxx", "", entry["command"])
json.dump(commands, open(sys.argv[2], "w"), indent=1)
PY
# The shared warning set names a GCC-only option that clang does not know.
run-clang-tidy -p "$tidy_db" -j "${TIDY_JOBS:-2}" -quiet \
  -extra-arg=-Wno-unknown-warning-option "^$PWD/src/" >"$build/clang-tidy.log" 2>&1 || {
  grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u
  echo "clang-tidy found the above (full output: $build/clang-tidy.log)"
  exit 1
}
echo "clang-tidy: $((SECONDS - start)) s"
