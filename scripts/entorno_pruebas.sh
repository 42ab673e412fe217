# Shared by test.sh and scripts/prueba_sanitizadores.sh: the environment the
# tests run in, without a display.
export QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/pantalla_800x600.json"
XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
# Tests write the settings file at every turn of their matches: a memory-backed
# temporary folder keeps those writes from waiting on the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR="$(mktemp -d -p /dev/shm)"
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
