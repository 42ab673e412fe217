#pragma once
// Pointers of the windows and controls: a standard pointer for numbers below
// 20, one of the hand cursors for 21 to 32.

#include <QWidget>
#include <cstdint>

#include "juego.h"

namespace quirvano {

// Gives `destino` (which may be null) pointer `numero` and records the number
// in CursorActual, which the table's mouse handling reads back.
void CambiaCursor(Juego& juego, QWidget* destino, int16_t numero);

}  // namespace quirvano
