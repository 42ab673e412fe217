// The arbitration of closing rows and the reach of the endgame search, on
// hands dealt in full and played through the engine to the turn scored.

#include <gtest/gtest.h>

#include "player/mano_jugada.h"

namespace quirvano::prueba {
namespace {

using ArbitrajeCierre = ManoJugada;

class AlcanceBusqueda : public ManoJugada {
 protected:
  // With `fichas` tiles in the hand of the seat on turn, the search runs at
  // `nivel` and not one level below, while the table's row stands.
  void CompruebaAlcance(int16_t turno, int16_t fichas, int16_t nivel) {
    ASSERT_EQ(juego.partida.JugadorTurno, turno);
    ASSERT_EQ(juego.partida.FichasEnMano[turno], fichas);
    Piensa(nivel - 1);
    ASSERT_GE(juego.con.NumOpciones, 2);
    EXPECT_EQ(juego.con.OpcionCalculo, 0);
    Piensa(nivel);
    EXPECT_NE(juego.con.OpcionCalculo, 0);
    EXPECT_GT(juego.con.NumSimulaciones, 0);
  }
};

// The search runs for a hand of two tiles from level 60, three from level
// 80 and four from level 100.
TEST_F(AlcanceBusqueda, DosFichasDesdeNivelSesenta) {
  Reparte(1,
          {{6, 1}, {5, 4}, {0, 0}, {3, 1}, {6, 6}, {3, 2}, {2, 0}},
          {{5, 0}, {5, 2}, {4, 2}, {4, 3}, {5, 3}, {4, 4}, {6, 2}},
          {{3, 0}, {6, 0}, {2, 1}, {5, 1}, {1, 1}, {6, 5}, {4, 0}},
          {{3, 3}, {2, 2}, {4, 1}, {6, 4}, {5, 5}, {1, 0}, {6, 3}});
  Juega({{6, 6}, {6, 2, 2}, {2, 1}, {6, 4}, {1, 6}, {4, 4}, {4, 0}, {6, 3}, {0, 0}, {3, 4}, {0, 6}, {4, 1}, {1, 3},
         {3, 5}, {5, 1}, {1, 0}, {0, 2}, {2, 4}, {6, 5}, {5, 5}, {4, 5}});
  ASSERT_FALSE(HasFatalFailure());
  CompruebaAlcance(2, 2, 60);
}

TEST_F(AlcanceBusqueda, TresFichasDesdeNivelOchenta) {
  Reparte(2,
          {{2, 2}, {5, 4}, {5, 2}, {6, 4}, {5, 0}, {6, 3}, {5, 5}},
          {{5, 1}, {3, 1}, {4, 3}, {4, 0}, {2, 1}, {4, 1}, {6, 2}},
          {{1, 1}, {3, 2}, {4, 4}, {2, 0}, {6, 5}, {0, 0}, {6, 0}},
          {{5, 3}, {1, 0}, {3, 3}, {6, 6}, {6, 1}, {3, 0}, {4, 2}});
  Juega({{1, 4}, {4, 4}, {1, 0}, {4, 5}, {5, 1}, {0, 0}, {0, 3}, {3, 6}, {6, 2}, {2, 0}, {1, 6}, {0, 5}, Paso,
         {5, 6}, {6, 6}, {6, 4}, {4, 3}});
  ASSERT_FALSE(HasFatalFailure());
  CompruebaAlcance(3, 3, 80);
}

TEST_F(AlcanceBusqueda, CuatroFichasSoloEnNivelCien) {
  Reparte(2,
          {{3, 3}, {5, 5}, {6, 2}, {4, 2}, {6, 3}, {2, 1}, {3, 0}},
          {{2, 0}, {5, 2}, {6, 1}, {6, 5}, {3, 1}, {2, 2}, {6, 6}},
          {{4, 4}, {5, 0}, {1, 1}, {6, 4}, {4, 1}, {3, 2}, {6, 0}},
          {{4, 0}, {5, 4}, {5, 1}, {5, 3}, {1, 0}, {0, 0}, {4, 3}});
  Juega({{6, 6}, {6, 4, 2}, {4, 5}, {6, 2}, {5, 6}, {6, 0}, {0, 0}, {2, 4}, {0, 2}, {4, 4}, {4, 3}, {3, 3}});
  ASSERT_FALSE(HasFatalFailure());
  CompruebaAlcance(2, 4, 100);
}

// Five tiles are beyond every level's reach.
TEST_F(AlcanceBusqueda, CincoFichasNunca) {
  JuegaHastaCincoYDos();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.FichasEnMano[4], 5);
  Piensa(100);
  ASSERT_GE(juego.con.NumOpciones, 2);
  EXPECT_EQ(juego.con.OpcionCalculo, 0);
}

// Seat 1 holds 2/2 and 3/1 with 3 and 1 at the ends: 3/1 on either end
// closes both suits and wins the block. The two rows name each other, and
// the second, with more pips in play, is preferred: 600 for it, -600 and
// -950 for the first.
TEST_F(ArbitrajeCierre, DosFilasQueCierranAmbosGanadas) {
  Reparte(4,
          {{4, 2}, {1, 0}, {2, 2}, {5, 3}, {3, 3}, {4, 3}, {3, 1}},
          {{6, 3}, {5, 0}, {1, 1}, {4, 4}, {6, 4}, {4, 1}, {5, 4}},
          {{2, 1}, {6, 5}, {6, 6}, {5, 1}, {0, 0}, {6, 0}, {2, 0}},
          {{5, 2}, {6, 1}, {5, 5}, {3, 2}, {6, 2}, {4, 0}, {3, 0}});
  Juega({{5, 5}, {5, 3, 2}, {3, 6}, {5, 1}, {1, 6}, Paso, {6, 4, 2}, {6, 6}, {4, 0}, {0, 1}, {1, 4}, {6, 0}, {0, 3},
         {3, 3}, {4, 5}, {5, 6}, {3, 2}, {2, 4}, {4, 4}, Paso, {6, 2}, {4, 3}, Paso, {2, 1}, Paso});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 1);
  Piensa(91);
  const auto& con = juego.con;
  const int a = Fila(3, 1), b = Fila(1, 3);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  const auto& va = con.ValoracionOpciones[a];
  const auto& vb = con.ValoracionOpciones[b];
  EXPECT_EQ(va[204], 1);
  EXPECT_EQ(vb[204], 1);
  EXPECT_EQ(va[205], b);
  EXPECT_EQ(vb[205], a);
  EXPECT_GT(con.TantosOpcion[b][1] + con.TantosOpcion[b][2], con.TantosOpcion[a][1] + con.TantosOpcion[a][2]);
  EXPECT_EQ(vb[215], 2);
  EXPECT_EQ(vb[190], 600);
  EXPECT_EQ(va[215], 0);
  EXPECT_EQ(va[190], -600);
  EXPECT_EQ(va[195], -950);
}

// Seat 2 holds 4/3 and 5/5 with 3 and 4 at the ends: both rows of 4/3 lose
// the block. The one with fewer pips in play is preferred though it loses
// by more (outcome 3); below level 91 it stays a lost closing.
TEST_F(ArbitrajeCierre, DosFilasQueCierranAmbosPerdidas) {
  JuegaHastaCuatroYTres();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 2);
  Piensa(91);
  const auto& con = juego.con;
  const int a = Fila(4, 3), b = Fila(3, 4);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  const auto& va = con.ValoracionOpciones[a];
  const auto& vb = con.ValoracionOpciones[b];
  EXPECT_EQ(va[191], -10);
  EXPECT_EQ(vb[191], -4);
  EXPECT_EQ(va[215], 3);
  EXPECT_EQ(va[190], 600);
  EXPECT_EQ(vb[190], -600);
  EXPECT_EQ(vb[195], -950);
  Piensa(90);
  EXPECT_EQ(con.ValoracionOpciones[a][215], 0);
  EXPECT_LT(con.ValoracionOpciones[a][190], 0);
}

}  // namespace
}  // namespace quirvano::prueba
