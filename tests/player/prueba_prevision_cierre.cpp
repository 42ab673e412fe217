#include "player/prevision_cierre.h"

#include <gtest/gtest.h>

#include "player/conocimiento_prueba.h"

namespace quirvano::prueba {

using PrevisionCierreTest = MesaConocida;

// Own side (seats 4 and 2) 20 pips against 26, 24 or 23, margin 10 %.
TEST_F(PrevisionCierreTest, MargenDeLaEstimacion) {
  struct Caso {
    std::initializer_list<Par> tercero;
    int16_t favorable, diferencia;
  };
  const Caso casos[] = {
      {{{6, 5}, {2, 1}}, Cierto, 6},  // margin rounded(4.6) = 5: 26 - 5 >= 20
      {{{6, 5}, {1, 0}}, Cierto, 4},  // rounded(4.4) = 4: 24 - 4 >= 20
      {{{6, 5}}, Falso, 3},           // rounded(4.3) = 4: 19 < 20
  };
  for (const auto& caso : casos) {
    DaConocida(4, {{6, 4}});
    DaConocida(2, {{5, 5}});
    DaConocida(1, {{6, 6}});
    DaConocida(3, caso.tercero);
    juego.con.MargenCierre = 10;
    juego.cfg.NivelJugador[4] = 100;
    EstimaTantosCierre(juego, 1);
    EXPECT_EQ(juego.con.CierreFavorable, caso.favorable);
    EXPECT_EQ(juego.con.DiferenciaTantos, caso.diferencia);
    EXPECT_EQ(juego.con.TantosOpcion[1][1], 20);
    EXPECT_EQ(juego.con.TantosOpcion[1][2], 20 + caso.diferencia);
  }
}

// A level-40 Conservador doubts a winning count when Azar is 50 or less.
TEST_F(PrevisionCierreTest, LosFlojosDudanDeLaCuenta) {
  struct Caso {
    int16_t nivel, azar;
    int16_t favorable;
  };
  for (const Caso& caso : {Caso{40, 50, Falso}, Caso{40, 51, Cierto}, Caso{50, 0, Cierto}}) {
    DaConocida(4, {{1, 0}});
    DaConocida(2, {{0, 0}});
    DaConocida(1, {{6, 6}});
    DaConocida(3, {{6, 5}});
    juego.cfg.NivelJugador[4] = caso.nivel;
    juego.cfg.CaracterJugador[4] = 1;
    juego.partida.Azar = caso.azar;
    EstimaTantosCierre(juego, 0);
    EXPECT_EQ(juego.con.CierreFavorable, caso.favorable) << "nivel " << caso.nivel << ", azar " << caso.azar;
  }
}

// 6/6, which seats 1 and 3 may hold: seat 1 has one tile unaccounted for
// (share 100), seat 3 one among two possible (share 50).
TEST_F(PrevisionCierreTest, FichaPosibleSeRepartePorLaParte) {
  DaConocida(4, {{1, 0}});
  DaConocida(2, {{2, 0}});
  DaMano(1, {{6, 6}});
  DaMano(3, {{0, 0}});
  auto& at = juego.con.AtribucionFicha;
  at[1] = {};
  at[3] = {};
  at[1][HallaNumeroFicha(6, 6)] = 2;
  at[3][HallaNumeroFicha(6, 6)] = 2;
  at[3][HallaNumeroFicha(0, 0)] = 2;
  juego.cfg.NivelJugador[4] = 100;
  EstimaTantosCierre(juego, 0);
  EXPECT_NEAR(juego.con.PuntosMano[1], 8.0f, 1e-4);
  EXPECT_NEAR(juego.con.PuntosMano[3], 4.0f, 1e-4);
  EXPECT_NEAR(juego.con.PuntosCierre[2], 12.0f, 1e-4);
}

// The closing prediction of an option that leaves 3/5 out as the closing
// tile: somebody goes out with it, every possible holder holds one tile, or
// the hand blocks.
TEST_F(PrevisionCierreTest, PrediccionDelCierre) {
  const int16_t cierre = HallaNumeroFicha(3, 5);
  struct Caso {
    const char* nombre;
    int caso;
    int16_t columna, parada, estimada;
  };
  const Caso casos[] = {
      {"él mismo sale con la de cierre", 0, 700, 4, 0},
      {"el siguiente sale con ella", 1, -700, 1, 0},
      {"tres posibles con una ficha cada uno", 2, -250, 0, 0},
      {"nadie la tiene: cierre ganado por 9", 3, 215, 0, -1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    juego.con = Conocimiento{};
    juego.con.JugadorSiguiente = 1;
    juego.con.CompaneroSiguiente = 3;
    juego.con.OpcionActual = 1;
    juego.cfg.NivelJugador[4] = 86;
    Opcion(1, 3, 5);
    juego.con.DejaFichaCierre = Cierto;
    juego.con.DobleOtroJugado = Cierto;
    juego.con.FichaEnMesa[HallaNumeroFicha(3, 3)] = Cierto;
    DaConocida(4, {{1, 3}, {6, 6}});
    DaConocida(2, {{0, 0}});
    DaConocida(1, {{6, 5}});
    DaConocida(3, {{6, 4}});
    if (caso.caso == 0) DaConocida(4, {{1, 3}, {3, 5}});
    if (caso.caso == 1) {
      DaConocida(1, {{3, 5}});
      juego.con.UltimaFicha[1] = cierre;
    }
    if (caso.caso == 2)
      for (int s : {1, 2, 3}) juego.con.AtribucionFicha[s][cierre] = 2;
    ReglasPrevisionCierre(juego);
    EXPECT_EQ(Fila()[110], caso.columna);
    EXPECT_EQ(Fila()[207], caso.parada);
    EXPECT_EQ(Fila()[211], caso.estimada);
    EXPECT_EQ(Fila()[208], caso.estimada ? 0 : Cierto);
  }

  // Level 85: no prediction at all.
  Fila().fill(0);
  juego.cfg.NivelJugador[4] = 85;
  ReglasPrevisionCierre(juego);
  EXPECT_EQ(Fila()[110], 0);
  EXPECT_EQ(Fila()[207], 0);
}

}  // namespace quirvano::prueba
