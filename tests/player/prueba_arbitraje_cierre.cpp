#include "player/arbitraje_cierre.h"

#include <gtest/gtest.h>

#include "player/conocimiento_prueba.h"

namespace quirvano::prueba {

using ArbitrajeCierre = MesaConocida;

// The search runs from two tiles at level 60, three at 80 and four at 100.
TEST_F(ArbitrajeCierre, AlcanceDeLaBusquedaPorNivel) {
  struct Caso {
    int16_t nivel, fichas;
    bool busca;
  };
  const Caso casos[] = {{59, 2, false}, {60, 2, true},  {60, 3, false}, {79, 2, true},
                        {79, 3, false}, {80, 3, true},  {99, 3, true},  {99, 4, false},
                        {100, 4, true}, {100, 5, false}};
  const Par mano[] = {{1, 0}, {2, 0}, {6, 6}, {5, 5}, {4, 4}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(testing::Message() << "nivel " << caso.nivel << ", " << caso.fichas << " fichas");
    PonExtremos(1, 2);
    auto& p = juego.partida;
    for (int16_t h = 1; h <= caso.fichas; ++h) p.FichasJugador[4][h] = {0, mano[h - 1].first, mano[h - 1].second, EnMano};
    p.HuecosMano[4] = p.FichasEnMano[4] = caso.fichas;
    DaMano(1, {{3, 3}});
    DaMano(2, {{6, 5}});
    DaMano(3, {{4, 3}});
    juego.cfg.NivelJugador[4] = caso.nivel;
    juego.con.NumOpciones = 2;
    juego.con.OpcionesJugada[1] = {0, 1, 0};
    juego.con.OpcionesJugada[2] = {0, 2, 0};
    juego.con.OpcionTabla = 1;
    juego.con.NumSimulaciones = -1;
    RevisaFinalMano(juego);
    EXPECT_EQ(juego.con.NumSimulaciones != -1, caso.busca);
    EXPECT_EQ(juego.con.OpcionCalculo != 0, caso.busca);
  }
}

// Two rows that close both suits, both won: the one with more pips in play
// is preferred and the other pushed down.
TEST_F(ArbitrajeCierre, DosFilasQueCierranAmbos) {
  auto& con = juego.con;
  juego.cfg.NivelJugador[4] = 91;
  con.NumOpciones = 2;
  con.OpcionesJugada[1] = {0, 3, 5};
  con.OpcionesJugada[2] = {0, 5, 3};
  con.FichaEnMesa[HallaNumeroFicha(3, 3)] = Cierto;
  con.FichaEnMesa[HallaNumeroFicha(5, 5)] = Cierto;
  for (int i : {1, 2}) {
    con.ValoracionOpciones[i][204] = 1;
    con.ValoracionOpciones[i][190] = 900;
    con.ValoracionOpciones[i][191] = 5;
  }
  con.TantosOpcion[1] = {0, 10, 15};
  con.TantosOpcion[2] = {0, 8, 12};
  ArbitraFilasCierre(juego);
  EXPECT_EQ(con.ValoracionOpciones[1][205], 2);
  EXPECT_EQ(con.ValoracionOpciones[2][205], 1);
  EXPECT_EQ(con.ValoracionOpciones[1][215], 2);
  EXPECT_EQ(con.ValoracionOpciones[1][190], 600);
  EXPECT_EQ(con.ValoracionOpciones[2][190], -600);
  EXPECT_EQ(con.ValoracionOpciones[2][195], -950);
}

}  // namespace quirvano::prueba
