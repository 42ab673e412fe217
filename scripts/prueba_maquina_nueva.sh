#!/usr/bin/env bash
# Proves the README's promise on a fresh machine: builds a minimal Debian 12
# root (what a container image or a minimal install holds) with debootstrap
# from this machine's own apt sources, clones this checkout's last commit into
# it and runs there, as its root user and with nothing installed by hand,
# first ./test.sh and then ./run.sh. The game shows on a virtual display of
# this machine and plays into a sound server of this machine's with a null
# sink; the script starts a match with a click, records what the game plays,
# takes a screenshot and checks that the table was drawn and sounded.
#
#   sudo scripts/prueba_maquina_nueva.sh [root folder]
#
# It needs root (debootstrap, chroot, mounts) and the package mirror. The
# root is built in the folder given, or in a new one under /var/tmp that is
# removed at the end unless QUIRVANO_CONSERVA_RAIZ=1; the screenshot, the
# recording and the logs stay in the folder it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

if [ "$(id -u)" -ne 0 ]; then
  echo "Hay que ejecutarlo como root (debootstrap, chroot y montajes)." >&2
  exit 1
fi

# What the check itself uses on this machine (not inside the root).
herramientas=(debootstrap git xvfb xauth x11-utils xdotool imagemagick pulseaudio pulseaudio-utils python3)
faltan=()
for p in "${herramientas[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${faltan[@]}"
fi

# The Debian mirror and suites this machine's apt already uses.
mapfile -t fuentes < <(apt-get indextargets --format '$(REPO_URI) $(CODENAME) $(ORIGIN)' 'Created-By: Packages' |
  awk '$3 == "Debian" && $2 ~ /^bookworm/ { print $1, $2 }' | sort -u)
espejo=
for f in "${fuentes[@]}"; do
  read -r uri suite <<<"$f"
  [ "$suite" = bookworm ] && espejo=$uri
done
if [ -z "$espejo" ]; then
  echo "Las fuentes de apt de esta máquina no tienen Debian 12 (bookworm)." >&2
  exit 1
fi

if [ $# -gt 0 ]; then
  raiz=$(realpath -m "$1")
  borra_raiz=0
else
  raiz=$(mktemp -d /var/tmp/quirvano-raiz.XXXXXX)
  # It becomes the machine's "/", which every user must be able to pass.
  chmod 755 "$raiz"
  borra_raiz=$([ "${QUIRVANO_CONSERVA_RAIZ:-0}" = 1 ] && echo 0 || echo 1)
fi
resultados=$(mktemp -d /var/tmp/quirvano-prueba.XXXXXX)
echo "Raíz: $raiz"
echo "Resultados: $resultados"

pids=()
desmonta() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  # Whatever the root still runs (the game) holds its mounts.
  for p in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$(readlink "/proc/$p/root" 2>/dev/null)" = "$raiz" ] && kill -9 "$p" 2>/dev/null || true
  done
  sleep 1
  for m in tmp/.X11-unix run/sonido dev proc sys; do
    mountpoint -q "$raiz/$m" && umount -R "$raiz/$m" || true
  done
  if [ "$borra_raiz" = 1 ]; then rm -rf --one-file-system "$raiz"; fi
}
trap desmonta EXIT

if [ ! -x "$raiz/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$raiz" "$espejo" >"$resultados/debootstrap.log" 2>&1 || {
    tail -20 "$resultados/debootstrap.log" >&2
    exit 1
  }
fi
for f in "${fuentes[@]}"; do
  read -r uri suite <<<"$f"
  echo "deb $uri $suite main"
done >"$raiz/etc/apt/sources.list"
cp /etc/resolv.conf "$raiz/etc/resolv.conf"

mount --rbind /dev "$raiz/dev" && mount --make-rslave "$raiz/dev"
mount -t proc proc "$raiz/proc"
mount --rbind /sys "$raiz/sys" && mount --make-rslave "$raiz/sys"

rm -rf "$raiz/root/quirvano"
git clone --quiet "$repo" "$raiz/root/quirvano"
echo "Copia de $(git -C "$raiz/root/quirvano" log -1 --format='%h %s' | cut -c1-100)"

# A login shell's environment on that machine, not this one's.
en_raiz() {
  chroot "$raiz" /usr/bin/env -i HOME=/root TERM="${TERM:-xterm}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

echo "== ./test.sh en la raíz"
inicio=$(date +%s)
if ! en_raiz bash -c 'cd /root/quirvano && ./test.sh' >"$resultados/test.log" 2>&1; then
  tail -40 "$resultados/test.log"
  echo "./test.sh ha fallado en la raíz (registro: $resultados/test.log)." >&2
  exit 1
fi
grep -E 'tests passed|tests failed' "$resultados/test.log"
grep -A20 'The following tests did not run' "$resultados/test.log" | grep -E '^\s+[0-9]+ - ' || true
echo "./test.sh: $(($(date +%s) - inicio)) s"

echo "== ./run.sh en la raíz"
# A virtual display of this machine's, reached from the root through its
# socket with a cookie of its own.
pantalla=
for n in $(seq 90 99); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { pantalla=$n; break; }
done
[ -n "$pantalla" ] || { echo "No queda ninguna pantalla virtual libre (:90 a :99)." >&2; exit 1; }
export XAUTHORITY="$resultados/Xauthority"
xauth -q -f "$XAUTHORITY" add ":$pantalla" . "$(mcookie)" 2>/dev/null
Xvfb ":$pantalla" -screen 0 800x600x24 -nolisten tcp -auth "$XAUTHORITY" >"$resultados/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$pantalla" ] && break; sleep 0.1; done
mkdir -p "$raiz/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$raiz/tmp/.X11-unix"
cp "$XAUTHORITY" "$raiz/root/.Xauthority"

# A sound server of this machine's whose only sink records nothing but what
# the game plays.
mkdir -p "$resultados/sonido" "$raiz/run/sonido"
chmod 700 "$resultados/sonido"
XDG_RUNTIME_DIR="$resultados/sonido" HOME="$resultados/sonido" pulseaudio -n --daemonize=no \
  --exit-idle-time=-1 --use-pid-file=no --system=no \
  --load="module-native-protocol-unix socket=$resultados/sonido/native auth-anonymous=1" \
  --load="module-null-sink sink_name=prueba rate=44100" \
  >"$resultados/pulseaudio.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -S "$resultados/sonido/native" ] && break; sleep 0.1; done
mount --bind "$resultados/sonido" "$raiz/run/sonido"
export PULSE_SERVER="unix:$resultados/sonido/native"
parec -d prueba.monitor --raw --format=s16le --rate=44100 --channels=2 >"$resultados/sonido.raw" &
grabacion=$!
pids+=($grabacion)

en_raiz DISPLAY=":$pantalla" XAUTHORITY=/root/.Xauthority PULSE_SERVER=unix:/run/sonido/native \
  XDG_RUNTIME_DIR=/root/.runtime bash -c 'mkdir -p -m 700 /root/.runtime && cd /root/quirvano && exec ./run.sh' \
  >"$resultados/run.log" 2>&1 &
pids+=($!)
ventana=
for _ in $(seq 600); do
  ventana=$(DISPLAY=":$pantalla" xdotool search --onlyvisible --name '^QUIRVANO 3.4$' 2>/dev/null | head -1) || true
  [ -n "$ventana" ] && break
  sleep 0.5
done
if [ -z "$ventana" ]; then
  tail -20 "$resultados/run.log"
  echo "./run.sh no ha mostrado la mesa en 5 minutos (registro: $resultados/run.log)." >&2
  exit 1
fi
# The first start's hint goes with Return (its button sounds), the first bar
# button deals a new match and Return closes the box that names the opener.
sleep 3
DISPLAY=":$pantalla" xdotool key Return
sleep 1
DISPLAY=":$pantalla" xdotool mousemove 753 33 click 1
sleep 8
DISPLAY=":$pantalla" xdotool key Return
sleep 8
DISPLAY=":$pantalla" import -window root "$resultados/mesa.png"
kill "$grabacion" 2>/dev/null || true

sonido=0
python3 - "$resultados" <<'FIN' || sonido=1
import array, sys
carpeta = sys.argv[1]
muestras = array.array('h', open(carpeta + '/sonido.raw', 'rb').read())
pico = max((abs(m) for m in muestras), default=0)
print(f"Sonido: {len(muestras) / 2 / 44100:.1f} s grabados, pico {pico} de 32767")
sys.exit(0 if pico > 1000 else 1)
FIN
colores=$(convert "$resultados/mesa.png" -format %k info:)
echo "Mesa: $resultados/mesa.png, $colores colores"
fuentes_raiz=$(en_raiz fc-match 'Liberation Sans' 2>/dev/null || echo "sin fc-match")
echo "Fuente: $fuentes_raiz"
grep -E 'No audio device|Could not|cannot|error' "$resultados/run.log" || true
[ "$sonido" = 0 ] && [ "$colores" -gt 16 ] || { echo "La mesa no se ha dibujado o no ha sonado." >&2; exit 1; }
echo "La promesa del README se cumple en una máquina nueva."
