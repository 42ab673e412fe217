#pragma once
// The holder rules: who keeps the last mixed tile of the suit an option
// puts face up, and which leaders are void in the suits it opens or covers.

#include "juego.h"

namespace quirvano {

// Columns 123, 125, 126, 128, 212 and 216 of row OpcionActual, with
// remarks 423, 425 and 426.
void ReglasPoseedor(Juego& juego);

}  // namespace quirvano
