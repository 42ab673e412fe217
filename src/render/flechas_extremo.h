#pragma once
// The two end arrows beside the chain's open ends: each takes the picture of
// its arm's growing direction and points back at the open end.

#include "table/ventana_mesa.h"

namespace quirvano {

// Moves both arrows next to their ends and gives each its picture; their
// visibility is left as it was.
void ColocaFlechas(VentanaMesa& mesa);

}  // namespace quirvano
