// The closing rules on hands dealt in full and played through the engine:
// the blocked-game count, the closing prediction, closing a suit and the
// arbitration of closing rows, each read from the analysis of the seat on
// turn at the position the moves reach.

#include <gtest/gtest.h>

#include <vector>

#include "player/mano_jugada.h"

namespace quirvano::prueba {
namespace {

class CierresJugados : public ManoJugada {};

// Seat 3, three tiles left: 1/3 leaves the closing tile as the last of the
// other end's suit; the block it foresees is won by 8 pips: 5 x 8.
TEST_F(CierresJugados, CuentaCierreDiferenciaDeOchoGanadaPorElPaloDelOtroExtremo) {
  Reparte(4,
          {{1, 1}, {6, 6}, {1, 0}, {4, 1}, {6, 3}, {2, 2}, {2, 1}},
          {{3, 3}, {4, 2}, {0, 0}, {4, 0}, {5, 0}, {6, 1}, {5, 5}},
          {{3, 2}, {3, 1}, {6, 4}, {3, 0}, {5, 2}, {5, 4}, {2, 0}},
          {{4, 3}, {6, 0}, {5, 1}, {4, 4}, {5, 3}, {6, 2}, {6, 5}});
  Juega({{4, 4}, {4, 1}, {1, 6}, {4, 5}, {5, 6}, {6, 6}, Paso, {6, 4}, {6, 2}, {2, 1}, {4, 0}, {0, 3}, {1, 5}, {3, 6}, {5, 5}, {5, 2}, {6, 0}, {0, 1}, {2, 4}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 3);
  Piensa(91);
  const int fila = Fila(1, 3);
  ASSERT_NE(fila, 0);
  EXPECT_EQ(juego.con.ValoracionOpciones[fila][180], 40);
  EXPECT_EQ(Codigos(fila, 480, 483), std::vector<int16_t>{480});
  // Below level 91 nobody counts the block.
  Piensa(90);
  EXPECT_EQ(juego.con.ValoracionOpciones[fila][180], 0);
  EXPECT_EQ(Codigos(fila, 480, 483), std::vector<int16_t>{});
}

// Seat 3 with four tiles: after 3/2 the foreseen block is lost by 8 pips:
// -(5 x 8 + 170).
TEST_F(CierresJugados, CuentaCierreDiferenciaDeOchoPerdidaPorElPaloDelOtroExtremo) {
  Reparte(3,
          {{4, 2}, {6, 6}, {0, 0}, {3, 3}, {5, 1}, {5, 5}, {6, 4}},
          {{2, 2}, {5, 3}, {2, 0}, {4, 0}, {6, 0}, {3, 1}, {6, 1}},
          {{4, 4}, {6, 3}, {1, 0}, {3, 0}, {4, 1}, {3, 2}, {5, 0}},
          {{5, 2}, {1, 1}, {2, 1}, {6, 2}, {4, 3}, {5, 4}, {6, 5}});
  Juega({{4, 4}, {4, 5, 2}, {5, 5}, {4, 0}, {5, 0}, Paso, {0, 0}, {0, 6}, {0, 1}, {6, 5}, {1, 5}, {5, 3, 2}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 3);
  Piensa(91);
  EXPECT_EQ(Valoracion(3, 2)[180], -210);
}

// Seat 1, two tiles left: 6/1 leaves the closing tile as the last of its
// own face-up suit, and the block is won by 8: 10 x 8.
TEST_F(CierresJugados, CuentaCierreDiferenciaDeOchoGanadaPorElPaloDeCara) {
  Reparte(1,
          {{1, 0}, {6, 0}, {2, 1}, {5, 5}, {3, 0}, {6, 1}, {6, 6}},
          {{4, 2}, {1, 1}, {3, 2}, {4, 0}, {0, 0}, {2, 0}, {5, 3}},
          {{6, 5}, {6, 4}, {6, 2}, {3, 1}, {2, 2}, {5, 1}, {5, 4}},
          {{5, 0}, {5, 2}, {3, 3}, {6, 3}, {4, 3}, {4, 1}, {4, 4}});
  Juega({{6, 6}, Paso, {6, 5, 2}, {5, 2}, {6, 0}, {0, 0}, {2, 6}, {6, 3}, {3, 0}, {0, 2}, {2, 2}, {0, 5}, {2, 1}, {1, 1}, {5, 1}, {1, 4, 2}, {1, 0}, {0, 4}, {4, 6}, {4, 3}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 1);
  Piensa(91);
  EXPECT_EQ(Valoracion(6, 1)[183], 80);
}

// Seat 2, two tiles left: after 5/4 the block is lost by 8: -(10 x 8 + 170).
TEST_F(CierresJugados, CuentaCierreDiferenciaDeOchoPerdidaPorElPaloDeCara) {
  Reparte(2,
          {{5, 3}, {6, 3}, {2, 1}, {6, 5}, {3, 1}, {4, 2}, {6, 1}},
          {{2, 2}, {3, 3}, {5, 5}, {6, 4}, {5, 4}, {5, 1}, {2, 0}},
          {{6, 6}, {3, 2}, {5, 0}, {3, 0}, {4, 3}, {1, 0}, {1, 1}},
          {{6, 0}, {4, 1}, {6, 2}, {4, 4}, {0, 0}, {5, 2}, {4, 0}});
  Juega({{5, 5}, {5, 0}, {0, 4}, {5, 3}, {3, 3}, {4, 3}, Paso, {3, 6}, {6, 4}, {3, 0}, {0, 0}, {4, 2}, {0, 2}, {2, 3}, {2, 5}, {5, 6}, Paso, {6, 6}, {6, 2}, {2, 1}, {1, 5}, Paso, Paso, {3, 1}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 2);
  Piensa(91);
  EXPECT_EQ(Valoracion(5, 4)[183], -250);
}

// Seat 3 lays 6/1 and the walk stops at his partner, who goes out with the
// closing tile.
TEST_F(CierresJugados, PrevisionCierreElCompaneroSaleConLaDeCierre) {
  Reparte(3,
          {{5, 3}, {1, 0}, {5, 4}, {4, 0}, {5, 5}, {6, 6}, {5, 1}},
          {{6, 3}, {2, 1}, {6, 2}, {1, 1}, {3, 1}, {3, 3}, {3, 2}},
          {{6, 5}, {4, 4}, {3, 0}, {4, 3}, {6, 1}, {4, 1}, {6, 4}},
          {{5, 2}, {2, 0}, {0, 0}, {6, 0}, {2, 2}, {5, 0}, {4, 2}});
  Juega({{4, 4}, {4, 2}, {4, 5}, {2, 3}, {5, 6}, {6, 0}, {0, 1}, {1, 2}, {3, 4}, {2, 0}, {0, 4}, Paso, {4, 6}, Paso, {6, 6}, {6, 3}, {3, 0}, {0, 0}, Paso, Paso, {4, 1}, {0, 5}, {5, 5}, {1, 3}, Paso, {5, 2}, {3, 5}, {2, 6}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 3);
  Piensa(91);
  const auto& v = Valoracion(6, 1);
  EXPECT_EQ(v[110], 700);
  EXPECT_EQ(v[207], 1);
  EXPECT_EQ(v[208], Cierto);
  EXPECT_EQ(v[211], 0);
  // Level 85 predicts nothing.
  Piensa(85);
  EXPECT_EQ(Valoracion(6, 1)[110], 0);
  EXPECT_EQ(Valoracion(6, 1)[207], 0);
}

// Seat 4 lays 0/2; a rival surely holds the closing tile as his last.
TEST_F(CierresJugados, PrevisionCierreUnRivalSaleConLaDeCierre) {
  Reparte(2,
          {{2, 2}, {3, 3}, {5, 1}, {2, 1}, {3, 0}, {4, 1}, {6, 1}},
          {{0, 0}, {6, 0}, {1, 0}, {5, 3}, {4, 4}, {6, 5}, {6, 4}},
          {{6, 3}, {4, 2}, {4, 3}, {5, 5}, {5, 0}, {4, 0}, {1, 1}},
          {{5, 2}, {2, 0}, {6, 2}, {5, 4}, {3, 2}, {3, 1}, {6, 6}});
  Juega({{0, 0}, {0, 4, 2}, {4, 5}, {5, 1}, {1, 0}, {0, 5}, {5, 2}, {0, 3}, {3, 5}, {2, 4}, Paso, {4, 1}, {5, 6}, {6, 3}, {3, 2}, {2, 1}, Paso, {1, 1}, {1, 3}, {3, 3}, Paso, {3, 4}, Paso, {1, 6}, {4, 6}, Paso, {6, 6, 2}, Paso, {6, 0, 2}, Paso});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Piensa(91);
  const auto& v = Valoracion(0, 2);
  EXPECT_EQ(v[110], -700);
  EXPECT_EQ(v[208], Cierto);
  EXPECT_TRUE(v[207] == 1 || v[207] == 3) << v[207];
}

// Seat 3 lays 5/2; the partner and both rivals may hold the closing tile,
// each with one tile: 350 - 300 - 300.
TEST_F(CierresJugados, PrevisionCierreTodosLosPosiblesConUnaFicha) {
  Reparte(2,
          {{4, 4}, {4, 1}, {1, 1}, {1, 0}, {5, 4}, {6, 6}, {5, 1}},
          {{6, 4}, {4, 3}, {3, 3}, {2, 2}, {6, 2}, {4, 0}, {3, 2}},
          {{6, 1}, {5, 0}, {5, 3}, {3, 0}, {0, 0}, {2, 0}, {5, 2}},
          {{2, 1}, {6, 3}, {5, 5}, {4, 2}, {6, 0}, {6, 5}, {3, 1}});
  Juega({{3, 3}, {3, 0}, {0, 6}, {6, 6}, {6, 4}, {3, 5}, {5, 6}, {4, 5}, {6, 2}, {2, 0}, {5, 5}, {0, 1}, Paso, {5, 0}, {1, 3}, Paso, {0, 4}, Paso, {3, 6}, {4, 1}, Paso, {6, 1}, {1, 2, 2}, {1, 1}, {2, 3}, Paso, Paso, {1, 5}, {3, 4}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 3);
  Piensa(91);
  const auto& v = Valoracion(5, 2);
  EXPECT_EQ(v[110], -250);
  EXPECT_EQ(v[210], Cierto);
}

// Seat 4, two tiles: 3/0 closes the 0s and leaves him the double of 0,
// which nobody else can cover.
TEST_F(CierresJugados, CierrePaloSalidaSeguraConElDobleDesdeNivelSetentaYUno) {
  Reparte(3,
          {{3, 1}, {6, 1}, {1, 0}, {4, 4}, {5, 1}, {4, 3}, {6, 4}},
          {{3, 3}, {4, 2}, {5, 5}, {3, 2}, {6, 2}, {2, 2}, {4, 0}},
          {{5, 2}, {6, 5}, {2, 0}, {4, 1}, {5, 3}, {6, 0}, {6, 6}},
          {{5, 4}, {1, 1}, {0, 0}, {6, 3}, {2, 1}, {5, 0}, {3, 0}});
  Juega({{6, 6}, {6, 3}, {3, 1}, {6, 2}, {1, 4}, {4, 5}, {5, 1}, {2, 4}, Paso, {1, 1}, {1, 6}, {4, 0}, {0, 2}, {2, 1}, {1, 0}, Paso, {6, 0}, {0, 5}, Paso, {5, 5}, {5, 3}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Piensa(71);
  const int fila = Fila(3, 0);
  ASSERT_NE(fila, 0);
  EXPECT_EQ(juego.con.ValoracionOpciones[fila][187], 950);
  EXPECT_EQ(juego.con.ValoracionOpciones[fila][192], 4);
  EXPECT_EQ(juego.con.ValoracionOpciones[fila][190], 0);
  EXPECT_EQ(Codigos(fila, 487, 490), std::vector<int16_t>{487});
  // At level 70 the block is valued by the estimate instead.
  Piensa(70);
  const auto& v = juego.con.ValoracionOpciones[fila];
  EXPECT_EQ(v[187], 0);
  // The block is won by 28 pips, the double of 0 counted as laid: 800 + 20 x 28.
  EXPECT_EQ(v[191], 28);
  EXPECT_EQ(v[190], 1360);
  EXPECT_EQ(Codigos(fila, 487, 490), std::vector<int16_t>{490});
}

// Seat 4, three tiles: 3/0 closes both suits and leaves him the doubles
// of both.
TEST_F(CierresJugados, CierrePaloAmbosPalosCerradosConLosDosDobles) {
  Reparte(1,
          {{2, 0}, {5, 4}, {2, 1}, {3, 2}, {6, 3}, {5, 1}, {4, 3}},
          {{1, 0}, {4, 2}, {6, 6}, {5, 3}, {4, 1}, {6, 1}, {2, 2}},
          {{5, 0}, {6, 2}, {1, 1}, {6, 0}, {4, 4}, {3, 1}, {5, 2}},
          {{6, 4}, {3, 3}, {6, 5}, {5, 5}, {4, 0}, {3, 0}, {0, 0}});
  Juega({{3, 2}, {2, 2}, {2, 6}, {6, 4}, {4, 3}, {3, 5}, {3, 1}, {5, 5}, {1, 2}, {2, 4}, {5, 2}, {4, 0}, {2, 0}, {0, 1, 2}, {0, 5}, {5, 6}, {6, 3}, {1, 6}, {6, 0}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Piensa(91);
  const auto& v = Valoracion(3, 0);
  EXPECT_EQ(v[204], 1);
  EXPECT_EQ(v[195], -950);
  EXPECT_EQ(v[206], 4);
  EXPECT_EQ(v[187], 0);
}

// Seat 4 lays his last tile, 4/2, which closes both suits: the only closing
// row at level 91, with a favourable estimate, is pushed up.
TEST_F(CierresJugados, ArbitrajeCierreUnaSolaFilaQueCierraAmbos) {
  Reparte(2,
          {{4, 4}, {4, 1}, {1, 1}, {1, 0}, {5, 4}, {6, 6}, {5, 1}},
          {{6, 4}, {4, 3}, {3, 3}, {2, 2}, {6, 2}, {4, 0}, {3, 2}},
          {{6, 1}, {5, 0}, {5, 3}, {3, 0}, {0, 0}, {2, 0}, {5, 2}},
          {{2, 1}, {6, 3}, {5, 5}, {4, 2}, {6, 0}, {6, 5}, {3, 1}});
  Juega({{3, 3}, {3, 0}, {0, 6}, {6, 6}, {6, 4}, {3, 5}, {5, 6}, {4, 5}, {6, 2}, {2, 0}, {5, 5}, {0, 1}, Paso, {5, 0}, {1, 3}, Paso, {0, 4}, Paso, {3, 6}, {4, 1}, Paso, {6, 1}, {1, 2, 2}, {1, 1}, {2, 3}, Paso, Paso, {1, 5}, {3, 4}, {5, 2}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Piensa(91);
  const auto& con = juego.con;
  ASSERT_EQ(con.NumOpciones, 1);
  const auto& v = con.ValoracionOpciones[1];
  EXPECT_EQ(v[204], 1);
  EXPECT_EQ(v[205], 0);
  EXPECT_EQ(v[215], 2);
  EXPECT_EQ(v[190], 600);
  // Level 90 leaves the row as the closing rule valued it.
  Piensa(90);
  EXPECT_EQ(con.ValoracionOpciones[1][215], 0);
  EXPECT_NE(con.ValoracionOpciones[1][190], 600);
}

}  // namespace
}  // namespace quirvano::prueba
