#pragma once
// The blocked-game count for strong players: after the option the closing
// tile can finish the suit of one end; would the hand block there, and would
// the side on turn win the count?

#include "juego.h"

namespace quirvano {

// Columns 180 (the other end's suit) and 183 (the suit put face up) of row
// OpcionActual, with remarks 480 and 483.
void ReglasCuentaCierre(Juego& juego);

}  // namespace quirvano
