#!/usr/bin/env bash
# Installs what is missing, builds the game (not its tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
objetivo=quirvano
. ./scripts/prepara.sh
exec ./build/quirvano "$@"
