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
#   sudo scripts/prueba_maquina_nueva.sh
#
# It needs root (debootstrap, chroot, mounts) and the package mirror, and
# installs on this machine the tools it lacks (listed below). It takes no
# folder: the root is built inside a new folder of its own under /var/tmp,
# which only root can enter, so that no other user of the machine can swap a
# path that the script writes, mounts or unmounts as root; that folder is
# removed at the end unless QUIRVANO_CONSERVA_RAIZ=1. The screenshot, the
# recording and the logs stay in the folder it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

if [ $# -gt 0 ]; then
  echo "Uso: sudo scripts/prueba_maquina_nueva.sh (sin argumentos; la raíz va en una carpeta nueva bajo /var/tmp, que QUIRVANO_CONSERVA_RAIZ=1 conserva)." >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "Hay que ejecutarlo como root (debootstrap, chroot y montajes)." >&2
  exit 1
fi
# A bad value would otherwise be met only after the root is built.
. ./scripts/trabajos_compilacion.sh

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

# mktemp makes it root's and 0700 in the sticky /var/tmp: no other user can
# rename it, replace it or reach anything inside it. The root within is 755,
# as a machine's "/" is, for the tests that run there as an unprivileged user.
carpeta=$(realpath -e "$(mktemp -d /var/tmp/quirvano-raiz.XXXXXX)")
raiz=$carpeta/raiz
mkdir -m 755 "$raiz"
borra_carpeta=1
[ "${QUIRVANO_CONSERVA_RAIZ:-0}" != 1 ] || borra_carpeta=0
resultados=$(mktemp -d /var/tmp/quirvano-prueba.XXXXXX)
echo "Raíz: $raiz"
echo "Resultados: $resultados"

# The processes whose root is ours (the game, a test), known by the folder
# itself rather than its name, in one pass over /proc whatever the machine
# runs. A process that ends meanwhile makes find fail, and is no longer there.
en_la_raiz() {
  { find -L /proc/[0-9]*/root -maxdepth 0 -samefile "$raiz" 2>/dev/null || true; } | cut -d/ -f3
}
# The mounts this script made are known by what stays with a mount wherever
# it is moved: the kernel's mount id, with its file system and the part of it
# shown, for an id alone goes to the next mount once this one is gone. Where
# they stand now, with every mount since made under one of them:
montajes=()
montados_nuestros() {
  awk -v claves=" ${montajes[*]} " '
    { clave[$1] = $1 "|" $3 "|" $4; padre[$1] = $2; sitio[$1] = $5 }
    END {
      for (id in padre)
        for (m = id; m in padre; m = (padre[m] == m ? "" : padre[m]))
          if (index(claves, " " clave[m] " ")) { print sitio[id]; break }
    }' /proc/self/mountinfo | sort -u
}
pids=()
desmonta() {
  local p i quedan sitio
  # Every step runs, whatever an earlier one met: each says what it could
  # not do, and the folder goes only once nothing of ours is mounted in it.
  set +e
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  # Whatever still runs inside the root holds its mounts.
  for p in $(en_la_raiz); do kill -9 "$p" 2>/dev/null || true; done
  for _ in $(seq 50); do
    quedan=$(en_la_raiz)
    for p in "${pids[@]}"; do ! kill -0 "$p" 2>/dev/null || quedan+=" $p"; done
    [ -n "$quedan" ] || break
    sleep 0.1
  done
  for ((i = ${#montajes[@]} - 1; i >= 0; i--)); do
    sitio=$(awk -v c="${montajes[i]}" '($1 "|" $3 "|" $4) == c { print $5 }' /proc/self/mountinfo)
    [ -n "$sitio" ] || continue
    sitio=$(printf '%b' "$sitio")
    umount -R "$sitio" 2>>"$resultados/desmontaje.log" ||
      echo "No se ha podido desmontar $sitio (registro: $resultados/desmontaje.log)." >&2
  done
  # Removing a folder that still holds a mount would remove what is mounted.
  quedan=$(montados_nuestros)
  if [ -n "$quedan" ]; then
    echo "Sigue montado lo que montó esta prueba:" >&2
    printf '%b\n' "$quedan" | sed 's/^/  /' >&2
    echo "La raíz se queda en $raiz; desmonte eso antes de borrarla." >&2
    exit 1
  fi
  if [ "$borra_carpeta" = 1 ]; then
    rm -rf --one-file-system "$carpeta"
  else
    echo "La raíz se conserva en $raiz."
  fi
}
trap desmonta EXIT
trap 'exit 1' INT TERM HUP

debootstrap --variant=minbase bookworm "$raiz" "$espejo" >"$resultados/debootstrap.log" 2>&1 || {
  tail -20 "$resultados/debootstrap.log" >&2
  echo "debootstrap ha fallado (registro: $resultados/debootstrap.log)." >&2
  exit 1
}
for f in "${fuentes[@]}"; do
  read -r uri suite <<<"$f"
  echo "deb $uri $suite main"
done >"$raiz/etc/apt/sources.list"
rm -f "$raiz/etc/resolv.conf"
cp /etc/resolv.conf "$raiz/etc/resolv.conf"

# A mount point must be a folder of root's, written by no one else, whose
# resolved path is the one asked for inside the root.
monta() {
  local destino=${*: -1} antes
  if [ "$(realpath -e -- "$destino" 2>/dev/null)" != "$destino" ] || [ ! -d "$destino" ] ||
    [ "$(stat -c %u "$destino")" != 0 ] || [ -n "$(find "$destino" -maxdepth 0 -perm /022)" ]; then
    echo "No se monta nada en $destino: no es una carpeta de root dentro de la raíz." >&2
    exit 1
  fi
  case "$destino" in "$raiz"/*) ;; *)
    echo "No se monta nada en $destino: está fuera de la raíz." >&2
    exit 1
    ;;
  esac
  antes=" $(cut -d' ' -f1 /proc/self/mountinfo | tr '\n' ' ')"
  mount "$@"
  # What appeared with it there: the mount itself and, for --rbind, those
  # under it; not what another check mounted meanwhile in its own root.
  mapfile -t -O ${#montajes[@]} montajes < <(awk -v antes="$antes" -v d="$destino" '
    !index(antes, " " $1 " ") && ($5 == d || index($5, d "/") == 1) { print $1 "|" $3 "|" $4 }' /proc/self/mountinfo)
}
monta --rbind /dev "$raiz/dev"
mount --make-rslave "$raiz/dev"
monta -t proc proc "$raiz/proc"
monta --rbind /sys "$raiz/sys"
mount --make-rslave "$raiz/sys"

# Copied, not hard-linked: the clone shares no file with the checkout.
git clone --quiet --no-hardlinks "$repo" "$raiz/root/quirvano"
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
# Waits up to 20 s for the server $1 (its pid) to be ready, which the command
# $2 tells; one that dies or is not ready by then ends the check at once,
# with the end of its log $3 and the message $4.
espera_servidor() {
  for _ in $(seq 200); do
    eval "$2" || ! kill -0 "$1" 2>/dev/null && break
    sleep 0.1
  done
  if ! eval "$2" || ! kill -0 "$1" 2>/dev/null; then
    tail -5 "$3"
    echo "$4 (registro: $3)." >&2
    exit 1
  fi
}
# A virtual display of this machine's on the first free number, which it
# tells once it accepts clients, so that two checks at once never clash. The
# root reaches it through its abstract socket, which a chroot shares with this
# machine, so nothing is mounted in the root's /tmp, which every user there
# may write. The server takes the cookie whatever display the file names.
cookie=$(mcookie)
xauth -q -f "$resultados/xvfb.auth" add :0 . "$cookie" 2>/dev/null
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -auth "$resultados/xvfb.auth" \
  3>"$resultados/pantalla" >"$resultados/xvfb.log" 2>&1 &
xvfb=$!
pids+=("$xvfb")
espera_servidor "$xvfb" 'grep -qx "[0-9][0-9]*" "$resultados/pantalla"' "$resultados/xvfb.log" \
  "La pantalla virtual no ha arrancado"
pantalla=$(cat "$resultados/pantalla")
export XAUTHORITY="$resultados/Xauthority"
xauth -q -f "$XAUTHORITY" add ":$pantalla" . "$cookie" 2>/dev/null
# The root's /root is root's alone: no one else can have left a link there.
cp "$XAUTHORITY" "$raiz/root/.Xauthority"

# A sound server of this machine's whose only sink records nothing but what
# the game plays. Its socket goes straight into a new folder of root's in the
# root's /run, which only root may write, so nothing needs mounting for it.
mkdir -p "$resultados/sonido"
chmod 700 "$resultados/sonido"
mkdir -m 700 "$raiz/run/sonido"
XDG_RUNTIME_DIR="$resultados/sonido" HOME="$resultados/sonido" pulseaudio -n --daemonize=no \
  --exit-idle-time=-1 --use-pid-file=no --system=no \
  --load="module-native-protocol-unix socket=$raiz/run/sonido/native auth-anonymous=1" \
  --load="module-null-sink sink_name=prueba rate=44100" \
  >"$resultados/pulseaudio.log" 2>&1 &
pulse=$!
pids+=("$pulse")
espera_servidor "$pulse" '[ -S "$raiz/run/sonido/native" ]' "$resultados/pulseaudio.log" \
  "El servidor de sonido no ha arrancado"
export PULSE_SERVER="unix:$raiz/run/sonido/native"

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
