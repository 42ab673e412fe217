#pragma once
// Execution of the move decided for the seat on turn, and the move record
// that the recorder, the saved state, the computer player and the tutor read.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Plays the move PaloUnion / PaloLibre on end ExtremoJugada (9 = pass) for
// JugadorTurno: orients the tile, places it on the chain, records the move,
// applies it and shows it. Returns false and changes nothing when the move
// cannot be made: the tile is not unplayed in the mover's hand, it fits no
// end, or the seat, the end or the move number is out of range.
bool PoneFicha(Juego& juego);

// Writes record NumJugada of Jugadas (growing it by 10 records when needed)
// from the move values, the chain geometry and the computer player's tables,
// and lists it on the recorder.
void GuardaJugada(Juego& juego);

}  // namespace quirvano
