#!/usr/bin/env bash
# Builds the state reader's fuzzer (tests/fuzz/fuzz_situacion.cpp) with clang
# in build-fuzz/ and runs it from the inputs of tests/fuzz/corpus. What it
# finds stays under build-fuzz/, out of the repository: the new inputs worth
# keeping in build-fuzz/corpus/ (the next run starts from them too), the input
# that crashed it in build-fuzz/hallazgos/. Arguments go to the fuzzer (e.g.
# -max_total_time=600 or -runs=1000000); without them it runs until stopped.
set -euo pipefail
cd "$(dirname "$0")/.."
objetivo=fuzz_situacion
carpeta_compilacion=build-fuzz
tipo_compilacion=RelWithDebInfo
# Debian's clang leaves libFuzzer to a package it only recommends.
paquetes_extra=(clang libclang-rt-dev)
opciones_cmake=(-DCMAKE_CXX_COMPILER=clang++ -DQUIRVANO_FUZZ=ON)
. ./scripts/prepara.sh
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
mkdir -p "$carpeta_compilacion/corpus" "$carpeta_compilacion/hallazgos"
exec "$carpeta_compilacion/tests/fuzz/fuzz_situacion" -artifact_prefix="$carpeta_compilacion/hallazgos/" "$@" \
  "$carpeta_compilacion/corpus" tests/fuzz/corpus
