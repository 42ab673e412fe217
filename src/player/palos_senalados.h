#pragma once
// The suits a player or a side has signalled by opening them and putting
// them face up again, and the rules that score an option by them.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Fills PalosSenalados with the preferred suits of the player (Individual)
// or of his side (Parejas) that still count as signalled.
void FiltraPalosSenalados(Juego& juego, int16_t jugador);

// Own signals, the opponents' first signal, the partner's entry into an own
// signalled suit, the next opponent's entry into his: row OpcionActual.
void ReglasPalosSenalados(Juego& juego);

}  // namespace quirvano
