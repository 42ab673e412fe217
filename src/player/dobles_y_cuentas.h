#pragma once
// What an option does to the doubles and to the last tiles of a suit: the
// hanged double, the last tile of the suit put up, the double of a nearly
// finished suit, and letting go of the last mixed tile.

#include "juego.h"

namespace quirvano {

// Scores row OpcionActual.
void ReglasDoblesYCuentas(Juego& juego);

}  // namespace quirvano
