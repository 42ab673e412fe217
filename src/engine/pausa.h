#pragma once
// The one timing primitive: a busy wait of a number of units whose length
// follows the "Velocidad" setting. It processes no window events.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Milliseconds per unit at a speed, held with four decimals (speed 50 gives 1).
double FactorPausa(int velocidad);
void HacePausa(Juego& juego, int unidades);

}  // namespace quirvano
