// Closing a suit, valued by the blocked-hand estimate below level 71, on a
// hand dealt in full and played through the engine to the turn scored.

#include <gtest/gtest.h>

#include <vector>

#include "player/mano_jugada.h"

namespace quirvano::prueba {
namespace {

using CierrePalo = ManoJugada;

// Seat 2, two tiles: 4/3 on the 3 closes both suits with 4 and 3 up; he
// keeps 5/5 and his side would lose the block by 10 pips, 20 against 10:
// -(800 + 20 x 10).
TEST_F(CierrePalo, PorDebajoSeValoraElCierrePerdido) {
  JuegaHastaCuatroYTres();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 2);
  Piensa(70);
  const int fila = Fila(4, 3);
  ASSERT_NE(fila, 0);
  const auto& v = juego.con.ValoracionOpciones[fila];
  EXPECT_EQ(juego.con.TantosOpcion[fila][1], 20);
  EXPECT_EQ(juego.con.TantosOpcion[fila][2], 10);
  EXPECT_EQ(v[187], 0);
  EXPECT_EQ(v[191], -10);
  EXPECT_EQ(v[190], -(800 + 20 * 10));
  EXPECT_EQ(Codigos(fila, 487, 490), std::vector<int16_t>{490});
}

}  // namespace
}  // namespace quirvano::prueba
