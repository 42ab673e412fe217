#pragma once
// The score terms every option gets from the second move on (columns 2 to
// 10), and the entry test: whether a seat could answer the option with a
// given tile before anybody covers the suit it puts face up.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Columns 2 to 10 of row OpcionActual.
void ValoraTerminosComunes(Juego& juego);

// -1 when, after the option being scored, `objetivo` may lay the tile
// PaloDeCara/`palo` before a seat between covers PaloDeCara; else 0.
Flag CompruebaEntradaFicha(const Juego& juego, int16_t objetivo, int16_t palo);

// The level factor L/200 + 0.5 applied to x exactly: (L + 100) x / 200,
// a half going to the even neighbour.
int16_t AplicaNivel(int nivel, int x);

// n / d rounded to the nearest integer, a half to the even one (d > 0).
int RedondeaCociente(int n, int d);

}  // namespace quirvano
