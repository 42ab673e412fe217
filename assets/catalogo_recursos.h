#pragma once

// What the program may rely on among the pictures, cursors and sounds that
// the resource generator makes at build time. The generator draws from the
// same table, so a size or a hot spot changed here changes both sides.

#include <string_view>

namespace quirvano::recursos {

struct Hoja {
  std::string_view Nombre;
  std::string_view Ruta;
  int Ancho;
  int Alto;
};

// The sprite sheets, the table picture and the splash.
inline constexpr Hoja Hojas[] = {
  {"Pic_Dibujos", ":/sprites/dibujos.png", 553, 157},
  {"Pic_Puntitos", ":/sprites/puntitos.png", 160, 43},
  {"Pic_PunNeg", ":/sprites/punneg.png", 180, 60},
  {"Pic_BmpVario", ":/sprites/bmpvario.png", 329, 103},
  {"Pic_BmpBoton", ":/sprites/bmpboton.png", 441, 98},
  {"Pic_BmpContr", ":/sprites/bmpcontr.png", 138, 200},
  {"Mesa", ":/sprites/mesa.png", 640, 512},
  {"Careta", ":/sprites/careta.png", 404, 188},
};

inline constexpr std::string_view RutaIcono = ":/icono/quirvano.png";
inline constexpr int LadoIcono = 64;

struct CursorMano {
  int Numero;
  std::string_view Ruta;
  int PuntoX;  // hot spot: the pixel that points
  int PuntoY;
};

inline constexpr int LadoCursor = 32;

// The pointing hands point with the fingertip; the other hands act from
// the middle of the palm, so a grabbed tile sits under the hand.
inline constexpr CursorMano Cursores[] = {
  {21, ":/cursores/21.png", 11, 1},   // pointing hand
  {22, ":/cursores/22.png", 16, 19},  // green hand: the tile can be played
  {23, ":/cursores/23.png", 16, 19},  // red hand: the tile cannot be played
  {25, ":/cursores/25.png", 15, 15},  // rotate
  {26, ":/cursores/26.png", 16, 18},  // closed hand, dragging
  {27, ":/cursores/27.png", 16, 19},  // open hand, something to grab
  {30, ":/cursores/30.png", 16, 18},  // closed hand, exchanging a tile
  {31, ":/cursores/31.png", 16, 18},  // exchange target is a played tile
  {32, ":/cursores/32.png", 16, 18},  // exchange target is an unplayed tile
};

// Null for the numbers that have no hand cursor (the standard pointers).
constexpr const CursorMano* BuscaCursor(int numero)
{
  for (const CursorMano& cursor : Cursores) {
    if (cursor.Numero == numero) {
      return &cursor;
    }
  }
  return nullptr;
}

inline constexpr int FrecuenciaMuestreo = 22050;

struct Sonido {
  int Numero;
  std::string_view Ruta;
  int Milisegundos;  // how long a synchronous play holds the program
};

// There is no sound 8 and no sound 13.
inline constexpr Sonido Sonidos[] = {
  {1, ":/sonidos/1.wav", 100},    // tile laid on the chain
  {2, ":/sonidos/2.wav", 150},    // tile picked up
  {3, ":/sonidos/3.wav", 260},    // tile sliding
  {4, ":/sonidos/4.wav", 150},    // end arrows, spin step
  {5, ":/sonidos/5.wav", 120},    // tile picked up to be dragged
  {6, ":/sonidos/6.wav", 40},     // control pressed
  {7, ":/sonidos/7.wav", 50},     // control released
  {9, ":/sonidos/9.wav", 20},     // window button
  {10, ":/sonidos/10.wav", 460},  // page turned
  {11, ":/sonidos/11.wav", 170},  // pass
  {12, ":/sonidos/12.wav", 460},  // opener chosen, tutor's bulb
  {14, ":/sonidos/14.wav", 3740}, // domino
  {15, ":/sonidos/15.wav", 2920}, // random deal
};

constexpr const Sonido* BuscaSonido(int numero)
{
  for (const Sonido& sonido : Sonidos) {
    if (sonido.Numero == numero) {
      return &sonido;
    }
  }
  return nullptr;
}

// Samples of a sound, the length rounded to the nearest sample.
constexpr int MuestrasSonido(const Sonido& sonido)
{
  return (sonido.Milisegundos * FrecuenciaMuestreo + 500) / 1000;
}

}  // namespace quirvano::recursos
