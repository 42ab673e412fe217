#pragma once
// Tiles on the chain, drawn from their move records alone, and the flight of
// a tile between a hand (or the boneyard) and the table. The tile in flight
// is a sprite of its own over the table, never drawn into it: the table gets
// a played tile only whole, once the flight has landed.

#include <cstdint>

#include "table/ventana_mesa.h"

namespace quirvano {

// Draws the tile of move `jugada` on the chain; in colour mode its halves
// take the colour of the seat that played it.
void DibujaJugada(VentanaMesa& mesa, int16_t jugada);
// The tile of move NumJugada flies from its slot in the hand to the chain.
void ColocaFicha(VentanaMesa& mesa);
// The tile of move `jugada`, already taken back, flies from the chain to the hand.
void RetiraFicha(VentanaMesa& mesa, int16_t jugada);

// Shows the picture composed in Pic_Mover at (OrigenX, OrigenY) with the
// lift (when conSonido) and slide sounds, then slides it to (DestinoX,
// DestinoY) by 8 pixels per axis per step of 12 pause units.
void VuelaFicha(VentanaMesa& mesa, bool conSonido);
// Hides the flying tile and shows the table under it at once.
void OcultaFichaVolando(VentanaMesa& mesa);

}  // namespace quirvano
