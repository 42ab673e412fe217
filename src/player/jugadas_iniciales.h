#pragma once
// The rules of the second, third and fourth moves of a hand: the first
// reply to the opening, the opener's partner's answer, and the last play
// before the opener plays again. Each scores row OpcionActual.

#include "juego.h"

namespace quirvano {

void ReglasSegundaJugada(Juego& juego);
void ReglasTerceraJugada(Juego& juego);
void ReglasCuartaJugada(Juego& juego);

}  // namespace quirvano
