// The hanged double, scored on options of hands dealt in full and played
// through the engine to seat 4's turn.

#include <gtest/gtest.h>

#include "player/mano_jugada.h"

namespace quirvano {
namespace {

using prueba::Paso;

using DoblesYCuentas = prueba::ManoJugada;

// Ends 4 and 0 with five 4s laid; seat 4 holds the two still out, 4/5 and
// 4/4: covering the 4 with 4/5 hangs his own double.
TEST_F(DoblesYCuentas, AhorcarElDoblePropio) {
  Reparte(4,
          {{6, 5}, {4, 6}, {3, 3}, {6, 6}, {3, 4}, {2, 2}, {0, 6}},
          {{2, 0}, {5, 0}, {3, 0}, {1, 6}, {3, 6}, {0, 0}, {1, 1}},
          {{2, 1}, {5, 5}, {1, 3}, {5, 3}, {1, 5}, {5, 2}, {4, 1}},
          {{0, 4}, {4, 5}, {2, 6}, {4, 4}, {4, 2}, {1, 0}, {3, 2}});
  Juega({{0, 4}, {4, 6}, {6, 1}, {1, 2}, {0, 1}, {2, 2}, {1, 1}, {1, 4}, {2, 4}, {4, 3, 2}, {3, 0}, Paso});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Piensa(50);
  const auto& v = Valoracion(4, 5);
  EXPECT_EQ(juego.con.PaloEnMesa[4], 5);
  EXPECT_EQ(v[201], Cierto);
  EXPECT_EQ(v[213], 4);
  EXPECT_EQ(v[145], -400);
  EXPECT_EQ(v[146], 0);
}

// Ends 5 and 0 with five 0s laid; seat 4 holds 0/6, and 0/0 is out. His
// partner passed on a 0 at move 6, so only the rivals may hold the double
// that 0/6 hangs (seat 1 does).
TEST_F(DoblesYCuentas, AhorcarUnDobleQueSoloPuedenTenerLosContrarios) {
  Reparte(1,
          {{5, 5}, {0, 0}, {5, 1}, {5, 0}, {2, 6}, {6, 3}, {2, 0}},
          {{4, 2}, {3, 2}, {5, 2}, {4, 5}, {3, 1}, {3, 3}, {2, 1}},
          {{3, 0}, {5, 3}, {4, 4}, {6, 5}, {1, 1}, {0, 4}, {4, 1}},
          {{6, 4}, {4, 3}, {0, 6}, {1, 6}, {6, 6}, {1, 0}, {2, 2}});
  Juega({{5, 0}, {5, 2}, {0, 4}, {4, 6}, {2, 0}, Paso, {6, 5}, {0, 1}, {5, 5}, {1, 3}, {3, 0}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Piensa(50);
  const auto& v = Valoracion(0, 6);
  EXPECT_EQ(Atribucion(2, 0, 0), 0);
  EXPECT_EQ(Atribucion(1, 0, 0), 2);
  EXPECT_EQ(Atribucion(3, 0, 0), 2);
  EXPECT_EQ(v[201], Cierto);
  EXPECT_EQ(v[213], 0);
  EXPECT_EQ(v[145], 0);
  EXPECT_EQ(v[146], 150);
}

// Ends 5 and 1 with five 5s laid; seat 4 holds 5/2, and 5/5 is out. His
// partner has not shown he lacks a 5 and may hold the double too: hanging it
// earns nothing.
TEST_F(DoblesYCuentas, AhorcarUnDobleQueTambienPuedeTenerElCompanero) {
  Reparte(2,
          {{6, 4}, {3, 3}, {0, 3}, {1, 2}, {4, 2}, {2, 6}, {0, 0}},
          {{5, 4}, {1, 0}, {5, 1}, {1, 1}, {3, 4}, {6, 6}, {1, 3}},
          {{0, 2}, {5, 6}, {2, 2}, {0, 5}, {6, 0}, {5, 5}, {5, 3}},
          {{2, 3}, {4, 4}, {4, 1}, {6, 1}, {5, 2}, {4, 0}, {3, 6}});
  Juega({{6, 6}, {6, 5}, {6, 3}, {3, 3}, {5, 4}, {3, 5}, {4, 0}, {0, 0}, {5, 1}, {0, 5}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Piensa(50);
  const auto& v = Valoracion(5, 2);
  EXPECT_EQ(Atribucion(2, 5, 5), 2);
  EXPECT_EQ(v[201], Cierto);
  EXPECT_EQ(v[213], 0);
  EXPECT_EQ(v[145], 0);
  EXPECT_EQ(v[146], 0);
}

}  // namespace
}  // namespace quirvano
