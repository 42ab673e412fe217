#pragma once
// The manual deal: the user picks tiles from the pile laid out as a triangle
// (one, or several chosen first with Ctrl), drops them into a hand with room
// for all of them, takes a dealt tile back, or lets the rest be dealt at
// random. The pictures of the drag are the window's; the rules are here.

#include <cstdint>

#include "juego.h"

namespace quirvano {

enum class PulsacionCuadro { Nada, Seleccion, Arrastre };

// A press on the pile at (x, y). With Ctrl alone the tile is added to or
// taken from the selection (refused with a message past FichasPorJugador);
// without it the tile, or the whole selection it belongs to, starts a drag.
PulsacionCuadro PulsaCuadroFichas(Juego& juego, int x, int y, bool soloCtrl);

// The dragged tiles go into the seat's first empty slots when the seat plays
// and has room for all of them; false when it does not take them.
bool DejaEnMano(Juego& juego, int16_t jugador);

// The drag ends over no hand that takes it: the tiles go back to the pile.
void CancelaArrastreMonton(Juego& juego);

// The dealt tile in slot HuecoHallado of seat JugadorHallado goes back to the pile.
void DevuelveFichaAlMonton(Juego& juego);

// Empties the pile selection.
void VaciaSeleccion(Juego& juego);

// For the random rest: a tile still to be dealt (FichaAlAzar) and a seat that
// can take what is being dragged. When no seat can take the whole selection
// dragged along, the selection shrinks to the random tile alone.
int16_t EligeFichaAlAzar(Juego& juego);
int16_t EligeJugadorAlAzar(Juego& juego);

// The program ends while a hand is dealt by hand and the match is kept: the
// hands get a whole random deal, so that the saved state holds every tile
// once, and the hand is dealt again when the match resumes.
void AbandonaRepartoManual(Juego& juego);

// Whether every active hand holds its tiles.
bool RepartoCompleto(const Juego& juego);

}  // namespace quirvano
