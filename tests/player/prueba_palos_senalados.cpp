// The suits each side has signalled, and the strength of the side on turn
// in each suit, on hands dealt in full and played through the engine.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "player/mano_jugada.h"

namespace quirvano {
namespace {

using prueba::Paso;

class PalosSenalados : public prueba::ManoJugada {
 protected:
  // The shared position on ends 5 and 2, seat 4 thinking at full strength.
  void ManoDosYCinco() {
    JuegaHastaCincoYDos();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
    Piensa(100);
  }

  // Seat 2 on turn with 6/0, 5/0, 6/5 and 3/3 on ends 0 and 5; his partner
  // holds four tiles.
  void ManoEntradaDelCompanero() {
    Reparte(1,
            {{6, 4}, {3, 2}, {5, 4}, {4, 4}, {5, 3}, {6, 1}, {4, 2}},
            {{6, 0}, {5, 0}, {1, 1}, {4, 3}, {6, 5}, {3, 3}, {4, 1}},
            {{6, 2}, {2, 1}, {3, 1}, {2, 0}, {2, 2}, {5, 2}, {6, 3}},
            {{3, 0}, {0, 0}, {1, 0}, {5, 5}, {5, 1}, {4, 0}, {6, 6}});
    Juega({{4, 4}, {4, 1, 2}, {1, 2}, {4, 0}, {2, 4}, {4, 3}, {3, 6}, {0, 1}, {6, 4}, {1, 1}, {1, 3}, {3, 0}, {4, 5}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 2);
    Piensa(100);
  }

  std::vector<int16_t> Codigos(int fila) const { return ManoJugada::Codigos(fila, 433, 442); }
};

TEST_F(PalosSenalados, FuerzaDelBandoConMitadesAlPar) {
  ManoDosYCinco();
  const auto& f = juego.con.FuerzaPalo;
  // 2: his 2/0 and 5/2 sure, the partner one of the two seats that may hold
  // 2/1, four 2s out: 2.5 x 100 / 4 = 62.5 goes to 62.
  EXPECT_EQ(f[2], 62);
  // 5: his 5/5 and 5/2 and nothing for the partner, four out.
  EXPECT_EQ(f[5], 50);
}

TEST_F(PalosSenalados, SenalesPropiasYEntradaDelRival) {
  ManoDosYCinco();
  const auto& con = juego.con;
  const int doble = Fila(5, 5), dosCero = Fila(2, 0), cincoDos = Fila(5, 2), dosCinco = Fila(2, 5);
  for (int i : {doble, dosCero, cincoDos, dosCinco}) {
    ASSERT_NE(i, 0);
    const auto& v = con.ValoracionOpciones[i];
    // Own side: 2 only; the opponents: 5 only.
    EXPECT_EQ(v[226], 2);
    EXPECT_EQ(v[227], 99);
    EXPECT_EQ(v[228], 5);
    EXPECT_EQ(v[229], 99);
    EXPECT_EQ(v[135], 0);
  }
  // 5/2 puts up the own side's 2; covering it costs a third of its strength.
  EXPECT_EQ(con.ValoracionOpciones[cincoDos][133], 12);
  EXPECT_EQ(con.ValoracionOpciones[dosCinco][133], -21);
  EXPECT_EQ(con.ValoracionOpciones[dosCero][133], -21);
  // 2/0 puts up 0 and lets the next seat's side open its 5.
  EXPECT_EQ(con.ValoracionOpciones[dosCero][142], -18);
  EXPECT_EQ(Codigos(dosCero), std::vector<int16_t>{442});
  EXPECT_EQ(con.ValoracionOpciones[cincoDos][142], 0);
  EXPECT_EQ(Codigos(cincoDos), std::vector<int16_t>{});
  // A double scores no signal.
  EXPECT_EQ(con.ValoracionOpciones[doble][133], 0);
  EXPECT_EQ(con.ValoracionOpciones[doble][142], 0);
}

// The partner may open the side's 1 through the 0 or the 5 left up: a
// quarter of 25, rounded; 5/0 covers the 0 and the 5 alike and lets him in
// nowhere.
TEST_F(PalosSenalados, EntradaDelCompaneroEnUnPaloPropio) {
  ManoEntradaDelCompanero();
  const auto& con = juego.con;
  EXPECT_EQ(con.FuerzaPalo[1], 25);
  for (const auto& [t, c] : {std::pair<int16_t, int16_t>{0, 6}, {0, 5}, {5, 6}}) {
    SCOPED_TRACE(testing::Message() << t << "/" << c);
    const int i = Fila(t, c);
    ASSERT_NE(i, 0);
    const auto& v = con.ValoracionOpciones[i];
    EXPECT_EQ(v[140], 6);
    EXPECT_EQ(v[223], 1);
    EXPECT_EQ(v[224], 99);
    EXPECT_EQ(Codigos(i), std::vector<int16_t>{440});
  }
  const auto& v = con.ValoracionOpciones[Fila(5, 0)];
  EXPECT_EQ(v[140], 0);
  EXPECT_EQ(v[223], 0);
}

// Without partners nobody signals for a side and nobody lets a partner in:
// seat 4 has put up no suit twice.
TEST_F(PalosSenalados, EnIndividualNoHaySenalesDeBando) {
  juego.cfg.ModoJuego = 2;
  ManoDosYCinco();
  const auto& m = juego.con.ValoracionOpciones[Fila(5, 2)];
  EXPECT_EQ(m[226], 99);
  EXPECT_EQ(m[228], 99);
  EXPECT_EQ(m[133], 0);
  EXPECT_EQ(juego.con.ValoracionOpciones[Fila(2, 0)][142], 0);
}

TEST_F(PalosSenalados, EnIndividualSinCompaneroNoHayEntrada) {
  juego.cfg.ModoJuego = 2;
  ManoEntradaDelCompanero();
  const auto& v = juego.con.ValoracionOpciones[Fila(0, 6)];
  EXPECT_EQ(v[140], 0);
  EXPECT_EQ(v[223], 0);
}

// Without partners each seat signals alone: seat 1 has put up 4 and 2, so
// 1/4 earns the signal for the 4 it puts up, and 1/3 nothing.
TEST_F(PalosSenalados, EnIndividualCadaJugadorSenalaSolo) {
  juego.cfg.ModoJuego = 2;
  Reparte(3,
          {{4, 1}, {5, 3}, {6, 2}, {6, 4}, {4, 0}, {5, 2}, {3, 1}},
          {{1, 0}, {5, 1}, {6, 5}, {2, 1}, {5, 0}, {5, 5}, {4, 3}},
          {{5, 4}, {6, 6}, {3, 3}, {3, 0}, {6, 0}, {6, 3}, {2, 0}},
          {{3, 2}, {0, 0}, {2, 2}, {4, 4}, {1, 1}, {6, 1}, {4, 2}});
  Juega({{6, 6}, {6, 1, 2}, {6, 4}, {1, 5}, {4, 5}, Paso, {5, 2, 2}, {5, 5}, {2, 0}, {0, 0}, {0, 4}, {5, 0}, {0, 6},
         {4, 2}, {6, 2}, {2, 1, 2}, Paso, {1, 1}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 1);
  Piensa(100);
  const auto& con = juego.con;
  const int cuatro = Fila(1, 4), tres = Fila(1, 3);
  ASSERT_NE(cuatro, 0);
  ASSERT_NE(tres, 0);
  for (int i : {cuatro, tres}) {
    EXPECT_EQ(con.ValoracionOpciones[i][226], 4);
    EXPECT_EQ(con.ValoracionOpciones[i][227], 2);
    EXPECT_EQ(con.ValoracionOpciones[i][228], 99);
    EXPECT_EQ(con.ValoracionOpciones[i][229], 99);
  }
  EXPECT_EQ(con.ValoracionOpciones[cuatro][133], 12);
  EXPECT_EQ(con.ValoracionOpciones[tres][133], 0);
}

}  // namespace
}  // namespace quirvano
