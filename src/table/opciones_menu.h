#pragma once
// What the options popup of a right click on the table offers, and the
// entries that change how the hands are handled.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Fills OpcionMenuActiva and JugadorMenu for a right click at (ClicX, ClicY).
// False when no popup is shown at all (outside the hands in network play).
bool OfreceOpcionesMenu(Juego& juego);

// The entry offered in row `fila` of the popup (1-based); 0 for none.
int16_t OpcionDeFila(const Juego& juego, int fila);

// Entries 5 to 8: the three modes toggle (one on turns the other two off)
// and the automatic sort of the seat under the click.
void AplicaOpcionMenu(Juego& juego, int16_t opcion);

}  // namespace quirvano
