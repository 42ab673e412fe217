#pragma once
// After the options are scored: the comparison of the rows that close both
// suits, and the endgame search that may replace the table's choice for a
// strong player with few tiles left.

#include "juego.h"

namespace quirvano {

// Before the totals: the two rows that close both suits compared by their
// blocked-hand estimates (columns 190, 195, 205, 215), and the doubles marked
// after a row that keeps two closed doubles (column 214).
void ArbitraFilasCierre(Juego& juego);

// After OpcionTabla is chosen: OpcionCalculo, MotivoCalculo and the row
// finally played in OpcionElegida, with columns 231 to 233.
void RevisaFinalMano(Juego& juego);

}  // namespace quirvano
