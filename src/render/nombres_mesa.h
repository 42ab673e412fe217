#pragma once
// The players' names beside their hands: a small box next to a hand lying
// flat, a strip along a standing hand with one letter every 16 pixels. In
// colour mode each box or strip takes the seat's colour and the name is black;
// otherwise the name is yellow on the bare table.

#include "table/ventana_mesa.h"

namespace quirvano {

// Redraws the names of every active seat.
void DibujaNombres(VentanaMesa& mesa);

}  // namespace quirvano
