#pragma once
// The history section of the analysis: for every play before the turn, its
// header and the remarks on what it revealed; then what is known for sure of
// the other players' hands (the tiles they hold, the suits they lack).

#include "juego.h"

namespace quirvano {

void NarraAntecedentes(Juego& juego);

}  // namespace quirvano
