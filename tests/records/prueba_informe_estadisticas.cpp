// The statistics report of the hand in progress, from moves made by the engine.

#include <gtest/gtest.h>

#include "records/informe_estadisticas.h"
#include "records/mano_de_prueba.h"
#include "records/trazos_de_prueba.h"

namespace quirvano::prueba {
namespace {

using Fila = std::map<int, std::string>;
constexpr uint32_t Rojo = 0x0000FF, Verde = 0x008000, Magenta = 0xFF00FF;

class Estadisticas : public ::testing::Test, public ManoDePrueba {
 protected:
  static const Trazo* BarraEn(const Trazos& t, int x, int y) {
    for (const auto& s : t)
      if (s.Tipo == TipoTrazo::Linea && s.x1 == x && s.y1 == y && s.y2 == y) return &s;
    return nullptr;
  }
  static uint32_t ColorTexto(const Trazos& t, int x, int y) {
    for (const auto& s : t)
      if (s.Tipo == TipoTrazo::Texto && s.x1 == x && s.y1 == y) return s.Color;
    return 0x123456;
  }
};

TEST_F(Estadisticas, JustoDespuesDelReparto) {
  p.NumJugada = 0;
  ASSERT_TRUE(HayEstadisticas(juego));
  const InformeEstadisticas informe = ComponeEstadisticas(juego);
  const Trazos& t = informe.Dibujo;
  // Seat rows hold only the names; the grid rows are blank.
  EXPECT_EQ(TextosFila(t, 49), (Fila{{20, "Jugador1"}}));
  EXPECT_EQ(TextosFila(t, 50), (Fila{{170, std::string(51, ' ')}}));
  const int Y3 = 134 + 50, Y4 = Y3 + 2;
  for (int h = 0; h <= 6; ++h)
    for (int c = 0; c <= h; ++c) {
      const Trazo* barra = BarraEn(t, 24 + 21 * c, Y3 + 46 + 24 * h);
      ASSERT_NE(barra, nullptr);
      EXPECT_EQ(barra->Color, Verde);
      EXPECT_EQ(barra->x2, 24 + 21 * c + 8);
    }
  EXPECT_EQ(TextosFila(t, Y4 + 28).at(315), "             0       0         0     ");
  EXPECT_EQ(TextosFila(t, Y4 + 46).at(315), "            28     168       6.0     ");
  EXPECT_EQ(TextosFila(t, Y4 + 28).at(203), std::string(28, ' '));
  EXPECT_EQ(TextosFila(t, Y4 + 46).at(203), "           7 7 7 7 7 7 7    ");
  // No possible tiles before the opening.
  const int Y6 = Y3 + 96;
  EXPECT_TRUE(HayLinea(t, 475, Y6 + 27, 568, Y6 + 27));
  int aLaDerecha = 0;
  for (const auto& s : t) aLaDerecha += s.Tipo == TipoTrazo::Texto && s.x1 > 470;
  EXPECT_EQ(aLaDerecha, 2);  // "Fichas" over "posibles" alone
  EXPECT_EQ(informe.AnchoTexto, 614);
  EXPECT_EQ(informe.AltoTexto, Y3 + 189);
}

TEST_F(Estadisticas, TrasUnasJugadas) {
  CincoJugadas();
  ASSERT_EQ(p.NumJugada, 6);
  const InformeEstadisticas informe = ComponeEstadisticas(juego);
  const Trazos& t = informe.Dibujo;

  // First table: the tiles in order of play, joining number above.
  EXPECT_EQ(TextosFila(t, 44), (Fila{{95, "4"}, {110, "2"}}));
  EXPECT_EQ(TextosFila(t, 56), (Fila{{95, "6"}, {110, "5"}}));
  EXPECT_EQ(TextosFila(t, 128), (Fila{{95, "6"}}));

  // The grid starts at 145 + 25: numbers cut, left face up, passed on.
  auto rejilla = [&](int y) { return TextosFila(t, y).at(170); };
  std::string fila1(51, ' '), fila2(51, ' '), fila3(51, ' ');
  fila1[5] = '1';    // cut the 2
  fila1[25] = '1';   // left the 4 (opening), the 5 and the 6 (opening)
  fila1[27] = '1';
  fila1[29] = '1';
  fila2[9] = '1';    // cut the 4
  fila2[21] = '1';   // left the 2
  fila3[37] = 'X';   // passed on 2 and 6
  fila3[45] = 'X';
  EXPECT_EQ(rejilla(50), fila1);
  EXPECT_EQ(rejilla(78), fila2);
  EXPECT_EQ(rejilla(106), fila3);
  EXPECT_EQ(rejilla(134), std::string(51, ' '));  // a double after the opening counts nowhere

  const int Y3 = 184, Y4 = 186, Y5 = 282, Y6 = 280;
  EXPECT_EQ(BarraEn(t, 24 + 21 * 4, Y3 + 46 + 24 * 6)->Color, Rojo);   // 6-4
  EXPECT_EQ(BarraEn(t, 24 + 21 * 5, Y3 + 46 + 24 * 5)->Color, Verde);  // 5-5
  EXPECT_EQ(TextosFila(t, Y4 + 28).at(203), "               2   2 1 2    ");
  EXPECT_EQ(TextosFila(t, Y4 + 46).at(203), "           7 7 5 7 5 6 5    ");
  EXPECT_EQ(TextosFila(t, Y4 + 28).at(315), "             4      35       8.8     ");
  EXPECT_EQ(TextosFila(t, Y4 + 46).at(315), "            24     133       5.5     ");

  // Averages: face-down seats show only what they played.
  EXPECT_EQ(TextosFila(t, Y5 + 28).at(273), "       8.5               ");  // seat 1
  EXPECT_EQ(TextosFila(t, Y5 + 56).at(273), "       0.0               ");  // seat 3
  EXPECT_EQ(TextosFila(t, Y5 + 70).at(273), "7.0   12.0    4.5     9  ");  // seat 4, face up

  // Possible tiles: end 1 shows 6, end 2 shows 5; seat 2 (on turn) holds 6-1.
  const int y1 = Y6 + 15 + 28, y2 = y1 + 28;
  EXPECT_EQ(TextosFila(t, y1 - 1), (Fila{{481, "0"}, {496, "1"}, {511, "2"}, {526, "3"}, {541, "5"}}));
  EXPECT_EQ(TextosFila(t, y2 - 1),
            (Fila{{481, "0"}, {496, "1"}, {511, "3"}, {526, "4"}, {541, "5"}, {556, "6"}}));
  EXPECT_EQ(ColorTexto(t, 496, y1 - 1), Magenta);
  EXPECT_NE(ColorTexto(t, 481, y1 - 1), Magenta);
  EXPECT_TRUE(HayLinea(t, 475, Y6 + 27, 568, Y6 + 27));
}

TEST_F(Estadisticas, SalidaForzadaDelSeisDobleYExtremosIguales) {
  p.NumMano = 1;
  juego.cfg.PrimeraMano = 1;
  PonMano(1, {{6, 6}, {2, 5}});
  PonMano(4, {{6, 2}, {5, 0}});
  Juega(1, 6, 6, 1);
  const Trazos t = ComponeEstadisticas(juego).Dibujo;
  // Nothing left face up, yet placed and red on the chart.
  EXPECT_EQ(TextosFila(t, 50).at(170), std::string(51, ' '));
  EXPECT_EQ(TextosFila(t, 186 + 28).at(315).substr(13, 1), "1");
  EXPECT_EQ(BarraEn(t, 24 + 21 * 6, 184 + 46 + 24 * 6)->Color, Rojo);
  // Both ends show 6: one row of possible tiles.
  EXPECT_EQ(TextosFila(t, 280 + 43 - 1).size(), 6u);
  EXPECT_EQ(TextosFila(t, 280 + 71 - 1).size(), 0u);

  // The same opening in a later hand leaves the six face up.
  p.NumMano = 2;
  EXPECT_EQ(TextosFila(ComponeEstadisticas(juego).Dibujo, 50).at(170)[29], '1');
}

TEST_F(Estadisticas, CincoFichasEnsanchanLaPrimeraTabla) {
  PonMano(1, {{6, 4}, {4, 4}, {4, 0}, {0, 0}, {0, 2}, {1, 1}});
  PonMano(2, {{6, 1}, {3, 3}});
  PonMano(3, {{5, 5}, {5, 3}});
  PonMano(4, {{1, 3}, {5, 0}});
  // Seat 1 plays alone while the others pass.
  Juega(1, 6, 4, 1);
  Juega(2, 9, 9, 9);
  Juega(3, 9, 9, 9);
  Juega(4, 9, 9, 9);
  Juega(1, 4, 4, 2);
  Juega(2, 9, 9, 9);
  Juega(3, 9, 9, 9);
  Juega(4, 9, 9, 9);
  Juega(1, 4, 0, 2);
  Juega(2, 9, 9, 9);
  Juega(3, 9, 9, 9);
  Juega(4, 9, 9, 9);
  Juega(1, 0, 0, 2);
  EXPECT_EQ(TextosFila(ComponeEstadisticas(juego).Dibujo, 17).count(170), 1u);
  Juega(2, 9, 9, 9);
  Juega(3, 9, 9, 9);
  Juega(4, 9, 9, 9);
  Juega(1, 0, 2, 2);
  const InformeEstadisticas cinco = ComponeEstadisticas(juego);
  // Four tiles fit the narrowest first table; the fifth moves the grid to 180.
  EXPECT_EQ(TextosFila(cinco.Dibujo, 17).count(180), 1u);
  EXPECT_EQ(TextosFila(cinco.Dibujo, 57 - 13).count(155), 1u);
  EXPECT_EQ(cinco.AnchoTexto, 614);
}

}  // namespace
}  // namespace quirvano::prueba
