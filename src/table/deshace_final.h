#pragma once
// Taking a hand end back after Cancelar: the hand runs again, the recorder is
// switched on at the end position and the last move is taken back through it,
// so the user can look at the hand, replay it from an earlier move, or switch
// the recorder off to end the hand again.

#include "juego.h"

namespace quirvano {

// Expects NumJugada to be the number of the hand's last move and JugadorTurno
// its mover. Leaves the turn one step before that mover, so that the turn
// loop's next pass gives the move back to him.
void DeshaceFinalMano(Juego& juego);

}  // namespace quirvano
