#!/usr/bin/env bash
# Installs what is missing, builds the game, its tests and its benchmarks and
# runs every test without a display.
set -euo pipefail
cd "$(dirname "$0")"
objetivo=all
. ./scripts/prepara.sh
. ./scripts/entorno_pruebas.sh
cd build
ctest --output-on-failure -j "$(nproc)" "$@"
