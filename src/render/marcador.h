#pragma once
// The scoreboard button of the bar (button 6): the match totals written over
// its face.

#include "juego.h"
#include "platform/panel_imagen.h"

namespace quirvano {

// Paints the face and the present totals on the 48 x 48 button.
void DibujaMarcador(Juego& juego, PanelImagen& boton);

}  // namespace quirvano
