#!/usr/bin/env bash
# Installs what is missing, builds the game, its tests and its benchmarks and
# runs every test without a display.
set -euo pipefail
cd "$(dirname "$0")"
objetivo=all
# One test builds the Spanish locale with localedef, whose sources a minimal
# install leaves out.
paquetes_extra=(locales)
. ./scripts/prepara.sh
. ./scripts/entorno_pruebas.sh
cd build
ctest --output-on-failure -j "$(nproc)" "$@"
