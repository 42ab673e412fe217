#include "player/cierre_palo.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "player/conocimiento_prueba.h"

namespace quirvano::prueba {

// Seat 4 lays 1/3, the sixth tile of 3, and keeps 3/3.
class CierrePalo : public MesaConocida {
 protected:
  void Prepara(int16_t nivel) {
    juego.cfg.NivelJugador[4] = nivel;
    PonExtremos(1, 6);
    Opcion(1, 3, 6);
    juego.con.CierraPalo = Cierto;
    juego.con.PaloEnMesa[3] = 5;
    DaConocida(4, {{1, 3}, {3, 3}});
    DaConocida(2, {{0, 0}});
    DaConocida(1, {{6, 5}});
    DaConocida(3, {{6, 4}});
  }
};

// At level 70 the estimate decides, with the double taken as played:
// 0 own pips against 21.
TEST_F(CierrePalo, PorDebajoSeValoraElCierre) {
  Prepara(70);
  juego.con.MargenCierre = 0;
  ReglasCierrePalo(juego);
  EXPECT_EQ(Fila()[187], 0);
  EXPECT_EQ(Fila()[191], 21);
  EXPECT_EQ(Fila()[190], 800 + 20 * 21);
  EXPECT_EQ(Fila()[192], 4);

  Fila().fill(0);
  DaConocida(1, {{6, 5}, {6, 6}, {0, 1}});
  DaConocida(4, {{1, 3}, {3, 3}, {6, 2}, {5, 5}, {4, 4}, {2, 2}, {5, 4}, {4, 3}});
  ReglasCierrePalo(juego);
  EXPECT_LT(Fila()[190], 0);
  EXPECT_EQ(Fila()[190], -(800 + 20 * std::abs(Fila()[191])));
}

}  // namespace quirvano::prueba
