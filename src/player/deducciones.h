#pragma once
// What a seat's choice of play reveals about the rest of its hand, read by
// the walk over the hand's records at the level of the seat on turn; six of
// the rules log a deduction that the tutor's history narrates.

#include <cstdint>

#include "juego.h"
#include "player/historia.h"

namespace quirvano {

// The partner of the opener answering at move 3, and the fourth player at
// move 4, do not hold the suit they chose not to follow.
void SenalesDeApertura(Juego& juego, const JugadaRecorrida& r);

// Deduction 152: the chain squared without doubling.
void ReglaCadenaCuadrada(Juego& juego, const JugadaRecorrida& r);

// Deduction 154: with only two tiles left that fit, the one not played is
// the mover's. Marks the play for the leader rules.
void ReglaDosUltimas(Juego& juego, JugadaRecorrida& r);

// Deductions 156, 158, 160 and 162: how the mover treated the leader's suits.
void ReglasDelLider(Juego& juego, const JugadaRecorrida& r);

// Appends a deduction for the record being walked (IndiceJugada) to the
// first free entry of Deducciones, growing the log by 5 entries first when
// that entry is its last one.
void AnotaDeduccion(Juego& juego, int16_t codigo, int16_t argumento1, int16_t argumento2);

}  // namespace quirvano
