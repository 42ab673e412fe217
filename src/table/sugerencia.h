#pragma once
// The hint of the "Tutor de juego" button: the computer player decides for
// the seat on turn at its strongest level, and the table shows that play with
// a blinking bulb over the tile (and the arrow of the end when the tile fits
// both) or the pass face.

#include <QPoint>
#include <cstdint>

#include "table/ventana_mesa.h"

namespace quirvano {

// Top-left corner of the 32 x 32 bulb over slot `hueco` of the seat's hand.
QPoint PosicionBombilla(const Juego& juego, int16_t jugador, int16_t hueco);

// Runs the hint for the seat on turn.
void MuestraSugerencia(VentanaMesa& mesa);

}  // namespace quirvano
