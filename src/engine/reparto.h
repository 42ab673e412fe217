#pragma once
// The deal of one hand: hands and boneyard cleared, the tiles dealt at random
// or by the user from the pile on the table, the opening tile of a match's
// first hand found, the hands drawn; then the opener and the chain start.

#include "juego.h"

namespace quirvano {

// Brings the deal's counts within what the active seats allow: NumJugadores
// becomes the number of active seats, FichasPorJugador 7 to 28 / players and
// RemanentesMonton 0 to what is left, so no deal asks for more than 28 tiles.
// False when fewer than two seats are active: there is no match to deal.
bool AjustaReglasReparto(Juego& juego);

// Deals one hand and prepares its opening. repiteSalida: the hand replaces a
// tied one and its opener opens again. Returns false when the match was ended
// or replaced by a handler while the deal waited for the user, or ended here
// for want of two active seats.
bool ReparteMano(Juego& juego, bool repiteSalida = false);

// The random deal into cleared hands and boneyard.
void RepartoAleatorio(Juego& juego);

// FichaSalidaA / FichaSalidaB: the tile that opens the first hand of a match
// (the highest double dealt, else the highest pip sum); -1 on later hands.
void HallaFichaSalida(Juego& juego);

}  // namespace quirvano
