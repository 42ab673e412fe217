#pragma once
// The table's hit tests and pointer states: which seat and slot of a hand lie
// under a point, which cell of the manual-deal triangle, and which pointer the
// table shows there for the present mode of play (what a press would do).

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Seat and slot under (x, y): sets JugadorHallado (0 = none, also for a
// Desactivado seat), HuecoHallado when a seat is found (0 for a gap when
// `estricto`), PosicionEnLinea and MasAllaDelFinal.
void HallaJugadorYHueco(Juego& juego, int x, int y, bool estricto);

// Triangle cell under (x, y) in FilaMonton, ColumnaMonton; 9 in a gap.
void HallaFilyCol(Juego& juego, int x, int y);

// The pointer state for a point of the table (CursorNuevo), by the first
// mode that applies: playing, reordering, rotating, exchanging, the manual
// deal, choosing the opener.
int16_t CalculaCursorMesa(Juego& juego, int x, int y);

// Whether a seat has made a move of this hand already.
bool HaJugadoEnLaMano(const Juego& juego, int jugador);

}  // namespace quirvano
