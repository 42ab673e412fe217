#pragma once
// The game's sound effects, played only when the user has sound on.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Stops the sound playing and plays `numero`. With asincrono = 1 it returns at
// once; any other value holds the program for the sound's length (a busy wait
// on the game's clock that processes no events). With sound off it does
// nothing, and a number without a sound only stops the one playing.
void ReproduceSonido(Juego& juego, int16_t asincrono, int16_t numero);
// Stops the sound playing, if any.
void DetieneSonido();

}  // namespace quirvano
