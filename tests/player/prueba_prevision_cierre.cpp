#include "player/prevision_cierre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/mano_jugada.h"

namespace quirvano::prueba {

using PrevisionCierreTest = ManoJugada;

// A level-40 Conservador doubts a winning count when the deal's Azar is 50
// or less; with 51 the count decides, and at level 50 it always does. Seat
// 4 closes the 0s with 3/0 and keeps 0/0: a block won by 28 pips.
struct Duda {
  int16_t nivel, azar;
  bool favorable;
};

class DudaDeLaCuenta : public ManoJugada, public ::testing::WithParamInterface<Duda> {};

TEST_P(DudaDeLaCuenta, LosFlojosDudanDeLaCuenta) {
  const auto& caso = GetParam();
  Reparte({{3, 1}, {6, 1}, {1, 0}, {4, 4}, {5, 1}, {4, 3}, {6, 4}},
          {{3, 3}, {4, 2}, {5, 5}, {3, 2}, {6, 2}, {2, 2}, {4, 0}},
          {{5, 2}, {6, 5}, {2, 0}, {4, 1}, {5, 3}, {6, 0}, {6, 6}},
          {{5, 4}, {1, 1}, {0, 0}, {6, 3}, {2, 1}, {5, 0}, {3, 0}}, 3, caso.azar);
  Juega({{6, 6}, {6, 3}, {3, 1}, {6, 2}, {1, 4}, {4, 5}, {5, 1}, {2, 4}, Paso, {1, 1}, {1, 6}, {4, 0}, {0, 2},
         {2, 1}, {1, 0}, Paso, {6, 0}, {0, 5}, Paso, {5, 5}, {5, 3}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  juego.cfg.CaracterJugador[4] = 1;
  Piensa(caso.nivel);
  const int fila = Fila(3, 0);
  ASSERT_NE(fila, 0);
  const auto& v = juego.con.ValoracionOpciones[fila];
  EXPECT_EQ(v[191], 28);
  EXPECT_EQ(v[190], caso.favorable ? 800 + 20 * 28 : -(800 + 20 * 28));
}

INSTANTIATE_TEST_SUITE_P(NivelYAzar, DudaDeLaCuenta,
                         ::testing::Values(Duda{40, 50, false}, Duda{40, 51, true}, Duda{50, 0, true}));

// Seat 4 on turn at level 100. Seat 1's one tile is surely 5/4, so he takes
// no share of the tiles he may still hold; seat 2 holds two of 4/2, 4/4 and
// 6/2 (a part of 200/3) and seat 3 one of 4/2 and 4/4 (a part of 50): each
// of 4/2 and 4/4 goes 4/7 to seat 2 and 3/7 to seat 3, and 6/2 to seat 2.
// The estimate is asked on the tables the analysis left, with no tile taken
// as laid.
TEST_F(PrevisionCierreTest, FichaPosibleSeRepartePorLaParte) {
  Reparte(4,
          {{6, 5}, {1, 1}, {5, 4}, {2, 2}, {1, 5}, {4, 0}, {3, 0}},
          {{5, 5}, {3, 1}, {4, 4}, {2, 6}, {5, 0}, {6, 1}, {3, 4}},
          {{3, 3}, {6, 0}, {5, 2}, {0, 0}, {4, 2}, {4, 1}, {2, 0}},
          {{6, 6}, {6, 3}, {4, 6}, {1, 0}, {2, 3}, {3, 5}, {1, 2}});
  Juega({{2, 3}, {2, 2}, {3, 4}, {2, 5}, {5, 3}, {4, 0}, {3, 1}, {0, 2}, {2, 1}, {1, 5, 2}, {5, 5}, {1, 4}, {4, 6},
         {6, 5}, {5, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 6}, {6, 0}, Paso, {0, 3}, Paso, {3, 3}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Piensa(100);
  EXPECT_EQ(Atribucion(1, 5, 4), 3);
  for (const auto& [a, b] : {Par{4, 2}, Par{4, 4}}) {
    EXPECT_EQ(Atribucion(2, a, b), 2);
    EXPECT_EQ(Atribucion(3, a, b), 2);
  }
  EXPECT_EQ(Atribucion(2, 6, 2), 2);
  EXPECT_EQ(Atribucion(3, 6, 2), 0);
  juego.con.FichasSupuestas.fill(0);
  EstimaTantosCierre(juego, 0);
  const auto& con = juego.con;
  EXPECT_NEAR(con.PuntosMano[1], 9.0f, 1e-4);
  EXPECT_NEAR(con.PuntosMano[2], (6 + 8) * 4 / 7.0f + 8, 1e-4);
  EXPECT_NEAR(con.PuntosMano[3], (6 + 8) * 3 / 7.0f, 1e-4);
  EXPECT_NEAR(con.PuntosMano[4], 21.0f, 1e-4);
  EXPECT_EQ(con.PuntosCierre[1], 37.0f);
  EXPECT_EQ(con.PuntosCierre[2], 15.0f);
}

using PrevisionJugada = ManoJugada;

// Seat 4 holds 6/3 and 6/5 with 5 and 3 at the ends: either tile leaves the
// other as the closing tile, which the walk reaches last in his own hand.
TEST_F(PrevisionJugada, ElMismoSaleConLaDeCierre) {
  Reparte(4,
          {{0, 0}, {6, 6}, {4, 2}, {2, 0}, {4, 0}, {3, 2}, {6, 0}},
          {{5, 5}, {5, 4}, {4, 4}, {5, 0}, {2, 1}, {1, 1}, {6, 1}},
          {{3, 3}, {3, 1}, {5, 1}, {4, 1}, {3, 0}, {6, 2}, {6, 4}},
          {{5, 2}, {5, 3}, {2, 2}, {6, 3}, {6, 5}, {1, 0}, {4, 3}});
  Juega({{2, 2}, {2, 0, 2}, {0, 5}, {2, 6}, {5, 2}, {2, 4}, {4, 5}, {6, 4}, {4, 3}, {3, 2}, {5, 5}, {5, 1}, {1, 0},
         {0, 0}, {2, 1}, {1, 4}, Paso, {4, 0}, Paso, {0, 3}, {3, 5}, {0, 6}, {6, 1}, {1, 3}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Piensa(91);
  for (const auto& [tapado, deCara] : {Par{3, 6}, Par{5, 6}}) {
    SCOPED_TRACE(testing::Message() << tapado << "/" << deCara);
    const int fila = Fila(tapado, deCara);
    ASSERT_NE(fila, 0);
    const auto& v = juego.con.ValoracionOpciones[fila];
    EXPECT_EQ(v[110], 700);
    EXPECT_EQ(v[207], 4);
    EXPECT_EQ(v[208], Cierto);
    EXPECT_EQ(v[209], HallaNumeroFicha(tapado == 3 ? 5 : 3, 6));
    EXPECT_EQ(v[211], 0);
  }
}

// The closing prediction of an option that leaves the closing tile out when
// the walk finds nobody going out: the blocked hand is estimated, 5 x the
// pip difference plus 170 unless the walk stopped at the partner, won only
// when the other side's pips less the margin still reach the own side's.
struct Bloqueo {
  const char* nombre;
  int16_t salida;
  std::vector<std::vector<Par>> manos;
  std::vector<Movimiento> jugadas;
  int16_t turno, tapado, deCara;
  int16_t margen, propios, ajenos, parada, columna;
  bool comentada = true;  // the tutor is silent over a last tile
};

class BloqueoPrevisto : public ManoJugada, public ::testing::WithParamInterface<Bloqueo> {};

TEST_P(BloqueoPrevisto, PrediccionDelCierreBloqueado) {
  const auto& caso = GetParam();
  Reparte(caso.salida, caso.manos[0], caso.manos[1], caso.manos[2], caso.manos[3]);
  for (const auto& m : caso.jugadas) {
    if (m.union_ == Ninguno)
      Pasa();
    else
      Juega(m.union_, m.libre, m.extremo);
    ASSERT_FALSE(HasFatalFailure());
  }
  ASSERT_EQ(juego.partida.JugadorTurno, caso.turno);
  Piensa(91);
  const int fila = Fila(caso.tapado, caso.deCara);
  ASSERT_NE(fila, 0);
  const auto& con = juego.con;
  const auto& v = con.ValoracionOpciones[fila];
  EXPECT_EQ(con.MargenCierre, caso.margen);
  EXPECT_EQ(con.TantosOpcion[fila][1], caso.propios);
  EXPECT_EQ(con.TantosOpcion[fila][2], caso.ajenos);
  EXPECT_EQ(v[207], caso.parada);
  EXPECT_EQ(v[208], 0);
  EXPECT_EQ(v[211], -1);
  EXPECT_EQ(v[110], caso.columna);
  EXPECT_EQ(Codigos(fila, 410, 410), caso.comentada ? std::vector<int16_t>{410} : std::vector<int16_t>{});
  // Level 85 predicts nothing.
  Piensa(85);
  EXPECT_EQ(con.ValoracionOpciones[Fila(caso.tapado, caso.deCara)][110], 0);
}

const std::vector<Par> kMano13[] = {{{3, 1}, {2, 2}, {4, 4}, {2, 0}, {3, 3}, {6, 4}, {6, 2}},
                                   {{4, 3}, {5, 4}, {5, 5}, {5, 0}, {6, 6}, {4, 2}, {3, 2}},
                                   {{5, 3}, {6, 3}, {6, 5}, {6, 1}, {1, 0}, {0, 0}, {5, 2}},
                                   {{4, 0}, {4, 1}, {3, 0}, {1, 1}, {2, 1}, {5, 1}, {6, 0}}};

INSTANTIATE_TEST_SUITE_P(
    Casos, BloqueoPrevisto,
    ::testing::Values(
        // 16 against 20, margin rounded(3.6) = 4: 20 - 4 >= 16, won by 4.
        Bloqueo{"ganado justo con el margen", 3, {kMano13[0], kMano13[1], kMano13[2], kMano13[3]},
                {{0, 0}, {0, 4, 2}, {4, 6}, {0, 5}, {5, 6}, {6, 0, 2}, {6, 2}, {2, 4}, {0, 1}, {1, 4}, {4, 4, 2},
                 {4, 5}, {5, 3}, {3, 0}, {0, 2}, {2, 3}, {3, 6}, Paso, Paso, {6, 6}, {6, 1}, {1, 1}},
                1, 1, 3, 10, 16, 20, 2, 5 * 4 + 170},
        // 20 against 26, margin rounded(4.6) = 5: 26 - 5 >= 20, won by 6.
        Bloqueo{"20 contra 26", 3,
                {{{6, 3}, {3, 1}, {6, 4}, {0, 0}, {1, 1}, {6, 0}, {4, 3}},
                 {{6, 5}, {2, 1}, {5, 2}, {4, 2}, {6, 1}, {4, 4}, {1, 0}},
                 {{3, 3}, {3, 2}, {3, 0}, {6, 2}, {4, 1}, {2, 2}, {5, 4}},
                 {{5, 3}, {5, 5}, {5, 0}, {4, 0}, {6, 6}, {2, 0}, {5, 1}}},
                {{3, 3}, {3, 5, 2}, {3, 6}, {6, 5}, {5, 4, 2}, {5, 5}, {4, 3}, {5, 2}, {2, 3}, Paso, {3, 1, 2},
                 {1, 2}, {2, 2}, {2, 0}, {0, 0}, {0, 1}, {1, 4}, {4, 0}, {0, 6}, {6, 1}, {3, 0}},
                4, 0, 5, 10, 20, 26, 4, 5 * 6 + 170},
        // 20 against 24, margin rounded(4.4) = 4: 24 - 4 >= 20 still holds;
        // the walk stopped at the partner.
        Bloqueo{"20 contra 24", 1,
                {{{5, 2}, {4, 0}, {5, 4}, {6, 0}, {6, 6}, {4, 1}, {5, 1}},
                 {{2, 0}, {4, 2}, {6, 3}, {5, 3}, {6, 1}, {5, 0}, {5, 5}},
                 {{6, 5}, {3, 2}, {3, 1}, {6, 2}, {1, 1}, {4, 3}, {2, 2}},
                 {{3, 3}, {4, 4}, {1, 0}, {2, 1}, {3, 0}, {6, 4}, {0, 0}}},
                {{6, 6}, {6, 3, 2}, {3, 1}, {6, 4}, {4, 5}, {5, 5}, {5, 6}, {1, 0}, {0, 6}, {6, 1, 2}, {1, 1}, {1, 2},
                 {2, 5}, {5, 0}, {6, 2}, {0, 0}, {0, 4}, {4, 2}, {2, 3}},
                4, 3, 0, 10, 20, 24, 2, 5 * 4},
        // 21 against 25, margin rounded(4.6) = 5: 25 - 5 < 21, lost.
        Bloqueo{"21 contra 25", 3,
                {{{6, 0}, {4, 1}, {5, 1}, {6, 3}, {2, 1}, {6, 4}, {1, 0}},
                 {{6, 5}, {6, 6}, {6, 2}, {4, 0}, {3, 3}, {5, 5}, {3, 1}},
                 {{5, 2}, {5, 3}, {5, 4}, {2, 0}, {1, 1}, {0, 0}, {2, 2}},
                 {{3, 2}, {3, 0}, {4, 2}, {5, 0}, {4, 4}, {6, 1}, {4, 3}}},
                {{2, 2}, {2, 4, 2}, {4, 6}, {2, 6}, Paso, {6, 1, 2}, {1, 0}, {6, 6}, {0, 2}, {2, 3}, {3, 6}, {6, 5},
                 {5, 2}, Paso, {2, 1}, {1, 3}, {3, 5}, {5, 0}, {6, 0}, {0, 4, 2}, {0, 0}},
                4, 4, 3, 10, 21, 25, 4, -(5 * 4 + 170)},
        // 22 against 24, margin rounded(2.76) = 3: 24 - 3 < 22, lost.
        Bloqueo{"la cuenta gana pero el margen no", 2,
                {{{0, 0}, {5, 3}, {4, 2}, {6, 4}, {1, 0}, {4, 0}, {4, 4}},
                 {{6, 1}, {2, 0}, {6, 3}, {2, 1}, {3, 2}, {3, 3}, {5, 4}},
                 {{5, 5}, {4, 3}, {3, 0}, {6, 6}, {1, 1}, {6, 0}, {6, 2}},
                 {{5, 1}, {5, 0}, {4, 1}, {2, 2}, {5, 2}, {6, 5}, {3, 1}}},
                {{3, 3}, {3, 0, 2}, {0, 5}, {3, 5}, {5, 4, 2}, {5, 5}, {5, 2}, {4, 0}, {2, 3}, {3, 4}, {4, 1}, {1, 0},
                 {0, 2, 2}, {2, 6}, {6, 5}, {0, 0}, Paso, {0, 6}, {5, 1}, {6, 4}},
                2, 1, 2, 6, 22, 24, 0, -(5 * 2 + 170)},
        // 3 against 15 with the walk stopped at the partner: no 170. It is
        // seat 2's last tile, so nothing is said of it.
        Bloqueo{"parada en el compañero", 2,
                {{{6, 1}, {4, 0}, {6, 0}, {1, 0}, {5, 1}, {6, 6}, {0, 0}},
                 {{6, 3}, {2, 1}, {4, 3}, {3, 1}, {5, 5}, {5, 4}, {6, 2}},
                 {{3, 3}, {4, 2}, {6, 4}, {5, 3}, {4, 4}, {5, 2}, {1, 1}},
                 {{4, 1}, {6, 5}, {3, 0}, {2, 0}, {5, 0}, {3, 2}, {2, 2}}},
                {{5, 5}, {5, 2, 2}, {2, 3}, {5, 1}, {1, 3}, {3, 3, 2}, {3, 0, 2}, {0, 1}, {1, 2}, {2, 4}, {4, 1},
                 {1, 6}, {6, 3}, {3, 5}, {5, 0}, {0, 0}, {3, 4}, {4, 4}, {0, 2}, {4, 0}, {2, 6}, {6, 4}, Paso, {0, 6}},
                2, 4, 5, 6, 3, 15, 4, 5 * 12, false},
        // 30 against 34, margin rounded(6.4) = 6: lost, stopped at the partner.
        Bloqueo{"perdido por el margen, parada en el compañero", 1,
                {{{6, 0}, {5, 5}, {6, 5}, {3, 2}, {3, 3}, {4, 3}, {5, 3}},
                 {{6, 4}, {5, 2}, {2, 1}, {6, 6}, {6, 1}, {5, 1}, {4, 4}},
                 {{6, 3}, {5, 0}, {4, 1}, {4, 0}, {5, 4}, {3, 1}, {2, 0}},
                 {{4, 2}, {2, 2}, {1, 0}, {1, 1}, {6, 2}, {3, 0}, {0, 0}}},
                {{3, 3}, Paso, {3, 1, 2}, {3, 0}, {0, 6}, {6, 1}, {1, 4, 2}, {1, 1}, {4, 3}, {1, 5}, {5, 4}, {4, 2},
                 {2, 3}, Paso, {3, 6, 2}, {6, 2}, {3, 5}, {5, 2}, {2, 0, 2}},
                4, 0, 1, 10, 30, 34, 2, -(5 * 4)},
        // 37 against 25: lost by 12.
        Bloqueo{"perdido por la cuenta", 2,
                {{{2, 2}, {5, 4}, {5, 2}, {6, 4}, {5, 0}, {6, 3}, {5, 5}},
                 {{5, 1}, {3, 1}, {4, 3}, {4, 0}, {2, 1}, {4, 1}, {6, 2}},
                 {{1, 1}, {3, 2}, {4, 4}, {2, 0}, {6, 5}, {0, 0}, {6, 0}},
                 {{5, 3}, {1, 0}, {3, 3}, {6, 6}, {6, 1}, {3, 0}, {4, 2}}},
                {{1, 4}, {4, 4}, {1, 0}, {4, 5}, {5, 1}, {0, 0}, {0, 3}, {3, 6}, {6, 2}, {2, 0}, {1, 6}, {0, 5}, Paso,
                 {5, 6}, {6, 6}, {6, 4}},
                2, 4, 0, 6, 37, 25, 3, -(5 * 12 + 170)}),
    [](const ::testing::TestParamInfo<Bloqueo>& info) { return "caso" + std::to_string(info.index); });

}  // namespace quirvano::prueba
