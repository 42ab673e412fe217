#pragma once
// The danger rules of strong players: what an option does for or against a
// player who is about to play his last tile.

#include "juego.h"

namespace quirvano {

// The suit put face up (113, 218 to 220), the suit covered (118, 217) and
// the pips the next player may open for the partner (120, 121, 221, 222)
// of row OpcionActual, with remarks 413, 418, 420 and 421.
void ReglasPeligro(Juego& juego);

}  // namespace quirvano
