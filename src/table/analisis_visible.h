#pragma once
// Whether the analysis window is to be shown for the seat on turn.

#include "juego.h"

namespace quirvano {

// -1 when the window is to be shown: the option is on, the seat on turn is not
// played by the computer, the match is in pairs and local, no manual deal is
// running, there is something to analyse and the tutor writes for this turn.
// Where the window goes is the window's own business.
Flag DebeMostrarAnalisis(const Juego& juego);

}  // namespace quirvano
