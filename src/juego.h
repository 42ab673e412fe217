#pragma once
// One game: every subsystem's state, the seam to the windows, the clock and
// the random source. Code takes a Juego& explicitly; there are no globals, so
// a test builds a fresh game in one line and several games can share a process.

#include <cstdint>
#include <string>

#include "engine/azar.h"
#include "engine/interfaz.h"
#include "engine/partida.h"
#include "engine/reloj.h"
#include "net/red.h"
#include "player/conocimiento.h"
#include "render/disposicion.h"
#include "state/configuracion.h"
#include "state/situacion.h"
#include "table/interaccion.h"
#include "tutor/analisis.h"

namespace quirvano {

// Line break of every composed message and tutor text.
inline constexpr const char* SaltoLinea = "\r\n";

struct Juego {
  Juego(Interfaz& interfaz, Reloj& reloj_) : ui(&interfaz), reloj(&reloj_) {
    interfaz.AsociaJuego(*this);
  }

  Configuracion cfg;
  Tablas tablas;
  Partida partida;
  Disposicion disp;
  Red red;
  Conocimiento con;
  Analisis analisis;
  Interaccion inter;

  // Data folder, always ending in a separator, and the program's own folder.
  std::string RutaDatos;
  std::string CarpetaPrograma;
  // The per-user folder that stands where the original used the Windows folder.
  std::string CarpetaWindows;
  int16_t RespuestaMensaje = -1;
  int16_t CursorActual = 0;
  int32_t ErrorFichero = 0;
  // The settings file could be neither read nor kept aside: it stays as it
  // is for the whole run, and nothing the run writes replaces it.
  bool ConfiguracionIntocable = false;
  // The settings file's link led into a folder that did not exist at the
  // start: a later box says that it does not exist, not that it is gone.
  bool EnlaceSinCarpetaAlEmpezar = false;
  // The player was told that the settings file cannot be written: the
  // failed writes after that say nothing more.
  bool EscrituraConfiguracionAvisada = false;
  Flag ResultadoArchivo = Falso;
  // The three lines of the state last built, read or received.
  LineasSituacion situacion;
  // The exit has written the settings file for the last time: the match
  // unwinding after it writes no state file.
  Flag ProgramaTerminado = Falso;

  Interfaz* ui;
  Reloj* reloj;
  GeneradorAzar azar;
};

}  // namespace quirvano
