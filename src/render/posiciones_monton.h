#pragma once
// Where the boneyard lies on the table: its side, its columns, its rectangle
// and the spot of each of its tiles. Pure: it reads the settings, the seats
// and the table's extents.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Top-left corner of a small tile on the table.
struct PuntoMonton {
  int16_t x = 0, y = 0;
};

// The boneyard's side: unless the personal settings window is open, which
// keeps the side it has, the first seat of 3, 1, 2 that does not play, else
// the bottom side.
void EligeLadoMonton(Juego& juego);
// The boneyard's columns and the tiles of its second row (FichasPorFila), and
// its rectangle on side LadoMonton in ZonaX, ZonaY, AnchoZona, AltoZona.
void HallaZonaMonton(Juego& juego);
// Where boneyard tile i (1 first) lies in the rectangle HallaZonaMonton left:
// columns of two, the first of each column nearer the table's edge.
PuntoMonton SituaFichaMonton(const Disposicion& d, int i);

}  // namespace quirvano
