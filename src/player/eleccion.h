#pragma once
// The play of the seat on turn: the legal options, their score table and the
// choice by level and character; the opening goes to EligeSalida instead.

#include "juego.h"

namespace quirvano {

void EligeJugada(Juego& juego);

// Sum of the score terms (columns 1 to 200) in 16 bits: a term whose addition
// would leave the range is left out and the sum goes on with the next one.
int16_t SumaTerminos(const FilaValoracion& fila);

// Writes each option's total in column 0 and takes the best row into
// OpcionTabla and OpcionElegida: highest total, then the larger pip sum,
// then the lower row; marks column 234 when the best row is the only one
// that keeps the pips of the player's own opening tile.
void EligeMejorOpcion(Juego& juego);

}  // namespace quirvano
