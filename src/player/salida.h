#pragma once
// The tile with which the seat on turn opens a hand.

#include "juego.h"

namespace quirvano {

void EligeSalida(Juego& juego);

}  // namespace quirvano
