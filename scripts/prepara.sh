# Shared by run.sh and test.sh: install the Debian packages that are missing,
# configure a release build in build/ and build there the target the caller
# names in $objetivo: the game alone before playing, everything before testing.
paquetes=(qt6-base-dev qt6-multimedia-dev qt6-translations-l10n fonts-liberation2 cmake g++ libgtest-dev)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then sudo_=(); else sudo_=(sudo); fi
  "${sudo_[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_[@]}" apt-get install -y --no-install-recommends "${faltan[@]}"
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target "$objetivo"
