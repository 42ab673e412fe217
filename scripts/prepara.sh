# Shared by run.sh, test.sh, scripts/prueba_sanitizadores.sh and
# scripts/fuzz_situacion.sh: install the Debian packages that are missing (and
# the caller's $paquetes_extra), configure a release build in build/ (or the
# caller's $carpeta_compilacion, $tipo_compilacion and $opciones_cmake) and
# build there the target the caller names in $objetivo: the game alone before
# playing, everything before testing, with the jobs that
# scripts/trabajos_compilacion.sh sets.
. ./scripts/trabajos_compilacion.sh
# make is only a recommendation of cmake's, which a minimal install leaves out.
paquetes=(qt6-base-dev qt6-multimedia-dev qt6-translations-l10n fonts-liberation2 cmake make g++ libgtest-dev
  "${paquetes_extra[@]}")
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then sudo_=(); else sudo_=(sudo); fi
  "${sudo_[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_[@]}" apt-get install -y --no-install-recommends "${faltan[@]}"
fi
carpeta_compilacion=${carpeta_compilacion:-build}
cmake -S . -B "$carpeta_compilacion" -DCMAKE_BUILD_TYPE="${tipo_compilacion:-Release}" "${opciones_cmake[@]}"
cmake --build "$carpeta_compilacion" -j "$trabajos" --target "$objetivo"
