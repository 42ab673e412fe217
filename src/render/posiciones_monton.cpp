/*
 * Lays out the boneyard in disp. EligeLadoMonton sets LadoMonton, HallaZonaMonton derives the
 * columns and the rectangle from it, and SituaFichaMonton reads both to place a tile, so the three
 * run in that order.
 */
#include "render/posiciones_monton.h"

#include <algorithm>
#include <cmath>

namespace quirvano {

namespace {

// Halves are rounded to the even neighbour: 5 gives 2, and 7 gives 4.
int16_t Mitad(int valor) { return static_cast<int16_t>(std::nearbyint(valor / 2.0)); }

}  // namespace

void EligeLadoMonton(Juego& juego) {
  if (juego.inter.PersonalAbierto) return;
  auto& lado = juego.disp.LadoMonton;
  for (int16_t s : {3, 1, 2}) {
    if (juego.cfg.EstadoJugador[static_cast<std::size_t>(s)] != 1) {
      lado = s;
      return;
    }
  }
  lado = 4;
}

void HallaZonaMonton(Juego& juego) {
  auto& d = juego.disp;
  const auto& cfg = juego.cfg;
  const int repartidas = cfg.FichasPorJugador * cfg.NumJugadores;
  // The undealt tiles form columns of two, and an odd one goes to the first row. Two players with
  // 7 each leave 14, giving 7 columns of 7 + 7. Three leave 7, giving 4 columns with 3 in the
  // second row. Four leave none.
  const int columnas = std::max(0, (29 - repartidas) / 2);
  d.FichasPorFila[0] = static_cast<int16_t>(columnas);
  d.FichasPorFila[1] = static_cast<int16_t>(std::max(0, 28 - repartidas) - columnas);
  // Columns are 52 pixels apart and the last one adds a 42-pixel tile, so 7 columns span 354.
  const int largo = 52 * columnas - 10;
  const int w = d.AnchoMesa, h = d.AltoMesa;
  switch (d.LadoMonton) {
    case 1:
      d.ZonaX = 1, d.ZonaY = Mitad(h - largo), d.AnchoZona = 51, d.AltoZona = static_cast<int16_t>(largo + 1);
      break;
    case 2:
      d.ZonaX = Mitad(w - largo), d.ZonaY = 1, d.AnchoZona = static_cast<int16_t>(largo + 1), d.AltoZona = 51;
      break;
    case 3:
      d.ZonaX = static_cast<int16_t>(w - 53), d.ZonaY = Mitad(h - largo), d.AnchoZona = 51,
      d.AltoZona = static_cast<int16_t>(largo + 1);
      break;
    default:
      d.ZonaX = Mitad(w - largo), d.ZonaY = static_cast<int16_t>(h - 52),
      d.AnchoZona = static_cast<int16_t>(largo + 1), d.AltoZona = 51;
      break;
  }
}

PuntoMonton SituaFichaMonton(const Disposicion& d, int i) {
  // Tile i goes to column (i + 1) / 2 and row (i - 1) % 2. Tiles 1 and 2 share column 1, and tile
  // 3 starts column 2.
  const int j = (i + 1) / 2;
  const int k = (i - 1) % 2;
  auto punto = [](int x, int y) { return PuntoMonton{static_cast<int16_t>(x), static_cast<int16_t>(y)}; };
  switch (d.LadoMonton) {
    case 1:
      return punto(d.ZonaX + 30 * k, d.ZonaY + 52 * (j - 1));
    case 2:
      return punto(d.ZonaX + 52 * (j - 1), d.ZonaY + 30 * k);
    case 3:
      return punto(d.ZonaX + 30 - 30 * k, d.ZonaY + 52 * (j - 1));
    default:
      return punto(d.ZonaX + 52 * (j - 1), d.ZonaY + 30 - 30 * k);
  }
}

}  // namespace quirvano
