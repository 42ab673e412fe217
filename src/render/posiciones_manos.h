#pragma once
// Where the four hands lie along the table's edges: whether each stands, the
// pitch of its slots and its extent; where one slot lies, which rectangle a
// whole hand covers, and where a seat's 32 x 32 indicator icon goes.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Lays out the four hands for their present number of slots. When the bottom
// hand reaches into the recorder list's corner, the list is hidden and only
// shows again while the recorder is on.
void CalculaPosicionesManos(Juego& juego);
// Top-left corner of a slot in PuntoX, PuntoY; a seat outside 1..4 changes nothing.
void SituaFichaMano(Juego& juego, int16_t jugador, int16_t hueco);
// The rectangle a whole hand covers in ZonaX, ZonaY, AnchoZona, AltoZona.
void HallaZonaJugador(Juego& juego, int16_t jugador);
// Top-left corner of the seat's indicator icon in ZonaX, ZonaY.
void SituaIndicador(Juego& juego, int16_t jugador);

}  // namespace quirvano
