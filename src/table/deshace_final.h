#pragma once
// Taking a hand end back after Cancelar: the hand runs again with the last
// move undone, so the user can play that move again.

#include "juego.h"

namespace quirvano {

// Expects NumJugada to be the number of the hand's last move and JugadorTurno
// its mover. Leaves the turn one step before that mover, so that the turn
// loop's next pass gives the move back to him.
void DeshaceFinalMano(Juego& juego);

}  // namespace quirvano
