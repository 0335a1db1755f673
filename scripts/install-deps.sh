#!/usr/bin/env bash
# Installs the Debian packages of one set (scripts/packages.sh): "run" for
# building and running the widget, "test" for everything the test command
# runs, "bench" for the benchmarks. Debian 12 and 13 each get their own names.
# Safe to run again: nothing is asked for when every package is there. Root
# installs directly; anyone else through sudo, and only when a package is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

planet_packages "${1:-test}"

missing=()
for p in "${planet_package_list[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "install-deps.sh: these packages are missing: ${missing[*]}" >&2
      echo "install-deps.sh: installing them needs root: run this as root, or install sudo" >&2
      exit 1
    fi
    SUDO="sudo"
  fi
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
fi
