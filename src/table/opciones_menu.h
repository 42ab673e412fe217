#pragma once
// What the options popup of a right click on the table offers, and the
// entries that change how the hands are handled. The entries that save, load
// and delete games need the saved-games window; they are offered only when
// the window is there to open.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Fills OpcionMenuActiva and JugadorMenu for a right click at (ClicX, ClicY).
// False when no popup is shown at all (outside the hands in network play).
// `hayVentanaJuegos`: the saved-games window can be opened;
// `hayRestauracion`: a replaced game can be loaded back.
bool OfreceOpcionesMenu(Juego& juego, bool hayVentanaJuegos, bool hayRestauracion);

// The entry offered in row `fila` of the popup (1-based); 0 for none.
int16_t OpcionDeFila(const Juego& juego, int fila);

// Entries 5 to 8: the three modes toggle (one on turns the other two off)
// and the automatic sort of the seat under the click.
void AplicaOpcionMenu(Juego& juego, int16_t opcion);

}  // namespace quirvano
