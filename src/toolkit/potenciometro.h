#pragma once
// The potentiometer: a ruler from 0 to 100 with a knob dragged one unit per
// pixel; the bound setting follows the knob at every step of the drag.

#include <cstdint>

#include "juego.h"
#include "platform/panel_imagen.h"

namespace quirvano {

void DibujaPotenciometro(Juego& juego, PanelImagen& panel, int16_t indice, int16_t valor);
// The knob with its left edge at x: a magnified piece of the ruler, framed,
// with the red value mark down its middle.
void DibujaMando(PanelImagen& panel, int x, int y);
// The pointer moved to (x, y) over the panel. While a drag runs (pointer 26)
// the knob and valor follow it; arrastreX is the pointer's x at the last
// step, set by the window when the drag starts. Then the pointer shows 27 over
// the knob and the default elsewhere, which ends a drag that leaves the knob.
void ArrastraPotenciometro(Juego& juego, PanelImagen& panel, int16_t& valor, int16_t& arrastreX,
                           int x, int y);

}  // namespace quirvano
