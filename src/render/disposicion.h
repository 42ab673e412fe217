#pragma once
// Extents of the table window and the hands' layout: set at start-up and read
// by every drawing, every hit test and by the chain geometry.

#include <array>
#include <cstdint>

#include "state/configuracion.h"

namespace quirvano {

struct Disposicion {
  int16_t AnchoPantalla = 0;
  int16_t AltoMesa = 0;
  int16_t AnchoMesa = 0;
  int16_t CentroMesaX = 0;
  int16_t CentroMesaY = 0;
  std::array<int16_t, 9> PosicionBoton{};
  int16_t AnchoAnalisisMin = 0, AltoAnalisisMin = 0;
  int16_t AnalisisMinX = 0, AnalisisMinY = 0;
  int16_t CuadroFichasX = 0, CuadroFichasY = 0;

  // Hands, per seat 1..4.
  std::array<Flag, 5> FichasDePie{};
  std::array<int16_t, 5> PasoFichas{};
  std::array<int16_t, 5> LargoMano{};
  std::array<int16_t, 5> InicioMano{};
  std::array<int16_t, 5> FinMano{};
  std::array<int16_t, 5> LineaMano{};

  // Where the last boneyard tile lies; a drawn tile starts its flight there.
  int16_t UltimaMontonX = 0, UltimaMontonY = 0;
  // The boneyard's side (seat numbering), its columns (0) and the tiles of
  // its second row (1).
  int16_t LadoMonton = 4;
  std::array<int16_t, 2> FichasPorFila{};
  // The flying tile: where it stands and where it goes.
  int16_t OrigenX = 0, OrigenY = 0, DestinoX = 0, DestinoY = 0;
  // Whole seconds the waiting panel last showed; -1 makes it redraw.
  int32_t SegundosMostrados = -1;
  // Top-left corner of a seat's indicator icon, left by SituaIndicador.
  int16_t ZonaX = 0, ZonaY = 0, AnchoZona = 0, AltoZona = 0;
};

}  // namespace quirvano
