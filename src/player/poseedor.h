#pragma once
// Who holds a tile in the knowledge of the seat on turn.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Leaves in PoseedorFicha the highest seat that surely holds the tile (for a
// tile on the table that nobody is sure of, the seat that laid it), else 0;
// and in NumPosiblesPoseedores the seats that may hold it when none is sure.
void NombraPoseedor(Juego& juego, int16_t ficha);

}  // namespace quirvano
