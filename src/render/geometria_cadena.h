#pragma once
// Geometry of the chain of played tiles. Each open end grows an arm from the
// middle of the table that turns a corner whenever it passes its turn limit,
// so both arms wind clockwise round the table. Everything here is pure: it
// reads and writes the chain values of the match and the table's extents.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Start of both arms for a new hand, once the opener JugadorSalida is known:
// the open points, directions and turn limits of both ends.
void IniciaGeometriaCadena(Juego& juego);

// A hand in progress that was laid on a table of another size (its turn
// limits are not the present table's) has its chain laid again on the
// present table: the arms' start, and the place of every tile played, move
// by move as the plays were made; each draw takes its spot on the present
// table's boneyard.
void AjustaCadenaAMesa(Juego& juego);

// The latest move before NumJugada laid on end `extremo`; 0 when none.
int16_t HallaJugadaPreviaExtremo(const Partida& partida, int extremo);

// Places the tile PaloUnion/PaloLibre on end ExtremoJugada: takes the end's
// open point, finds the previous tile of that end, turns the corner when the
// point has passed the limit and computes the tile's rectangle, leaving the
// new open point in PuntoX, PuntoY. The end's own point is not moved yet.
// A tile that would land on an earlier tile or in a hand's band turns early
// or takes the other corner instead; when no way fits it stays as the limits
// put it.
void SituaFichaEnCadena(Juego& juego);

// Turns the corner of end ExtremoJugada: shifts the work point, may clear
// DobleCruzado and advances the end's direction (4 wraps to 1).
void GiraCadena(Juego& juego);

// The rectangle, picture, halves and orientation of the tile being laid,
// from the work point and the end's direction; moves the work point to the
// new open point. A direction outside 1 to 4 changes nothing.
void CalculaRectanguloFicha(Juego& juego);

// Writes the tile just laid into its move record: rectangle, picture, halves
// and orientation (fields 8 to 18), crosswise double and previous direction
// (21 and 22).
void AnotaFichaEnCadena(const Partida& partida, Jugada& registro);

}  // namespace quirvano
