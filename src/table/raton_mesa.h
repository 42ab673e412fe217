#pragma once
// The mouse on the table window: every move computes the pointer state, a
// press acts on the state last shown, a release ends a drag, and a click plays
// a tile or opens the options popup. Also the end arrows' clicks, the random
// deal of the rest of the pile, and the pictures that follow a drag.

#include <Qt>

#include "table/ventana_mesa.h"

namespace quirvano {

// Wires the table's and the arrows' mouse events to the handlers below.
void ConectaRatonMesa(VentanaMesa& mesa);

void MueveRatonMesa(VentanaMesa& mesa, int x, int y);
void PulsaRatonMesa(VentanaMesa& mesa, int x, int y, Qt::MouseButton boton,
                    Qt::KeyboardModifiers teclas);
void SueltaRatonMesa(VentanaMesa& mesa, int x, int y);
// A press and its release on the table: acts on the button of the press.
void ClicMesa(VentanaMesa& mesa);
// A click on end arrow 1 (Ima_FlechaDer) or 2 (Ima_FlechaIzq).
void PulsaFlecha(VentanaMesa& mesa, int16_t extremo);

// Deals every tile left in the pile, one by one, into random hands with room.
void ReparteRestantesAlAzar(VentanaMesa& mesa);

}  // namespace quirvano
