#pragma once
// Everything the resource generator makes, one function per file it writes.

#include <QImage>
#include <cstdint>
#include <vector>

namespace quirvano::generador {

// Sprite sheets of the tiles (fichas.cpp).
QImage HojaDibujos();
QImage HojaPuntitos();
QImage HojaPunNeg();
// Table furniture, button faces and the custom controls' parts.
QImage HojaVario();
QImage HojaBotones();
QImage HojaControles();
// The tiling table picture, the splash and the program's icon.
QImage Mesa();
QImage Careta();
QImage Icono();
// A 32 by 32 hand cursor with transparency, by its cursor number.
QImage Cursor(int numero);
// The mono 16-bit samples of a sound, by its sound number, exactly as long
// as the catalogue says.
std::vector<int16_t> Sonido(int numero);

}  // namespace quirvano::generador
