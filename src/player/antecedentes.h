#pragma once
// The knowledge of the seat on turn, rebuilt from nothing at every call: who
// may hold each tile, what lies on the table, the strength of each suit for
// the side on turn, the order of the rivals and the roles of the players.

#include "juego.h"

namespace quirvano {

void AnalizaAntecedentes(Juego& juego);

// Rebuilds FalloPalo from AtribucionFicha: a seat is void in a suit when no
// tile of it is at 2 or 3 for him.
void CalculaFallos(Conocimiento& con);

// Appends a deduction for the move record being walked (IndiceJugada) to the
// first free entry of Deducciones, growing the log by 5 entries first when
// that entry is its last one.
void AnotaDeduccion(Juego& juego, int16_t codigo, int16_t argumento1, int16_t argumento2);

}  // namespace quirvano
