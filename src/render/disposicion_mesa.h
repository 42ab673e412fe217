#pragma once
// The table window's layout at start-up: the table's extents from the screen,
// the button bar and its faces, the Continuar button, the recorder, the
// analysis window and the manual deal's button.

#include "table/ventana_mesa.h"

namespace quirvano {

// Lays the window out for a screen of that size (raised to 800 x 600 at least)
// and clears the waits of the turn loop.
void DisponeMesa(VentanaMesa& mesa, int anchoPantalla, int altoPantalla);

}  // namespace quirvano
