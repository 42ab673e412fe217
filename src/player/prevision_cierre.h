#pragma once
// How a hand will close: the pips each side would keep in a blocked hand,
// the walk of the turns after a play that leaves the closing tile out, and
// the first general rules of an option (mixed plays, doubles, the closing
// prediction).

#include <cstdint>

#include "juego.h"

namespace quirvano {

// The pips of each seat and side if the hand blocked now, with the tiles
// marked in FichasSupuestas taken as played: PuntosMano, PuntosCierre,
// CierreFavorable, DiferenciaTantos and, for a row other than 0, its
// TantosOpcion.
void EstimaTantosCierre(Juego& juego, int16_t candidata);

// What the closing walk found after the option and the closing tile.
struct PrevisionCierre {
  int16_t Parada = 0;       // the seat it stopped at, 0 none
  int16_t FichaSalida = 0;  // the tile he goes out with, 0 none
  bool Sale = false;        // a player goes out
  bool Cierra = true;       // the hand blocks
  bool TodosSolos = false;  // every possible holder of the closing tile holds one tile
};

// Walks the turns from the next seat, `palo` being the suit a later player
// would have to follow; refills FichasSupuestas.
PrevisionCierre PreveCierre(Juego& juego, int16_t palo);

// Columns 101 to 106 and the closing prediction (110, 207 to 211) of row
// OpcionActual, with remarks 401, 406 and 410.
void ReglasPrevisionCierre(Juego& juego);

}  // namespace quirvano
