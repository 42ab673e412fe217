#pragma once
// The program's start: data folder and its hold, screen check, settings, the
// table window and its clean background, the greeting, and the resumption of
// a hand left half played.

#include "juego.h"

namespace quirvano {

// Runs the whole start-up. Returns false when the program must end at once:
// the user refused the screen change, or another running copy of the program
// holds the data folder.
bool Main(Juego& juego);

// The screen check's question, with the sizes right-aligned in three places.
std::string TextoResolucion(int ancho, int alto);

}  // namespace quirvano
