#pragma once
// What the start-up layout leaves on an 800 x 600 screen, for tests of the
// game logic that read the table's extents, and a fresh hand's chain.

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

}  // namespace quirvano::prueba
