#pragma once
// The whole table rebuilt from the match state after it was replaced at once
// (a hand resumed at start-up, a saved state loaded): the chain from the move
// records, the hands, the boneyard, the recorder's list, and the panels.

#include "table/ventana_mesa.h"

namespace quirvano {

class Interfaz;

// `ui` lists the moves in the recorder's list and redraws the scoreboard.
void RestauraMesa(VentanaMesa& mesa, Interfaz& ui);

}  // namespace quirvano
