#!/usr/bin/env bash
# Proves the README's promise on a fresh machine: builds a minimal Debian 12
# root (what a container image or a minimal install holds) with debootstrap
# from this machine's own apt sources, clones this checkout's last commit into
# it and runs there, as its root user and with nothing installed by hand,
# first ./test.sh and then ./run.sh. The game shows on a virtual display of
# this machine and plays into a sound server of this machine's with a null
# sink; the script deals a match with a click, records what the game plays
# from then on, takes a screenshot and checks that the hand was dealt on the
# table and that the deal sounded.
#
#   sudo scripts/prueba_maquina_nueva.sh [root folder]
#
# It needs root (debootstrap, chroot, mounts) and the package mirror, and
# installs on this machine the tools it lacks (listed below). The root is
# built in a new folder under /var/tmp, removed at the end unless
# QUIRVANO_CONSERVA_RAIZ=1, or in the folder given, which is kept: an empty
# folder of root's, a new one, or a root this script built before and marked
# as its own. Any other folder is refused before anything is written in it,
# for a root's mounts and its cleanup act on whatever the folder holds. The
# screenshot, the recording and the logs stay in the folder it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

if [ "$(id -u)" -ne 0 ]; then
  echo "Hay que ejecutarlo como root (debootstrap, chroot y montajes)." >&2
  exit 1
fi

# Every mount point at or under the folder $1.
montado_bajo() {
  local m
  findmnt -rn -o TARGET | while read -r m; do
    m=$(printf '%b' "$m")
    case "$m" in "$1" | "$1"/*) echo "$m" ;; esac
  done
}

# A root this script built has this file at its top, written by root.
marca=.quirvano-raiz
reutiliza=0
if [ $# -gt 0 ]; then
  raiz=$(realpath -m -- "$1")
  rechaza() {
    echo "No se usa $raiz como raíz: $1. Dé una carpeta vacía de root, una nueva o una raíz que haya hecho este script." >&2
    exit 1
  }
  [ "$raiz" != / ] || rechaza "es la raíz de esta máquina"
  if [ -e "$raiz" ]; then
    [ -d "$raiz" ] || rechaza "no es una carpeta"
    [ "$(stat -c %u "$raiz")" = 0 ] || rechaza "no es de root"
    if [ -f "$raiz/$marca" ] && [ ! -L "$raiz/$marca" ] && [ "$(stat -c %u "$raiz/$marca")" = 0 ]; then
      reutiliza=1
    elif [ -n "$(ls -A "$raiz")" ]; then
      rechaza "no está vacía y no la hizo este script"
    fi
    montada=$(montado_bajo "$raiz")
    [ -z "$montada" ] || rechaza "tiene montado ${montada//$'\n'/, }"
  else
    [ -d "$(dirname "$raiz")" ] || rechaza "no existe la carpeta $(dirname "$raiz")"
  fi
fi

# What the check itself uses on this machine (not inside the root).
herramientas=(debootstrap git xvfb xauth x11-utils xdotool imagemagick pulseaudio pulseaudio-utils python3)
faltan=()
for p in "${herramientas[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Se instalan en esta máquina: ${faltan[*]}"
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

borra_raiz=0
if [ $# -eq 0 ]; then
  raiz=$(mktemp -d /var/tmp/quirvano-raiz.XXXXXX)
  [ "${QUIRVANO_CONSERVA_RAIZ:-0}" = 1 ] || borra_raiz=1
elif [ ! -e "$raiz" ]; then
  mkdir "$raiz"
fi
# It becomes the machine's "/", which every user must be able to pass.
[ "$reutiliza" = 1 ] || chmod 755 "$raiz"
resultados=$(mktemp -d /var/tmp/quirvano-prueba.XXXXXX)
echo "Raíz: $raiz$([ "$reutiliza" = 0 ] || echo " (hecha por una prueba anterior)")"
echo "Resultados: $resultados"

en_la_raiz() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" != "$raiz" ] || echo "${p#/proc/}"
  done
}
pids=()
montajes=()
desmonta() {
  local p i quedan
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  # Whatever still runs inside the root (the game, a test) holds its mounts.
  for p in $(en_la_raiz); do kill -9 "$p" 2>/dev/null || true; done
  for _ in $(seq 50); do
    quedan=$(en_la_raiz)
    for p in "${pids[@]}"; do ! kill -0 "$p" 2>/dev/null || quedan+=" $p"; done
    [ -n "$quedan" ] || break
    sleep 0.1
  done
  for ((i = ${#montajes[@]} - 1; i >= 0; i--)); do
    umount -R "${montajes[i]}" 2>>"$resultados/desmontaje.log" ||
      echo "No se ha podido desmontar ${montajes[i]} (registro: $resultados/desmontaje.log)." >&2
  done
  # Removing a folder that still holds a mount would remove what is mounted.
  quedan=$(montado_bajo "$raiz")
  if [ -n "$quedan" ]; then
    echo "Sigue montado en la raíz:" >&2
    echo "$quedan" | sed 's/^/  /' >&2
    echo "La raíz se queda en $raiz; desmonte eso antes de borrarla o de volver a usarla." >&2
    exit 1
  fi
  if [ "$borra_raiz" = 1 ]; then rm -rf --one-file-system "$raiz"; fi
}
trap desmonta EXIT
trap 'exit 1' INT TERM HUP

if [ "$reutiliza" = 0 ]; then
  debootstrap --variant=minbase bookworm "$raiz" "$espejo" >"$resultados/debootstrap.log" 2>&1 || {
    tail -20 "$resultados/debootstrap.log" >&2
    echo "debootstrap ha fallado (registro: $resultados/debootstrap.log)." >&2
    exit 1
  }
  echo "Raíz de Debian 12 hecha por scripts/prueba_maquina_nueva.sh de QUIRVANO 3.4." >"$raiz/$marca"
fi
# Written afresh, not through a link the root may hold.
rm -f "$raiz/etc/apt/sources.list" "$raiz/etc/resolv.conf"
for f in "${fuentes[@]}"; do
  read -r uri suite <<<"$f"
  echo "deb $uri $suite main"
done >"$raiz/etc/apt/sources.list"
cp /etc/resolv.conf "$raiz/etc/resolv.conf"

monta() {
  mount "$@"
  montajes+=("${@: -1}")
}
monta --rbind /dev "$raiz/dev"
mount --make-rslave "$raiz/dev"
monta -t proc proc "$raiz/proc"
monta --rbind /sys "$raiz/sys"
mount --make-rslave "$raiz/sys"

rm -rf "$raiz/root/quirvano"
git clone --quiet "$repo" "$raiz/root/quirvano"
echo "Copia de $(git -C "$raiz/root/quirvano" log -1 --format='%h %s' | cut -c1-100)"

# A login shell's environment on that machine, not this one's, but for the
# build's jobs that both commands read.
en_raiz() {
  chroot "$raiz" /usr/bin/env -i HOME=/root TERM="${TERM:-xterm}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    ${QUIRVANO_TRABAJOS+"QUIRVANO_TRABAJOS=$QUIRVANO_TRABAJOS"} "$@"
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
# Waits for the server $1 (its pid) to open its socket $2; one that dies or
# never opens it ends the check at once, with the end of its log $3 and the
# message $4.
espera_socket() {
  for _ in $(seq 50); do
    [ -S "$2" ] || ! kill -0 "$1" 2>/dev/null && break
    sleep 0.1
  done
  if ! [ -S "$2" ] || ! kill -0 "$1" 2>/dev/null; then
    tail -5 "$3"
    echo "$4 (registro: $3)." >&2
    exit 1
  fi
}
# A virtual display of this machine's, reached from the root through its
# socket alone, with a cookie of its own.
pantalla=
for n in $(seq 90 99); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { pantalla=$n; break; }
done
[ -n "$pantalla" ] || { echo "No queda ninguna pantalla virtual libre (:90 a :99)." >&2; exit 1; }
export XAUTHORITY="$resultados/Xauthority"
xauth -q -f "$XAUTHORITY" add ":$pantalla" . "$(mcookie)" 2>/dev/null
Xvfb ":$pantalla" -screen 0 800x600x24 -nolisten tcp -auth "$XAUTHORITY" >"$resultados/xvfb.log" 2>&1 &
xvfb=$!
pids+=("$xvfb")
espera_socket "$xvfb" "/tmp/.X11-unix/X$pantalla" "$resultados/xvfb.log" \
  "La pantalla virtual :$pantalla no ha arrancado"
mkdir -p "$raiz/tmp/.X11-unix"
touch "$raiz/tmp/.X11-unix/X$pantalla"
monta --bind "/tmp/.X11-unix/X$pantalla" "$raiz/tmp/.X11-unix/X$pantalla"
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
pulse=$!
pids+=("$pulse")
espera_socket "$pulse" "$resultados/sonido/native" "$resultados/pulseaudio.log" \
  "El servidor de sonido no ha arrancado"
touch "$raiz/run/sonido/native"
monta --bind "$resultados/sonido/native" "$raiz/run/sonido/native"
export PULSE_SERVER="unix:$resultados/sonido/native"

en_raiz DISPLAY=":$pantalla" XAUTHORITY=/root/.Xauthority PULSE_SERVER=unix:/run/sonido/native \
  XDG_RUNTIME_DIR=/root/.runtime bash -c 'mkdir -p -m 700 /root/.runtime && cd /root/quirvano && exec ./run.sh' \
  >"$resultados/run.log" 2>&1 &
juego=$!
pids+=("$juego")
ventana=
for _ in $(seq 600); do
  ventana=$(DISPLAY=":$pantalla" xdotool search --onlyvisible --name '^QUIRVANO 3.4$' 2>/dev/null | head -1) || true
  [ -n "$ventana" ] || ! kill -0 "$juego" 2>/dev/null && break
  sleep 0.5
done
if [ -z "$ventana" ]; then
  tail -20 "$resultados/run.log"
  if kill -0 "$juego" 2>/dev/null; then
    echo "./run.sh no ha mostrado la mesa en 5 minutos (registro: $resultados/run.log)." >&2
  else
    echo "./run.sh ha terminado sin mostrar la mesa (registro: $resultados/run.log)." >&2
  fi
  exit 1
fi
# The first start's hint goes with Return, the first bar button deals a new
# match and Return closes the box that names the opener. The recording runs
# from before the deal's click, for a recorder that starts late on a busy
# machine would miss the deal, and what it held at the click is left out, so
# that no sound of the hint counts; it stops before that box's button sounds.
# Asking for little latency makes it write what it hears as it hears it.
sleep 3
DISPLAY=":$pantalla" xdotool key Return
parec --latency-msec=20 -d prueba.monitor --raw --format=s16le --rate=44100 --channels=2 \
  >"$resultados/sonido.raw" &
grabacion=$!
pids+=("$grabacion")
sleep 1
antes_del_reparto=$(stat -c %s "$resultados/sonido.raw")
DISPLAY=":$pantalla" xdotool mousemove 753 33 click 1
sleep 8
kill "$grabacion" 2>/dev/null || true
DISPLAY=":$pantalla" xdotool key Return
sleep 8
DISPLAY=":$pantalla" import -window root "$resultados/mesa.png"

# Half a second of sound is far more than a click or a button of the game
# lasts (50 ms at most): the deal's, whose shuffle alone lasts almost three.
sonido=0
python3 - "$resultados/sonido.raw" "$antes_del_reparto" <<'FIN' || sonido=1
import array, sys
grabado = open(sys.argv[1], 'rb').read()
muestras = array.array('h', grabado[int(sys.argv[2]) // 4 * 4:])
centesima = 441 * 2
oidas = sum(1 for i in range(0, len(muestras), centesima)
            if max(map(abs, muestras[i:i + centesima])) > 1000)
print(f"Sonido desde el reparto: {oidas / 100:.2f} s audibles de {len(muestras) / 2 / 44100:.1f} s grabados")
sys.exit(0 if oidas >= 50 else 1)
FIN
# The local player's hand stands at the bottom of the 710-pixel table, the
# faces of its upright tiles pure white: some 2,000 pixels each, about 15,000
# for a dealt hand of seven, none on the bare felt. The band runs from the
# recorder list's corner to the button bar.
caras=$(convert "$resultados/mesa.png" -crop 544x77+166+523 +repage -fill black +opaque white \
  -format '%[fx:round(mean*w*h)]' info:)
echo "Mano del jugador en la mesa: $caras píxeles de cara de ficha ($resultados/mesa.png)"
fuentes_raiz=$(en_raiz fc-match 'Liberation Sans' 2>/dev/null || echo "sin fc-match")
echo "Fuente: $fuentes_raiz"
grep -E 'No audio device|Could not|cannot|error' "$resultados/run.log" || true
[ "$caras" -ge 8000 ] || { echo "La mesa no muestra la mano repartida al jugador." >&2; exit 1; }
[ "$sonido" = 0 ] || { echo "El reparto no ha sonado." >&2; exit 1; }
echo "La promesa del README se cumple en una máquina nueva."
