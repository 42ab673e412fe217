// Doubles and suit counts on a late hand played from its records.

#include <gtest/gtest.h>

#include "player/partida_tardia.h"

namespace quirvano {
namespace {

class CuentasDePalo : public prueba::PartidaTardia {};

// 3-2 lets go of the last mixed 3; seat 4 does not lead his side (his
// partner holds fewer tiles), so it costs 40, and only above level 50.
TEST_F(CuentasDePalo, SoltarLaUltimaMixtaDelPaloTapado) {
  struct Caso {
    int16_t nivel, esperado;
  };
  for (const auto& k : {Caso{50, 0}, Caso{51, -40}, Caso{100, -40}}) {
    SCOPED_TRACE(k.nivel);
    SetUp();
    Prepara(k.nivel);
    EXPECT_EQ(juego.con.ManoPareja, 2);
    const int i = Fila(3, 2);
    ASSERT_NE(i, 0);
    const auto& v = juego.con.ValoracionOpciones[i];
    EXPECT_EQ(v[175], k.esperado);
    // 3-2 is his last 2, but only one 2 is left out: no holder rule.
    EXPECT_EQ(v[150], 0);
    EXPECT_EQ(v[151], 0);
  }
}

// Without partners the seat on turn always leads his side: the full cost.
TEST_F(CuentasDePalo, EnIndividualSoltarLaUltimaMixtaCuestaMas) {
  juego.cfg.ModoJuego = 2;
  Prepara(51);
  const int i = Fila(3, 2);
  ASSERT_NE(i, 0);
  EXPECT_EQ(juego.con.ValoracionOpciones[i][175], -150);
}

}  // namespace
}  // namespace quirvano
