#pragma once
// The statistics of the hand in progress as one drawn report for a
// fixed-pitch font (a 7-pixel cell): the tiles each seat has placed, the
// numbers each seat cut, left face up and passed on, the chart of the 28
// tiles, the placed and unplaced tiles and pips, the point averages per seat
// and the tiles still possible at the open ends.

#include <array>
#include <cstdint>

#include "juego.h"
#include "records/trazos.h"

namespace quirvano {

struct InformeEstadisticas {
  Trazos Dibujo;
  int16_t AnchoTexto = 0;  // the report's width and height, which size the window
  int16_t AltoTexto = 0;
};

// Whether there is a hand to report on: a match in progress and no manual deal.
bool HayEstadisticas(const Juego& juego);
// Counts the moves of the hand and composes the whole report.
InformeEstadisticas ComponeEstadisticas(const Juego& juego);

}  // namespace quirvano
