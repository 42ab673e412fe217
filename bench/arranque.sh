#!/usr/bin/env bash
# Start-up time of the real program under a virtual 800x600 display, seen
# from outside: how long after launch the splash is on the screen, and how
# long after the end of the splash's 1.5-second pause the table is. Five
# timed runs after one that warms the caches; prints each run and the medians.
#
#   bench/arranque.sh [--sondeo] [program]      (default: build/quirvano)
#
# By default the times come from bench_ventanas (built next to the program,
# in <build>/bench/): it launches the program itself, reads the window
# system's map events and samples the screen every millisecond, so it gives
# both when each window is mapped and when its picture is drawn. It then
# times, the same way, Qt's own floor on this machine: a bare window of the
# splash's size, from a program linked with Qt Widgets only and from one
# linked also with the Network and Multimedia libraries the game loads.
#
# --sondeo times the game the older way instead: polling with xdotool, where
# every poll is a new process; this reads tens of milliseconds late and is
# kept only to compare with figures taken that way.
#
# Needs xvfb-run, and xdotool for --sondeo. Run by hand, not by CI; other
# work on the machine shows in the figures.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
sondeo=""
if [ "${1:-}" = "--sondeo" ]; then sondeo=1; shift; fi
programa="$(realpath "${1:-$raiz/build/quirvano}")"
[ -x "$programa" ] || { echo "No existe el programa $programa" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ] || [ -z "${ARRANQUE_DENTRO:-}" ]; then
  ARRANQUE_DENTRO=1 exec xvfb-run -a -s "-screen 0 800x600x24 -noreset" "$0" ${sondeo:+--sondeo} "$programa"
fi

XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

if [ -z "$sondeo" ]; then
  medidas="$(dirname "$programa")/bench"
  [ -x "$medidas/bench_ventanas" ] || { echo "Falta $medidas/bench_ventanas (lo construye ./test.sh, no ./run.sh)" >&2; exit 1; }
  echo "== El juego"
  "$medidas/bench_ventanas" "$programa"
  for minima in bench_ventana_minima bench_ventana_minima_enlazada; do
    [ -x "$medidas/$minima" ] || continue
    echo "== Suelo de Qt: $minima"
    "$medidas/bench_ventanas" -s "$medidas/$minima"
  done
  exit 0
fi

readonly PAUSA_CARETA=1500
readonly VUELTAS=5

ahora_ms() { echo $(( $(date +%s%N) / 1000000 )); }

mediana() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

careta=()
mesa=()
for vuelta in $(seq "$VUELTAS"); do
  inicio=$(ahora_ms)
  "$programa" >/dev/null 2>&1 &
  pid=$!
  t_careta=""
  t_mesa=""
  # The splash is the 404x188 window, the table the one two pixels larger than the screen.
  while [ -z "$t_mesa" ]; do
    geometrias="$(xdotool search --onlyvisible --class '^quirvano$' getwindowgeometry %@ 2>/dev/null || true)"
    t=$(ahora_ms)
    if [ -z "$t_careta" ] && grep -q 'Geometry: 404x188' <<<"$geometrias"; then t_careta=$t; fi
    if grep -q 'Geometry: 802x602' <<<"$geometrias"; then t_mesa=$t; fi
    if ! kill -0 "$pid" 2>/dev/null; then echo "El programa terminó antes de mostrar la mesa" >&2; exit 1; fi
    if (( t - inicio > 20000 )); then echo "La mesa no apareció en 20 s" >&2; kill "$pid"; exit 1; fi
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  [ -n "$t_careta" ] || { echo "No se vio la careta en la vuelta $vuelta" >&2; exit 1; }
  careta+=($(( t_careta - inicio )))
  mesa+=($(( t_mesa - t_careta - PAUSA_CARETA )))
  echo "vuelta $vuelta: careta a los ${careta[-1]} ms; mesa ${mesa[-1]} ms tras la pausa"
done
echo "mediana: careta a los $(mediana "${careta[@]}") ms del arranque; mesa $(mediana "${mesa[@]}") ms tras el final de la pausa"
