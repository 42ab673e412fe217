// The knowledge tables the walk builds for the seat on turn, on hands dealt
// in full and played through the engine; the roles from the tile counts
// alone, set by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "player/antecedentes.h"
#include "player/mano_jugada.h"

namespace quirvano {
namespace {

using prueba::Paso;
using prueba::Robo;

class Antecedentes : public prueba::ManoJugada {
 protected:
  // Two players, seats 2 and 4; seat 4 opens. The boneyard is drawn from
  // its end.
  void ReparteDosJugadores() {
    Reparte(4, {}, {{0, 0}, {2, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {6, 0}}, {},
            {{6, 6}, {6, 5}, {5, 5}, {4, 0}, {3, 2}, {1, 1}, {1, 0}},
            {{5, 1}, {3, 0}, {5, 3}, {2, 5}, {4, 3}, {3, 6}, {3, 1}, {6, 1}, {2, 1}, {6, 2}, {6, 4}, {4, 5}, {1, 4},
             {2, 4}});
  }

  // A deal by suits: seat 1 holds six blanks, seat 4 the highest tiles;
  // `salida` opens.
  void ReparteEnOrden(int16_t salida) {
    Reparte(salida, {{0, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {1, 1}},
            {{3, 1}, {4, 1}, {5, 1}, {6, 1}, {2, 2}, {4, 2}, {5, 2}},
            {{6, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {4, 4}, {5, 5}},
            {{6, 6}, {6, 5}, {6, 4}, {5, 4}, {3, 2}, {2, 1}, {1, 0}});
  }
};

// Three players, seat 1 out; seat 4 opens and, before he does, sees only
// his own hand.
TEST_F(Antecedentes, AntesDeLaSalidaCadaUnoSabeSoloSuMano) {
  Reparte(4, {}, {{0, 0}, {2, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {6, 0}},
          {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {3, 0}, {4, 2}},
          {{6, 6}, {6, 5}, {5, 5}, {4, 0}, {3, 2}, {1, 1}, {1, 0}},
          {{5, 2}, {5, 3}, {6, 2}, {4, 3}, {6, 3}, {5, 4}, {6, 4}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  ASSERT_EQ(juego.partida.NumJugada, 1);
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

// Seat 4 opens with 3/2 and seat 2 answers with 2/2: neither counts the
// tile he has laid.
TEST_F(Antecedentes, LasFichasJugadasNoCuentanEnLaManoReal) {
  ReparteDosJugadores();
  Juega({{3, 2}, {2, 2}});
  ASSERT_FALSE(HasFatalFailure());
  AnalizaAntecedentes(juego);
  const auto& con = juego.con;
  EXPECT_EQ(con.FichasDePalo[2][2], 1);
  EXPECT_EQ(con.FichasDePalo[2][0], 4);
  EXPECT_EQ(con.DoblesEnMano[2], 3);
  EXPECT_EQ(con.FichasDePalo[4][2], 0);
  EXPECT_EQ(con.FichasDePalo[4][3], 0);
}

// Seat 2 passed on 2 and 5; the walk leaves him four tiles he may hold, as
// many as he holds: all four are his, and seats 1 and 3, who might hold
// them too, no longer may.
TEST_F(Antecedentes, QuienTieneTantasPosiblesComoFichasLasTieneTodas) {
  Reparte(4,
          {{2, 3}, {6, 3}, {4, 3}, {1, 4}, {5, 5}, {5, 2}, {0, 5}},
          {{3, 3}, {0, 0}, {5, 3}, {3, 0}, {1, 1}, {6, 6}, {0, 1}},
          {{4, 6}, {6, 5}, {6, 1}, {0, 2}, {4, 0}, {6, 2}, {4, 5}},
          {{2, 1}, {3, 1}, {1, 5}, {4, 2}, {2, 2}, {4, 4}, {6, 0}});
  Juega({{1, 5}, {1, 4}, {5, 3}, {4, 5}, {3, 1}, {5, 2}, {1, 0}, {2, 0}, {0, 6}, {0, 5}, {6, 6}, {6, 2}, {2, 2},
         {5, 5}, Paso, {5, 6}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  ASSERT_EQ(juego.partida.FichasEnMano[2], 4);
  AnalizaAntecedentes(juego);
  const auto& con = juego.con;
  const std::array<int, 4> suyas{HallaNumeroFicha(0, 0), HallaNumeroFicha(1, 1), HallaNumeroFicha(3, 0),
                                 HallaNumeroFicha(3, 3)};
  for (int f = 1; f <= 28; ++f) {
    const bool suya = std::find(suyas.begin(), suyas.end(), f) != suyas.end();
    EXPECT_EQ(con.AtribucionFicha[2][f], suya ? 3 : 0) << f;
    if (suya) {
      EXPECT_EQ(con.AtribucionFicha[1][f], 0) << f;
      EXPECT_EQ(con.AtribucionFicha[3][f], 0) << f;
    }
  }
  EXPECT_EQ(con.FichasSeguras[2][0], 2);
  EXPECT_EQ(con.FichasSeguras[2][3], 2);
  for (int palo = 0; palo <= 6; ++palo) EXPECT_EQ(con.FichasPosibles[2][palo], 0) << palo;
}

// Two players. Before the opening every tile seat 4 cannot see has seat 2 for its only
// possible holder: each goes to him in tile order (the boneyard is not
// considered) until his seven tiles are placed, and the rest drop.
TEST_F(Antecedentes, ElUnicoPosiblePoseedorLaTieneYAlCompletarSuManoSoltaLasDemas) {
  ReparteDosJugadores();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  AnalizaAntecedentes(juego);
  const std::array<int, 7> suyas{1, 4, 5, 6, 7, 8, 10};
  for (int f = 1; f <= 28; ++f) {
    const bool suya = std::find(suyas.begin(), suyas.end(), f) != suyas.end();
    EXPECT_EQ(juego.con.AtribucionFicha[2][f], suya ? 3 : 0) << f;
  }

  // Down to one tile, the first of them completes his hand and the rest drop.
  Juega({{3, 2}, {2, 2}, Robo, {2, 4}, {4, 4}, {4, 0}, {3, 3}, {0, 1}, Robo, {1, 4}, Robo, {4, 5}, {5, 0}, Robo, Robo,
         Robo, Robo, Robo, {3, 1}, {0, 2}, {2, 6}, {6, 0}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  ASSERT_EQ(juego.partida.FichasEnMano[2], 1);
  AnalizaAntecedentes(juego);
  EXPECT_EQ(juego.con.AtribucionFicha[2][HallaNumeroFicha(0, 0)], 3);
  for (int f = 2; f <= 28; ++f) EXPECT_EQ(juego.con.AtribucionFicha[2][f], 0) << f;
  EXPECT_EQ(juego.con.UltimaFicha[2], HallaNumeroFicha(0, 0));
  EXPECT_EQ(juego.con.UltimaFichaJugable[2], Falso);
}

// The opener is held to keep one more tile of each suit of his opening
// tile while he has not played that suit again: the only one of it he may
// still hold is his.
using ReglaDelAbridor = Antecedentes;

// Seat 4 opened 5/1; at move 12 the 5s and 1s he may still hold come down to
// 5/5 and 1/1, both his, though seats 1 and 2 might hold them too. 6/6 and
// 4/4, of suits he did not open with, stay possible.
TEST_F(ReglaDelAbridor, SeLeSuponeUnaFichaMasDeCadaPaloDeSuSalida) {
  Reparte(4,
          {{2, 4}, {6, 3}, {2, 0}, {4, 5}, {2, 6}, {5, 2}, {2, 2}},
          {{6, 0}, {4, 3}, {4, 6}, {3, 1}, {3, 5}, {0, 3}, {5, 0}},
          {{0, 1}, {4, 1}, {1, 6}, {0, 0}, {5, 6}, {1, 2}, {2, 3}},
          {{3, 3}, {6, 6}, {4, 4}, {0, 4}, {5, 5}, {1, 1}, {1, 5}});
  Juega({{1, 5}, {5, 2}, {1, 3}, {2, 3}, {3, 3, 2}, {3, 6}, {6, 0}, {0, 0}, {0, 4}, {4, 5}, {5, 3}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 3);
  AnalizaAntecedentes(juego);
  EXPECT_EQ(Atribucion(4, 5, 5), 3);
  EXPECT_EQ(Atribucion(1, 5, 5), 0);
  EXPECT_EQ(Atribucion(2, 5, 5), 0);
  EXPECT_EQ(Atribucion(4, 1, 1), 3);
  EXPECT_EQ(Atribucion(1, 1, 1), 0);
  EXPECT_EQ(Atribucion(2, 1, 1), 0);
  EXPECT_EQ(Atribucion(4, 6, 6), 2);
  EXPECT_EQ(Atribucion(4, 4, 4), 2);
  // The opening tile is on the table, nobody's.
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(Atribucion(s, 5, 1), 0) << s;
}

// Seat 2 opened 3/1 and laid 2/3 at move 9: 5/3 is the only 3 he may still
// hold, but he has played the suit since. 1/1, the only 1, is his.
TEST_F(ReglaDelAbridor, NoSiHaVueltoAJugarEsePalo) {
  Reparte(2,
          {{3, 4}, {4, 2}, {6, 3}, {3, 3}, {1, 5}, {0, 1}, {6, 1}},
          {{6, 4}, {0, 4}, {4, 4}, {5, 6}, {3, 1}, {3, 2}, {1, 1}},
          {{6, 0}, {2, 2}, {5, 5}, {2, 6}, {2, 5}, {1, 2}, {0, 2}},
          {{4, 1}, {4, 5}, {5, 0}, {3, 0}, {5, 3}, {6, 6}, {0, 0}});
  Juega({{3, 1}, {1, 2}, {3, 0}, {2, 4}, {4, 6}, {0, 2}, {6, 6}, {6, 1}, {2, 3}, Paso, {1, 4}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 1);
  AnalizaAntecedentes(juego);
  EXPECT_EQ(Atribucion(2, 5, 3), 2);
  EXPECT_EQ(Atribucion(2, 1, 1), 3);
}

// Seat 2 opened 2/2: 3/2, the only 2 he may still hold, is his; 6/3, the only
// 3, is not read, 3 not being a suit he opened with.
TEST_F(ReglaDelAbridor, TrasUnDobleSoloSeMiraSuPalo) {
  Reparte(2,
          {{2, 1}, {0, 6}, {1, 1}, {1, 0}, {0, 2}, {0, 3}, {5, 0}},
          {{6, 3}, {1, 4}, {0, 0}, {3, 3}, {4, 4}, {2, 2}, {3, 2}},
          {{2, 6}, {1, 3}, {5, 2}, {5, 4}, {6, 1}, {5, 6}, {3, 5}},
          {{2, 4}, {5, 1}, {3, 4}, {0, 4}, {4, 6}, {6, 6}, {5, 5}});
  Juega({{2, 2}, {2, 6, 2}, {6, 4}, {2, 1}, {4, 1}, {1, 6, 2}, {1, 5}, {6, 0}, {0, 0}, {5, 2}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  AnalizaAntecedentes(juego);
  EXPECT_EQ(Atribucion(2, 3, 2), 3);
  EXPECT_EQ(Atribucion(2, 6, 3), 2);
}

// The analysis right after a deal is the first seat's, before anybody
// opens, while the records are still those of the hand before, which opened
// with 0/0. Seat 1 shows every blank but 6/0, yet nobody is held to 6/0.
TEST_F(ReglaDelAbridor, NoAntesDeQueHayaSalida) {
  ReparteEnOrden(1);
  Juega({{0, 0}, Paso, Paso, {0, 1}});
  ASSERT_FALSE(HasFatalFailure());
  Reparte(3,
          {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 6}},
          {{6, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}},
          {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {3, 3}, {4, 3}},
          {{5, 3}, {6, 3}, {4, 4}, {5, 4}, {6, 4}, {5, 5}, {6, 5}});
  ASSERT_FALSE(HasFatalFailure());
  for (int s = 2; s <= 4; ++s) EXPECT_EQ(Atribucion(s, 6, 0), 2) << s;
}

// Seat 4 opens; with the other hands unseen, the partner's share of every
// suit is a third, so strength follows seat 4's own count of the suit.
TEST_F(Antecedentes, FuerzaYOrdenDeLosPalos) {
  ReparteEnOrden(4);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  AnalizaAntecedentes(juego);
  const auto& con = juego.con;
  // (3 + 1/3) x 100 / 7 = 47.6; (2 + 1/3) x 100 / 7 = 33.3; (1 + 1/3) x 100 / 7 = 19.0.
  EXPECT_EQ(con.FuerzaPalo[6], 48);
  EXPECT_EQ(con.FuerzaPalo[5], 33);
  EXPECT_EQ(con.FuerzaPalo[0], 19);
  const std::array<int16_t, 8> orden{0, 6, 5, 4, 2, 1, 3, 0};
  EXPECT_EQ(con.PalosOrdenados, orden);
}

// Without partners the rivals of seat 4 go by their tiles, fewest first,
// and on equal tiles by turn from the next seat.
TEST_F(Antecedentes, RivalesPorNumeroDeFichasYLuegoPorTurno) {
  juego.cfg.ModoJuego = 2;
  Reparte(2,
          {{4, 3}, {2, 2}, {0, 6}, {5, 0}, {6, 2}, {5, 6}, {6, 1}},
          {{1, 5}, {5, 4}, {2, 1}, {5, 2}, {2, 4}, {5, 5}, {6, 6}},
          {{1, 1}, {0, 2}, {0, 0}, {1, 4}, {4, 0}, {0, 1}, {4, 4}},
          {{3, 3}, {1, 3}, {2, 3}, {0, 3}, {5, 3}, {6, 4}, {6, 3}});
  // Seats 2 and 3 have laid a tile each: 7, 6, 6 for seats 1 to 3.
  Juega({{5, 2}, {2, 0}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  AnalizaAntecedentes(juego);
  const std::array<int16_t, 4> orden{0, 2, 3, 1};
  EXPECT_EQ(juego.con.OrdenRivales, orden);
  EXPECT_EQ(juego.con.ManoPareja, 4);

  // Later seat 2 has passed three times: 3, 4, 3 for seats 1 to 3.
  Juega({{0, 3}, {3, 4}, {4, 5}, Paso, {5, 3}, {5, 0}, Paso, {0, 0}, {3, 1}, {1, 6}, {6, 6}, {0, 4}, {4, 6}, {6, 0, 2},
         Paso, {0, 1}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  AnalizaAntecedentes(juego);
  const std::array<int16_t, 4> otro{0, 1, 3, 2};
  EXPECT_EQ(juego.con.OrdenRivales, otro);
}

// The roles read only the tile counts and the level, so the counts are set
// by hand on a real deal to cover the cases in one table; each is a count
// that a partnership hand reaches at seat 4's turn.
TEST_F(Antecedentes, PapelesDeLosJugadores) {
  ReparteEnOrden(4);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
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
