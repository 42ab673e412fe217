#pragma once
// An option that closes the suit it puts face up: valued by the blocked hand
// it may bring and by the doubles the player keeps for last.

#include "juego.h"

namespace quirvano {

// Columns 187, 190, 191, 192, 195, 204 and 206 of row OpcionActual, with
// remark 487 or 490.
void ReglasCierrePalo(Juego& juego);

}  // namespace quirvano
