#pragma once
// The analysis of the opening play: a heading and one paragraph naming the
// tile the computer player would open with and why. On the opening play it
// is the whole analysis text.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Codes 900 to 914 as the opening choice sends them; another code writes
// the heading alone.
void ComentaSalida(Juego& juego, int16_t codigo, int16_t a, int16_t b);

}  // namespace quirvano
