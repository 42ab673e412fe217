#pragma once
// One seat's hand redrawn from the clean table: its band wiped, the hands
// laid out anew, the names written, then every slot as a small face-up tile,
// a small face-down tile, a large upright tile, an edge-on strip or nothing.

#include <cstdint>

#include "table/ventana_mesa.h"

namespace quirvano {

void DibujaFichasJugador(VentanaMesa& mesa, int16_t jugador);
// The bottom name strip lies across the lower halves of the local player's
// large upright tiles, which are drawn over it: after names are written for
// anything but that hand's own redraw, its tiles go back on top, or they
// would stay cut until the hand is next redrawn.
void CubreFranjaInferior(VentanaMesa& mesa);

}  // namespace quirvano
