#pragma once
// What the start-up layout leaves on an 800 x 600 screen, for tests of the
// game logic that read the table's extents, a fresh hand's chain, and hands.

#include <initializer_list>
#include <utility>

#include "juego.h"
#include "render/geometria_cadena.h"

namespace quirvano::prueba {

inline void PonMesa800x600(Juego& juego) {
  juego.disp.AnchoPantalla = 800;
  juego.disp.AltoMesa = 600;
  juego.disp.AnchoMesa = 710;
  juego.disp.CentroMesaX = 355;
  juego.disp.CentroMesaY = 300;
}

// An empty chain opened by `salida`, with the move list as the deal leaves it.
inline void EmpiezaCadena(Juego& juego, int16_t salida) {
  auto& p = juego.partida;
  p.JugadorSalida = salida;
  p.Extremos = {0, Ninguno, Ninguno};
  p.FichasExtremo = {0, 0, 0};
  p.Jugadas.assign(11, Jugada{});
  p.NumJugada = 1;
  IniciaGeometriaCadena(juego);
}

// Seat `jugador` holds exactly these tiles, in this order, from slot 1.
inline void PonMano(Juego& juego, int16_t jugador,
                    std::initializer_list<std::pair<int16_t, int16_t>> fichas) {
  auto& p = juego.partida;
  int16_t h = 0;
  for (const auto& f : fichas) p.FichasJugador[jugador][++h] = {0, f.first, f.second, EnMano};
  p.HuecosMano[jugador] = h;
  p.FichasEnMano[jugador] = h;
}

}  // namespace quirvano::prueba
