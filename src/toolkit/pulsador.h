#pragma once
// The push button: a wide raised key stretched to its panel's width, with an
// embossed caption, drawn released or pressed.

#include <cstdint>

#include "juego.h"
#include "platform/panel_imagen.h"

namespace quirvano {

// Draws button `indice` (its caption is TituloControl(indice)) on the panel;
// with conSonido it plays the press or release sound, and a pressed button
// holds the program for 210 pause units.
void DibujaPulsador(Juego& juego, PanelImagen& panel, int16_t indice, bool pulsado,
                    bool conSonido);

}  // namespace quirvano
