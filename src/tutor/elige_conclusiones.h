#pragma once
// The choice of the conclusions that explain the computer player's chosen
// play to the person on turn.

#include "juego.h"

namespace quirvano {

// Writes the conclusions section for OpcionElegida: its heading, the codes
// the choice's reasons call for, and the two line breaks that close it.
void EligeConclusiones(Juego& juego);

}  // namespace quirvano
