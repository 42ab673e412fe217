#!/usr/bin/env bash
# Builds the game and every test with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer in build-san/ and runs the whole suite there, in
# the environment test.sh gives: the first bad memory access, leak or
# undefined behaviour fails the test that meets it. Arguments go to ctest,
# as with test.sh (e.g. -R Red to run only the network tests); the build runs
# one job per core, or QUIRVANO_TRABAJOS jobs when the environment sets it.
set -euo pipefail
cd "$(dirname "$0")/.."
objetivo=all
# One test builds the Spanish locale with localedef, whose sources a minimal
# install leaves out.
paquetes_extra=(locales)
carpeta_compilacion=build-san
tipo_compilacion=RelWithDebInfo
# GCC 12 with the sanitizers on warns of uninitialised values inside
# libstdc++'s <regex>, which it does not when they are off.
opciones_cmake=(
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -Wno-maybe-uninitialized"
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
. ./scripts/prepara.sh
. ./scripts/entorno_pruebas.sh
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd "$carpeta_compilacion"
ctest --output-on-failure -j "$(nproc)" "$@"
