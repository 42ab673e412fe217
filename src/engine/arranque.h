#pragma once
// The program's start: data folder, screen check, settings, the table window
// and its clean background, the greeting, and the resumption of a hand left
// half played.

#include "juego.h"

namespace quirvano {

// Runs the whole start-up. Returns false when the user refused the screen
// change and the program must end at once.
bool Main(Juego& juego);

// The screen check's question, with the sizes right-aligned in three places.
std::string TextoResolucion(int ancho, int alto);

}  // namespace quirvano
