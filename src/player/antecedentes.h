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

}  // namespace quirvano
