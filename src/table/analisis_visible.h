#pragma once
// Whether the analysis window is to be shown for the seat on turn, and where.

#include "juego.h"

namespace quirvano {

// -1 when the window is to be shown: the option is on, the seat on turn is not
// played by the computer, the match is in pairs and local, no manual deal is
// running, there is something to analyse and the tutor writes for this turn.
// With automatic placement it first finds the window a new place beside the
// line of play, whatever the answer; a window to be shown that is not
// minimised then goes to its stored rectangle. The caller sets the visibility.
Flag DebeMostrarAnalisis(Juego& juego);

}  // namespace quirvano
