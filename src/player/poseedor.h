#pragma once
// Who holds a tile in the knowledge of the seat on turn, and the phrase that
// names him in the tutor's sentences.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Leaves in PoseedorFicha the highest seat that surely holds the tile (for a
// tile on the table that nobody is sure of, the seat that laid it), else 0;
// in NumPosiblesPoseedores the seats that may hold it when none is sure; and
// in TextoPoseedor the phrase naming them, where `jugador` (the seat the
// sentence is about) is "este mismo jugador" when he is the sure holder.
void NombraPoseedor(Juego& juego, int16_t ficha, int16_t jugador = 0);

// Whether the last NombraPoseedor found anybody, sure or possible. Its phrase
// cannot tell: it is empty too for a seat whose name is empty.
bool HayPoseedor(const Juego& juego);

}  // namespace quirvano
