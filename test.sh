#!/usr/bin/env bash
# Installs what is missing, builds the game, its tests and its benchmarks and
# runs every test without a display.
set -euo pipefail
cd "$(dirname "$0")"
objetivo=all
. ./scripts/prepara.sh
export QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/pantalla_800x600.json"
XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
# Tests write the settings file at every turn of their matches: a memory-backed
# temporary folder keeps those writes from waiting on the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR="$(mktemp -d -p /dev/shm)"
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
cd build
ctest --output-on-failure -j "$(nproc)" "$@"
