#pragma once
// What the game asks of the display: its size, its dots per inch, and the
// switch to 800 by 600, which a program cannot make here.

#include <QSize>

#include "engine/interfaz.h"

namespace quirvano {

// The game is drawn pixel for pixel and its start-up checks read the real
// size and dots per inch of the screen: Qt must scale nothing. Called before
// the application object exists, as only then does Qt read the setting.
void DesactivaEscaladoPantalla();
// Size of the primary screen in pixels.
QSize TamanoPantalla();
// Logical dots per inch of the primary screen (96 for normal-size fonts).
int PuntosPorPulgada();
// The display mode belongs to the desktop session: always Fallo.
ResultadoCambioPantalla CambiaResolucion800x600();

}  // namespace quirvano
