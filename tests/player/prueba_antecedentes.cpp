#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "player/antecedentes.h"
#include "player/mesa_prueba.h"

namespace quirvano {
namespace {

class Antecedentes : public prueba::MesaPrueba {};

TEST_F(Antecedentes, AntesDeLaSalidaCadaUnoSabeSoloSuMano) {
  Desactiva(1);
  juego.cfg.ModoJuego = 2;
  juego.cfg.NumJugadores = 3;
  DaMano(4, {{6, 6}, {6, 5}, {5, 5}, {4, 0}, {3, 2}, {1, 1}, {1, 0}});
  DaMano(2, {{0, 0}, {2, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {6, 0}});
  DaMano(3, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {3, 0}, {4, 2}});
  AnalizaAntecedentes(juego);
  const auto& con = juego.con;

  int propias = 0;
  for (int f = 1; f <= 28; ++f) {
    const int16_t a = HallaPaloMayor(static_cast<int16_t>(f));
    const int16_t b = HallaPaloMenor(static_cast<int16_t>(f));
    const bool mia = BuscaJugadorConFicha(juego, a, b) == 4;
    propias += mia ? 1 : 0;
    EXPECT_EQ(con.AtribucionFicha[4][f], mia ? 3 : 0) << f;
    EXPECT_EQ(con.AtribucionFicha[2][f], mia ? 0 : 2) << f;
    EXPECT_EQ(con.AtribucionFicha[3][f], mia ? 0 : 2) << f;
    EXPECT_EQ(con.AtribucionFicha[1][f], 0) << f;
  }
  EXPECT_EQ(propias, 7);
  for (int palo = 0; palo <= 6; ++palo) EXPECT_EQ(con.FalloPalo[1][palo], Cierto) << palo;
  EXPECT_EQ(con.FalloPalo[2][6], Falso);

  // The real counts of every hand, a double counted once.
  EXPECT_EQ(con.FichasDePalo[4][6], 2);
  EXPECT_EQ(con.FichasDePalo[4][5], 2);
  EXPECT_EQ(con.FichasDePalo[4][1], 2);
  EXPECT_EQ(con.DoblesEnMano[4], 3);
  EXPECT_EQ(con.FichasDePalo[2][0], 4);
  EXPECT_EQ(con.DoblesEnMano[2], 4);
  EXPECT_EQ(con.FichasDePalo[3][1], 5);
  EXPECT_EQ(con.DoblesEnMano[3], 0);
  EXPECT_EQ(con.DoblesEnMano[1], 0);
}

TEST_F(Antecedentes, LasFichasJugadasNoCuentanEnLaManoReal) {
  DaMano(2, {{6, 6}, {6, 5}, {5, 5}});
  juego.partida.FichasJugador[2][2][CampoEstado] = FichaJugada;
  DaMano(4, {{1, 0}});
  AnalizaAntecedentes(juego);
  EXPECT_EQ(juego.con.FichasDePalo[2][6], 1);
  EXPECT_EQ(juego.con.FichasDePalo[2][5], 1);
  EXPECT_EQ(juego.con.DoblesEnMano[2], 2);
}

TEST_F(Antecedentes, QuienTieneTantasPosiblesComoFichasLasTieneTodas) {
  Desactiva(1);
  juego.cfg.ModoJuego = 2;
  juego.cfg.NumJugadores = 3;
  DaMano(4, {{6, 6}, {6, 5}, {5, 5}, {4, 0}, {3, 2}, {1, 1}, {1, 0}});
  // Seat 2 is counted as holding every tile the viewpoint cannot see.
  juego.partida.FichasEnMano[2] = 21;
  juego.partida.FichasEnMano[3] = 7;
  AnalizaAntecedentes(juego);
  for (int f = 1; f <= 28; ++f) {
    const bool mia = juego.con.AtribucionFicha[4][f] == 3;
    EXPECT_EQ(juego.con.AtribucionFicha[2][f], mia ? 0 : 3) << f;
    EXPECT_EQ(juego.con.AtribucionFicha[3][f], 0) << f;
  }
  EXPECT_EQ(juego.con.FalloPalo[3][0], Cierto);
  EXPECT_EQ(juego.con.FichasSeguras[2][0], 5);
  EXPECT_EQ(juego.con.FichasPosibles[2][0], 0);
}

TEST_F(Antecedentes, ElUnicoPosiblePoseedorLaTieneYAlCompletarSuManoSoltaLasDemas) {
  // Two players: every tile the viewpoint cannot see has a single possible holder.
  Desactiva(1);
  Desactiva(3);
  juego.cfg.ModoJuego = 2;
  juego.cfg.NumJugadores = 2;
  DaMano(4, {{6, 6}, {6, 5}, {5, 5}, {4, 0}, {3, 2}, {1, 1}, {1, 0}});
  DaMano(2, {{0, 0}, {2, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {6, 0}});
  AnalizaAntecedentes(juego);
  // Each unseen tile goes to seat 2 in tile order (the boneyard is not
  // considered) until his seven tiles are placed; the rest then drop.
  const std::array<int, 7> suyas{1, 4, 5, 6, 7, 8, 10};
  for (int f = 1; f <= 28; ++f) {
    const bool suya = std::find(suyas.begin(), suyas.end(), f) != suyas.end();
    EXPECT_EQ(juego.con.AtribucionFicha[2][f], suya ? 3 : 0) << f;
  }

  // With one tile left the first of them completes his hand and the rest drop.
  juego.partida.FichasEnMano[2] = 1;
  AnalizaAntecedentes(juego);
  EXPECT_EQ(juego.con.AtribucionFicha[2][HallaNumeroFicha(0, 0)], 3);
  for (int f = 2; f <= 28; ++f) EXPECT_EQ(juego.con.AtribucionFicha[2][f], 0) << f;
  EXPECT_EQ(juego.con.UltimaFicha[2], HallaNumeroFicha(0, 0));
  EXPECT_EQ(juego.con.UltimaFichaJugable[2], Falso);
}

class ReglaDelAbridor : public prueba::MesaPrueba {
 protected:
  // Seat 1 opens with the tile given; the viewpoint (seat 2) holds every
  // other tile of suits 5 and 3 but 6-5, 6-3 and the opener's 5-1 when he
  // is dealt it.
  void Prepara(int16_t salidaA, int16_t salidaB, bool abridorConCincoUno = false) {
    auto& p = juego.partida;
    p.JugadorSalida = 1;
    DaMano(1, {{salidaA, salidaB}, {6, 6}, {6, 4}, {2, 2}, {2, 1}, {1, 1}, {6, 2}});
    if (abridorConCincoUno) p.FichasJugador[1][7] = {0, 5, 1, EnMano};
    const int salida = HallaNumeroFicha(salidaA, salidaB);
    const int cincoUno = abridorConCincoUno ? HallaNumeroFicha(5, 1) : 0;
    int16_t h = 0;
    for (int f = 1; f <= 28; ++f) {
      const int16_t a = HallaPaloMayor(static_cast<int16_t>(f));
      const int16_t b = HallaPaloMenor(static_cast<int16_t>(f));
      const bool delPalo = a == 5 || b == 5 || a == 3 || b == 3;
      if (!delPalo || f == salida || f == cincoUno || f == HallaNumeroFicha(6, 5) ||
          f == HallaNumeroFicha(6, 3))
        continue;
      p.FichasJugador[2][++h] = {0, a, b, EnMano};
    }
    p.HuecosMano[2] = p.FichasEnMano[2] = h;
    for (int16_t s : {3, 4}) p.FichasEnMano[s] = 7;
    Juega(1, salidaA, salidaB);
    p.JugadorTurno = 2;
  }
};

TEST_F(ReglaDelAbridor, SeLeSuponeUnaFichaMasDeCadaPaloDeSuSalida) {
  Prepara(5, 3);
  AnalizaAntecedentes(juego);
  EXPECT_EQ(Atribucion(1, 6, 5), 3);
  EXPECT_EQ(Atribucion(3, 6, 5), 0);
  EXPECT_EQ(Atribucion(4, 6, 5), 0);
  EXPECT_EQ(Atribucion(1, 6, 3), 3);
  EXPECT_EQ(Atribucion(4, 6, 3), 0);
  EXPECT_EQ(Atribucion(1, 6, 1), 2);
  // The opening tile is on the table, nobody's.
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(Atribucion(s, 5, 3), 0) << s;
}

TEST_F(ReglaDelAbridor, NoSiHaVueltoAJugarEsePalo) {
  Prepara(5, 3, true);
  // Ends 3 and 5: seat 2 covers the 3 with 3-1, seat 3 passes, and the
  // opener covers the 1 with his 5-1. His 6-5 is again the only 5 he may
  // hold, but he has played the suit since.
  Juega(2, 3, 1);
  Pasa(3);
  Juega(1, 1, 5);
  AnalizaAntecedentes(juego);
  EXPECT_EQ(Atribucion(1, 6, 5), 2);
  EXPECT_EQ(Atribucion(1, 6, 3), 3);
}

TEST_F(ReglaDelAbridor, TrasUnDobleSoloSeMiraSuPalo) {
  Prepara(5, 5);
  AnalizaAntecedentes(juego);
  EXPECT_EQ(Atribucion(1, 6, 5), 3);
  EXPECT_EQ(Atribucion(1, 6, 3), 2);
}

TEST_F(ReglaDelAbridor, NoAntesDeQueHayaSalida) {
  // The empty record of the deal reads as an opening with 0/0; the viewpoint
  // shows every blank but 6-0, yet nobody has opened.
  auto& p = juego.partida;
  p.JugadorTurno = 2;
  p.JugadorSalida = 1;
  p.NumJugada = 1;
  DaMano(2, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 6}});
  AnalizaAntecedentes(juego);
  EXPECT_EQ(Atribucion(1, 6, 0), 2);
}

TEST_F(Antecedentes, FuerzaYOrdenDeLosPalos) {
  // Parejas, four seats: the partner's share of every unseen suit is a
  // third, so strength follows the viewpoint's own count of the suit.
  DaMano(4, {{6, 6}, {6, 5}, {6, 4}, {5, 4}, {3, 2}, {2, 1}, {1, 0}});
  AnalizaAntecedentes(juego);
  const auto& con = juego.con;
  // (3 + 1/3) x 100 / 7 = 47.6; (2 + 1/3) x 100 / 7 = 33.3; (1 + 1/3) x 100 / 7 = 19.0.
  EXPECT_EQ(con.FuerzaPalo[6], 48);
  EXPECT_EQ(con.FuerzaPalo[5], 33);
  EXPECT_EQ(con.FuerzaPalo[0], 19);
  const std::array<int16_t, 8> orden{0, 6, 5, 4, 2, 1, 3, 0};
  EXPECT_EQ(con.PalosOrdenados, orden);
}

TEST_F(Antecedentes, RivalesPorNumeroDeFichasYLuegoPorTurno) {
  juego.cfg.ModoJuego = 2;
  juego.partida.FichasEnMano = {0, 10, 9, 9, 7};
  AnalizaAntecedentes(juego);
  const std::array<int16_t, 4> orden{0, 2, 3, 1};
  EXPECT_EQ(juego.con.OrdenRivales, orden);
  EXPECT_EQ(juego.con.ManoPareja, 4);

  juego.partida.FichasEnMano = {0, 9, 12, 9, 7};
  AnalizaAntecedentes(juego);
  const std::array<int16_t, 4> otro{0, 1, 3, 2};
  EXPECT_EQ(juego.con.OrdenRivales, otro);
}

TEST_F(Antecedentes, PapelesDeLosJugadores) {
  struct Caso {
    std::array<int16_t, 5> fichas;
    int16_t nivel;
    int16_t manoPareja, manoContraria, manoActual;
  };
  // Seat 4 on turn: partner 2, next 1, next's partner 3.
  const Caso casos[] = {
      {{0, 5, 5, 5, 5}, 50, 4, 1, 4},
      {{0, 5, 4, 5, 5}, 50, 2, 1, 2},
      {{0, 5, 5, 4, 5}, 50, 4, 3, 3},
      {{0, 5, 5, 5, 5}, 20, 4, 3, 4},
      {{0, 3, 5, 3, 5}, 21, 4, 1, 1},
      {{0, 3, 5, 2, 2}, 90, 4, 3, 4},
  };
  for (const auto& c : casos) {
    juego.partida.FichasEnMano = c.fichas;
    juego.cfg.NivelJugador[4] = c.nivel;
    AnalizaAntecedentes(juego);
    const auto& con = juego.con;
    EXPECT_EQ(con.JugadorSiguiente, 1);
    EXPECT_EQ(con.CompaneroSiguiente, 3);
    EXPECT_EQ(con.ManoPareja, c.manoPareja);
    EXPECT_EQ(con.ApoyoPareja, c.manoPareja == 4 ? 2 : 4);
    EXPECT_EQ(con.ManoContraria, c.manoContraria);
    EXPECT_EQ(con.ApoyoContraria, c.manoContraria == 1 ? 3 : 1);
    EXPECT_EQ(con.ManoActual, c.manoActual);
  }
}

}  // namespace
}  // namespace quirvano
