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
#   sudo [QUIRVANO_TRABAJOS=N] scripts/prueba_maquina_nueva.sh
#
# It needs root and the package mirror, and installs on this machine the tools
# it lacks (listed below). The checkout's code runs as root, inside a sandbox
# (bubblewrap) with a /dev, a /proc and processes of its own, so it is for a
# checkout one trusts. The script mounts nothing on this machine: debootstrap
# mounts in a namespace of its own and the sandbox in its own, both of which
# go with their last process, so however the script is stopped the machine's
# mount table stays as it was. What it runs in the background ends with it,
# even when the script itself is killed outright, and every program it starts
# keeps its files in the run's folders. It takes no argument: the root is
# built inside a new folder under /var/tmp that only root can enter, removed
# at the end unless QUIRVANO_CONSERVA_RAIZ=1. The screenshot, the recording
# and the logs stay in another folder, which it names.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

if [ $# -gt 0 ]; then
  echo "Uso: sudo scripts/prueba_maquina_nueva.sh (sin argumentos; la raíz va en una carpeta nueva bajo /var/tmp, que QUIRVANO_CONSERVA_RAIZ=1 conserva)." >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "Hay que ejecutarlo como root (debootstrap y el aislamiento de la raíz)." >&2
  exit 1
fi
# A bad value would otherwise be met only after the root is built.
. ./scripts/trabajos_compilacion.sh

# git, as root, clones only a checkout of root's, or of the user that sudo
# names: said now, not after the root is built. Without git yet, its rule is
# read off the owners.
no_se_clona() {
  echo "No se puede clonar $repo como root: git no se fía de una copia de otro usuario." >&2
  echo "Ejecute el guion con sudo desde la cuenta dueña de la copia, o clónela como root y ejecútelo desde esa copia." >&2
  exit 1
}
comprueba_clon() {
  if command -v git >/dev/null; then
    git ls-remote --quiet "$repo" HEAD >/dev/null 2>&1 || no_se_clona
  else
    local duenno
    for duenno in $(stat -c %u "$repo" "$repo/.git" 2>/dev/null || echo ninguno); do
      [ "$duenno" = 0 ] || [ "$duenno" = "${SUDO_UID:-0}" ] || no_se_clona
    done
  fi
}
comprueba_clon

# What the check itself uses on this machine (not inside the root).
herramientas=(debootstrap bubblewrap git xvfb xauth x11-utils xdotool imagemagick pulseaudio pulseaudio-utils python3)
faltan=()
for p in "${herramientas[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Se instalan en esta máquina: ${faltan[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${faltan[@]}"
  comprueba_clon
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

echo "Trabajos de compilación: $trabajos$([ -n "${QUIRVANO_TRABAJOS:-}" ] ||
  echo ", uno por núcleo: QUIRVANO_TRABAJOS no está puesto (con sudo va detrás: sudo QUIRVANO_TRABAJOS=N scripts/prueba_maquina_nueva.sh)")"
# Without the index's refresh, which as root would leave it root's.
if [ -n "$(git -C "$repo" --no-optional-locks status --porcelain 2>/dev/null)" ]; then
  echo "La copia tiene cambios sin confirmar: no se prueban, se prueba su última confirmación."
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

# What the programs started here keep in a home (the sound client's cookie, a
# downloader's records) goes into the run's folder, not into the home of
# whoever runs the script. git alone reads that user's settings, which decide
# whether it may clone the checkout, as they did when that was checked.
entorno_usuario=(env -u HOME -u XDG_CONFIG_HOME ${HOME+"HOME=$HOME"}
  ${XDG_CONFIG_HOME+"XDG_CONFIG_HOME=$XDG_CONFIG_HOME"})
casa=$carpeta/casa
mkdir -m 700 "$casa"
export HOME=$casa XDG_RUNTIME_DIR=$casa
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME

# A trap runs with the redirections of the step it interrupts: it speaks
# through these, the script's own output and errors.
exec 8>&1 9>&2
# Every process the script starts is its child, known here by its number and
# its start time until it is waited for; a step that lasts runs in the
# background and is waited for, so that a signal is handled at once instead
# of when the step ends. Each is told to end when the script dies, however it
# dies, even by a SIGKILL that leaves no trap to run: the servers with the
# TERM on which they clean up after themselves, the rest outright.
hijos=()
servidores=()
arranca() {
  local senal=$1
  shift
  setpriv --pdeathsig "$senal" -- "$@" 8>&- 9>&- &
  anota_hijo "$!"
}
en_marcha() { arranca KILL "$@"; }
servidor_en_marcha() {
  arranca TERM "$@"
  servidores+=("$!")
}
# A child that ended at once may already be reaped and its number someone
# else's: it is noted only while it is still the script's own.
anota_hijo() {
  local estado campos
  read -r estado 2>/dev/null <"/proc/$1/stat" || return 0
  read -ra campos <<<"${estado##*) }"
  [ "${campos[1]}" != "$$" ] || hijos[$1]=${campos[19]}
}
# Whether the number $1 is still that of a running child of the script's,
# the one started then: once bash has reaped a child, which it does as soon
# as it ends, the kernel may give its number to any process of the machine.
sigue_en_marcha() {
  local estado campos
  [ -n "${hijos[$1]:-}" ] || return 1
  read -r estado 2>/dev/null <"/proc/$1/stat" || return 1
  read -ra campos <<<"${estado##*) }"
  [ "${campos[0]}" != Z ] && [ "${campos[1]}" = "$$" ] && [ "${campos[19]}" = "${hijos[$1]}" ]
}
senala() { sigue_en_marcha "$2" && kill "-$1" "$2"; }
espera_hijo() {
  local estado=0
  wait "$1" || estado=$?
  unset "hijos[$1]"
  return "$estado"
}
hasta_que_acabe() {
  en_marcha "$@"
  espera_hijo "$!"
}
pausa() { hasta_que_acabe sleep "$1"; }

# The processes whose root is ours (the game, a test), known by the folder
# itself rather than its name, in one pass over /proc whatever the machine
# runs. A process that ends meanwhile makes find fail, and is no longer there.
en_la_raiz() {
  { find -L /proc/[0-9]*/root -maxdepth 0 -samefile "$raiz" 2>/dev/null || true; } | cut -d/ -f3
}
# What this machine has mounted at or below the folder: the script mounts
# nothing there, so anything is someone else's, which removing the folder
# would empty.
montado_en_la_carpeta() {
  awk -v c="$carpeta" '$5 == c || index($5, c "/") == 1 { print $5 }' /proc/self/mountinfo |
    while read -r sitio; do printf '%b\n' "$sitio"; done
}
# The sandbox and debootstrap's namespace are killed outright, which kills
# every process inside them; the servers get a moment to end cleanly. Bash's
# word on each killed job is left out.
para_procesos() {
  local p quedan
  for p in "${!hijos[@]}"; do
    case " ${servidores[*]} " in
      *" $p "*) senala TERM "$p" ;;
      *) senala KILL "$p" && espera_hijo "$p" ;;
    esac
  done
  for _ in $(seq 20); do
    quedan=
    for p in "${servidores[@]}"; do ! sigue_en_marcha "$p" || quedan+=" $p"; done
    [ -n "$quedan" ] || break
    sleep 0.1
  done
  for p in "${servidores[@]}"; do senala KILL "$p"; done
  wait
}
termina() {
  local quedan
  # A further signal neither stops the cleanup half-way nor the commands it
  # runs, which inherit the ignoring; nor does a reader of the output that
  # the first one ended (a tee behind a pipe).
  trap '' INT TERM HUP PIPE
  set +e
  exec >&8 2>&9
  para_procesos 2>/dev/null
  for _ in $(seq 50); do
    quedan=$(en_la_raiz)
    [ -n "$quedan" ] || break
    sleep 0.1
  done
  if [ -n "$quedan" ]; then
    echo "Siguen en marcha procesos de la raíz: ${quedan//$'\n'/ }." >&2
    echo "La carpeta $carpeta se conserva; bórrela cuando hayan terminado." >&2
    exit 1
  fi
  quedan=$(montado_en_la_carpeta)
  if [ -n "$quedan" ]; then
    echo "Hay algo montado en la carpeta de la prueba, que esta no montó:" >&2
    printf '%s\n' "$quedan" | sed 's/^/  /' >&2
    echo "La carpeta $carpeta se conserva; desmonte eso y bórrela a mano." >&2
    exit 1
  fi
  if [ "$borra_carpeta" = 0 ]; then
    echo "La raíz se conserva en $raiz."
    return
  fi
  echo "Se borra la carpeta de la raíz, $carpeta (puede tardar unos minutos)…"
  if ! rm -rf --one-file-system "$carpeta" 2>>"$resultados/borrado.log"; then
    echo "No se ha podido borrar del todo $carpeta (registro: $resultados/borrado.log); bórrela a mano." >&2
    exit 1
  fi
  echo "Carpeta de la raíz borrada."
}
trap termina EXIT
interrumpida() {
  trap '' INT TERM HUP PIPE
  exec >&8 2>&9
  echo "Prueba interrumpida ($1): se paran sus procesos." >&2 || true
  exit 1
}
for senal in INT TERM HUP; do
  # shellcheck disable=SC2064
  trap "interrumpida $senal" "$senal"
done

# debootstrap mounts /proc and /sys in the root while it works: in a mount
# namespace of its own, private, those mounts never reach this machine's and
# go when it does, and in a PID namespace of its own, killing it (its parent
# unshare dying is enough) kills whatever it started.
if ! hasta_que_acabe unshare --mount --propagation private --pid --fork --kill-child \
  debootstrap --variant=minbase bookworm "$raiz" "$espejo" >"$resultados/debootstrap.log" 2>&1; then
  tail -20 "$resultados/debootstrap.log" >&2
  echo "debootstrap ha fallado (registro: $resultados/debootstrap.log)." >&2
  exit 1
fi
for f in "${fuentes[@]}"; do
  read -r uri suite <<<"$f"
  echo "deb $uri $suite main"
done >"$raiz/etc/apt/sources.list"
rm -f "$raiz/etc/resolv.conf"
cp /etc/resolv.conf "$raiz/etc/resolv.conf"

# Copied, not hard-linked: the clone shares no file with the checkout.
"${entorno_usuario[@]}" git clone --quiet --no-hardlinks "$repo" "$raiz/root/quirvano"
echo "Copia de $("${entorno_usuario[@]}" git -C "$raiz/root/quirvano" log -1 --format='%h %s' | cut -c1-100)"

# The root's commands run as its root user in a sandbox: the root as "/", a
# /dev and a /proc of its own, its own processes, which die with it, and this
# machine's network (the mirror, the display's abstract socket). Its
# capabilities are those apt and dpkg use, the tests' drop to an unprivileged
# user, and their own small disks, mounted in a mount namespace of the test's.
capacidades=(--cap-drop ALL)
for c in CHOWN DAC_OVERRIDE DAC_READ_SEARCH FOWNER FSETID KILL SETGID SETUID SYS_ADMIN; do
  capacidades+=(--cap-add "CAP_$c")
done
aislamiento=(bwrap --bind "$raiz" / --dev /dev --perms 1777 --tmpfs /dev/shm --proc /proc --ro-bind /sys /sys
  --unshare-pid --die-with-parent "${capacidades[@]}" --chdir /root/quirvano)
# A login shell's environment on that machine, not this one's, but for the
# build's jobs that both commands read.
entorno_raiz=(/usr/bin/env -i HOME=/root TERM="${TERM:-xterm}" LANG=C.UTF-8
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin QUIRVANO_TRABAJOS="$trabajos")

echo "== ./test.sh en la raíz"
inicio=$(date +%s)
if ! hasta_que_acabe "${aislamiento[@]}" "${entorno_raiz[@]}" ./test.sh >"$resultados/test.log" 2>&1; then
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
    eval "$2" || ! sigue_en_marcha "$1" && break
    sleep 0.1
  done
  if ! eval "$2" || ! sigue_en_marcha "$1"; then
    tail -5 "$3"
    echo "$4 (registro: $3)." >&2
    exit 1
  fi
}
# A virtual display of this machine's on the first free number, which it
# tells once it accepts clients, so that two checks at once never clash. It
# listens only on its abstract socket, which goes with it: a socket in /tmp
# would leave its folder behind. The sandbox reaches it there, on the network
# it shares.
# The server takes the cookie whatever display the file names. The cookie is
# handed to xauth on its input by the shell itself, never as an argument,
# which every user of the machine could read.
cookie=$(mcookie)
printf 'add :0 . %s\n' "$cookie" | xauth -q -f "$resultados/xvfb.auth" source - 2>/dev/null
servidor_en_marcha Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -nolisten unix \
  -auth "$resultados/xvfb.auth" 3>"$resultados/pantalla" >"$resultados/xvfb.log" 2>&1
espera_servidor "$!" 'grep -qx "[0-9][0-9]*" "$resultados/pantalla"' "$resultados/xvfb.log" \
  "La pantalla virtual no ha arrancado"
pantalla=$(cat "$resultados/pantalla")
export XAUTHORITY="$resultados/Xauthority"
printf 'add :%s . %s\n' "$pantalla" "$cookie" | xauth -q -f "$XAUTHORITY" source - 2>/dev/null

# A sound server of this machine's whose only sink records nothing but what
# the game plays. Its socket goes into a folder of root's among the results,
# which the sandbox sees as its /run/sonido, as it sees the cookie's file as
# its root user's.
mkdir -m 700 "$resultados/sonido" "$resultados/enchufe"
servidor_en_marcha env XDG_RUNTIME_DIR="$resultados/sonido" HOME="$resultados/sonido" pulseaudio -n --daemonize=no \
  --exit-idle-time=-1 --use-pid-file=no --system=no \
  --load="module-native-protocol-unix socket=$resultados/enchufe/native auth-anonymous=1" \
  --load="module-null-sink sink_name=prueba rate=44100" \
  >"$resultados/pulseaudio.log" 2>&1
espera_servidor "$!" '[ -S "$resultados/enchufe/native" ]' "$resultados/pulseaudio.log" \
  "El servidor de sonido no ha arrancado"
export PULSE_SERVER="unix:$resultados/enchufe/native"

en_marcha "${aislamiento[@]}" --ro-bind "$XAUTHORITY" /root/.Xauthority --bind "$resultados/enchufe" /run/sonido \
  "${entorno_raiz[@]}" DISPLAY=":$pantalla" XAUTHORITY=/root/.Xauthority PULSE_SERVER=unix:/run/sonido/native \
  XDG_RUNTIME_DIR=/root/.runtime bash -c 'mkdir -p -m 700 /root/.runtime && exec ./run.sh' \
  >"$resultados/run.log" 2>&1
juego=$!
ventana=
for _ in $(seq 600); do
  ventana=$(DISPLAY=":$pantalla" xdotool search --onlyvisible --name '^QUIRVANO 3.4$' 2>/dev/null | head -1) || true
  [ -n "$ventana" ] || ! sigue_en_marcha "$juego" && break
  sleep 0.5
done
if [ -z "$ventana" ]; then
  tail -20 "$resultados/run.log"
  if sigue_en_marcha "$juego"; then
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
pausa 3
DISPLAY=":$pantalla" xdotool key Return
servidor_en_marcha parec --latency-msec=20 -d prueba.monitor --raw --format=s16le --rate=44100 --channels=2 \
  >"$resultados/sonido.raw"
grabacion=$!
pausa 1
antes_del_reparto=$(stat -c %s "$resultados/sonido.raw")
DISPLAY=":$pantalla" xdotool mousemove 753 33 click 1
pausa 8
senala TERM "$grabacion" || true
espera_hijo "$grabacion" || true
DISPLAY=":$pantalla" xdotool key Return
pausa 8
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
fuentes_raiz=$("${aislamiento[@]}" "${entorno_raiz[@]}" fc-match 'Liberation Sans' 2>/dev/null || echo "sin fc-match")
echo "Fuente: $fuentes_raiz"
grep -E 'No audio device|Could not|cannot|error' "$resultados/run.log" || true
[ "$caras" -ge 8000 ] || { echo "La mesa no muestra la mano repartida al jugador." >&2; exit 1; }
[ "$sonido" = 0 ] || { echo "El reparto no ha sonado." >&2; exit 1; }
echo "La promesa del README se cumple en una máquina nueva."
