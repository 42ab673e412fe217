#pragma once
// What the table's mouse handling remembers between one event and the next:
// the last hit tests, the pointer state, the press, the drags of tiles in the
// hands and of the manual-deal pile, and the options popup. The drawing reads
// some of it (a tile being dragged is left out of its hand or of the pile).

#include <array>
#include <cstdint>

#include "state/configuracion.h"

namespace quirvano {

struct Interaccion {
  // Hand hit test: offset along the seat's tile line, and whether the point
  // lies past the last tile's middle. The seat and slot found are
  // JugadorHallado and HuecoHallado of the match.
  int16_t PosicionEnLinea = 0;
  Flag MasAllaDelFinal = Falso;
  // Manual-deal triangle cell under the point: higher pip, lower pip; 9 = none.
  int16_t FilaMonton = 9, ColumnaMonton = 9;
  // Pointer state computed by the last move over the table (CursorActual of
  // the game is the one applied).
  int16_t CursorNuevo = 0;
  // The last press on the table: point and button (1 left, 2 right).
  int16_t ClicX = 0, ClicY = 0;
  int16_t BotonRaton = 0;

  // Reordering and exchanging tiles of the hands.
  Flag ArrastrandoOrden = Falso;
  Flag ArrastrandoCambio = Falso;
  int16_t JugadorOrigen = 0, HuecoOrigen = 0;
  // The slot being reordered: the hand drawing leaves it out during the drag.
  int16_t HuecoArrastre = 0;
  int16_t EstadoArrastre = 0;
  int16_t JugadorDestino = 0, HuecoDestino = 0;

  // Manual deal: tiles selected in the pile (by tile number 1..28, -1 =
  // selected, drawn inverted), their count, and whether they are being dragged
  // (the pile drawing then leaves them out).
  std::array<int16_t, 29> FichasSeleccionadas{};
  int16_t NumSeleccionadas = 0;
  Flag ArrastrandoMonton = Falso;
  Flag RepartoAlAzar = Falso;
  int16_t FichaAlAzar = 0;

  // Options popup: entries offered (1..10), seat under the right click (0
  // outside the hands), rows drawn, highlighted row, entry chosen, and the
  // mode the saved-games window opens in (1 load, 2 save, 3 delete).
  std::array<Flag, 11> OpcionMenuActiva{};
  int16_t JugadorMenu = 0;
  int16_t FilasMenu = 0;
  int16_t FilaMenuResaltada = 0;
  int16_t OpcionMenuElegida = 0;
  int16_t ModoCargua = 0;

  // Set while the players-and-preferences window is open (the boneyard keeps
  // its side meanwhile).
  Flag PersonalAbierto = Falso;
};

}  // namespace quirvano
