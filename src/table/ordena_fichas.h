#pragma once
// Arranging the tiles of the hands during a hand: the automatic sort by
// suits, turning a tile end for end, moving a tile to another place of its
// hand, and exchanging tiles between two hands early in the hand.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Sorts a seat's hand: played tiles behind, then the suits the seat holds
// most first (equal lengths by higher suit), each tile turned toward its
// group's side. Reads FichasDePalo as the last analysis counted it.
void OrdenaPorPreferencia(Juego& juego, int16_t jugador);

// Turns the tile in a slot end for end.
void GiraFichaDeMano(Juego& juego, int16_t jugador, int16_t hueco);

// Picks up the tile in slot HuecoHallado of seat JugadorHallado for a
// reorder or an exchange drag, by the mode that is on.
void CogeFichaDeMano(Juego& juego);

// A reorder drag ends with its picture's top-left corner at (izquierda,
// arriba): the tile goes just before the tile under the picture, or after
// the last one when the picture lies past the last tile's middle.
void SueltaFichaOrden(Juego& juego, int izquierda, int arriba);

// An exchange drag ends at (x, y): the tile changes places with the unplayed
// tile there when it is one of another face-up hand that has not played yet.
// The first hand's compulsory opening tile never leaves its holder's hand.
void SueltaFichaCambio(Juego& juego, int x, int y);

// Whether (a, b) is the tile that must open the first hand of the match and
// has not been played yet.
bool EsFichaSalidaObligada(const Juego& juego, int16_t a, int16_t b);

}  // namespace quirvano
