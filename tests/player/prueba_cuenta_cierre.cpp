// The blocked-game count on hands dealt in full and played through the
// engine to the turn scored.

#include <gtest/gtest.h>

#include <vector>

#include "player/mano_jugada.h"

namespace quirvano::prueba {
namespace {

using CuentaCierre = ManoJugada;

// Seat 4 lays 3/5 with 4 at the other end: 5/4 is the last mixed 4 out, and
// seat 2 has shown it is his last tile. The walk stops at him going out, so
// no block is counted and nothing is said.
TEST_F(CuentaCierre, SiAlguienSaleConLaDeCierreNoHayCuenta) {
  Reparte(3,
          {{0, 0}, {6, 6}, {5, 0}, {6, 1}, {5, 5}, {2, 0}, {6, 5}},
          {{5, 4}, {3, 2}, {4, 4}, {6, 4}, {6, 0}, {4, 0}, {4, 1}},
          {{4, 2}, {5, 2}, {2, 2}, {2, 1}, {5, 1}, {3, 3}, {4, 3}},
          {{5, 3}, {1, 1}, {1, 0}, {6, 3}, {3, 0}, {6, 2}, {3, 1}});
  Juega({{2, 2}, {2, 6, 2}, {6, 5}, {2, 3}, {5, 2}, {3, 1}, {1, 6}, {6, 4}, {4, 2}, Paso, {2, 0, 2}, {0, 4}, {4, 3},
         {3, 0}, {0, 0}, {0, 6}, {2, 1}, {1, 1}, {6, 6}, {1, 4}, Paso, {6, 3}, Paso, {4, 4}, {3, 3}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Piensa(91);
  ASSERT_EQ(juego.con.UltimaFicha[2], HallaNumeroFicha(5, 4));
  const int fila = Fila(3, 5);
  ASSERT_NE(fila, 0);
  const auto& v = juego.con.ValoracionOpciones[fila];
  EXPECT_EQ(v[180], 0);
  EXPECT_EQ(v[183], 0);
  EXPECT_EQ(Codigos(fila, 480, 483), std::vector<int16_t>{});
}

// Seat 2 lays 2/2 with 0 at the other end; his partner at seat 4 holds one
// tile, surely 0/0, which he would lay on the blocked end to go out. The
// count says 17 own pips against 11, a lost block, but the partner turns it
// into a win by the difference alone: 5 x 6, without the 170.
TEST_F(CuentaCierre, CompaneroConElDobleGanaElCierre) {
  Reparte(3,
          {{4, 2}, {6, 0}, {4, 1}, {2, 1}, {6, 3}, {1, 1}, {6, 4}},
          {{2, 2}, {5, 3}, {3, 1}, {5, 2}, {3, 0}, {5, 5}, {3, 3}},
          {{6, 6}, {5, 1}, {4, 4}, {5, 4}, {3, 2}, {2, 0}, {1, 0}},
          {{6, 1}, {6, 2}, {5, 0}, {4, 0}, {0, 0}, {6, 5}, {4, 3}});
  Juega({{4, 4}, {4, 0, 2}, {0, 6}, Paso, {6, 6}, {4, 3}, {6, 4}, {3, 3}, {3, 2}, {2, 6}, {6, 3}, {3, 0}, {0, 1},
         {1, 6}, {4, 1}, {1, 3}, Paso, {6, 5}, Paso, {3, 5}, {5, 4, 2}, {5, 0}, {4, 2}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 2);
  Piensa(91);
  ASSERT_EQ(juego.partida.FichasEnMano[4], 1);
  ASSERT_EQ(Atribucion(4, 0, 0), 3);
  const int fila = Fila(2, 2);
  ASSERT_NE(fila, 0);
  EXPECT_EQ(juego.con.TantosOpcion[fila][1], 17);
  EXPECT_EQ(juego.con.TantosOpcion[fila][2], 11);
  EXPECT_EQ(juego.con.ValoracionOpciones[fila][180], 30);
  EXPECT_EQ(Codigos(fila, 480, 483), std::vector<int16_t>{480});
}

}  // namespace
}  // namespace quirvano::prueba
