#pragma once
// The frame of one option of the seat on turn: the scalars every scoring rule
// reads, the option's facts and its first score term.

#include "juego.h"

namespace quirvano {

// Sets the option scalars for row `fila` of OpcionesJugada, in their fixed order.
void FijaEscalaresOpcion(Juego& juego, int fila);

// Facts 201, 202, 203 and 235 and column 1 of row OpcionActual, then remark 301.
void ValoraMarcoOpcion(Juego& juego);

}  // namespace quirvano
