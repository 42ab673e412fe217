# Shared by scripts/prepara.sh and scripts/prueba_maquina_nueva.sh: the build
# runs one job per core, or $QUIRVANO_TRABAJOS jobs when the environment sets
# it (on a shared machine); a bad value is refused before anything is done.
trabajos=${QUIRVANO_TRABAJOS:-$(nproc)}
if ! [[ $trabajos =~ ^[1-9][0-9]*$ ]]; then
  echo "QUIRVANO_TRABAJOS debe ser un número entero positivo de trabajos de compilación, no \"$trabajos\"." >&2
  return 1
fi
