# Shared by scripts/prepara.sh and scripts/prueba_maquina_nueva.sh: the build
# runs one job per core, or $QUIRVANO_TRABAJOS jobs when the environment sets
# it (on a shared machine); a bad value is refused before anything is done.
# A number past the bound is no one's meaning (make would start that many
# compilers, and cmake refuses one too long only after the install); its
# digits are counted before its value, which bash could not hold.
trabajos_maximos=256
if [ -n "${QUIRVANO_TRABAJOS:-}" ]; then
  trabajos=$QUIRVANO_TRABAJOS
else
  trabajos=$(nproc)
  [ "$trabajos" -le "$trabajos_maximos" ] || trabajos=$trabajos_maximos
fi
if ! [[ $trabajos =~ ^[1-9][0-9]{0,2}$ ]] || [ "$trabajos" -gt "$trabajos_maximos" ]; then
  echo "QUIRVANO_TRABAJOS debe ser un número entero de trabajos de compilación entre 1 y $trabajos_maximos, no \"$trabajos\"." >&2
  return 1
fi
