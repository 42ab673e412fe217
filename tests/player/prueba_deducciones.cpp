// What the walk reads into the other seats' plays, by the level of the seat
// on turn, and the deductions it logs for the tutor; each on a hand dealt in
// full and played through the engine to the turn that reads it.

#include <gtest/gtest.h>

#include "player/antecedentes.h"
#include "player/deducciones.h"
#include "player/mano_jugada.h"

namespace quirvano {
namespace {

using prueba::Paso;

class Deducciones : public prueba::ManoJugada {
 protected:
  int Anotadas() const {
    int n = 0;
    for (std::size_t k = 1; k < juego.con.Deducciones.size(); ++k)
      if (juego.con.Deducciones[k].Jugada != 0) ++n;
    return n;
  }
};

TEST_F(Deducciones, LasDosUltimasFichasDesdeNivel81) {
  // Both ends show 0 with five 0s laid; seat 3 plays 0/3 at move 13 with a
  // choice: the other 0 still out, 4/0, is his (and it is).
  Reparte(3,
          {{6, 0}, {4, 4}, {3, 3}, {6, 4}, {4, 3}, {0, 2}, {2, 2}},
          {{6, 3}, {5, 0}, {1, 4}, {4, 2}, {6, 5}, {0, 0}, {2, 1}},
          {{6, 6}, {0, 1}, {2, 6}, {3, 2}, {0, 4}, {3, 5}, {0, 3}},
          {{5, 5}, {1, 3}, {2, 5}, {5, 4}, {1, 1}, {6, 1}, {1, 5}});
  Juega({{2, 6}, {6, 1}, {2, 0}, {0, 0}, {1, 0}, Paso, {0, 6, 2}, {6, 3}, {3, 2}, {2, 5}, Paso, {5, 0}, {0, 3}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Piensa(80);
  EXPECT_EQ(Atribucion(3, 4, 0), 2);
  EXPECT_EQ(Anotadas(), 0);

  Piensa(81);
  EXPECT_EQ(Atribucion(3, 4, 0), 3);
  EXPECT_EQ(Atribucion(1, 4, 0), 0);
  EXPECT_EQ(Atribucion(2, 4, 0), 0);
  ASSERT_EQ(Anotadas(), 1);
  const auto& d = juego.con.Deducciones[1];
  EXPECT_EQ(d.Jugada, 13);
  EXPECT_EQ(d.Codigo, 154);
  EXPECT_EQ(d.Argumento1, 0);
  EXPECT_EQ(d.Argumento2, 4);
}

TEST_F(Deducciones, LaCuartaJugadaDesdeNivel86) {
  // Seat 2 opens 3/1; seats 3 and 4 take end 1 over, and seat 1, with a
  // choice, leaves the opener's 3 standing at end 2: he has no 3. The
  // opener is on turn again.
  const auto juegaHasta = [&](int16_t modo) {
    SetUp();
    juego.cfg.ModoJuego = modo;
    Reparte(2,
            {{0, 5}, {4, 2}, {1, 1}, {6, 6}, {4, 1}, {2, 5}, {1, 0}},
            {{3, 0}, {0, 4}, {3, 1}, {1, 5}, {3, 2}, {3, 3}, {3, 5}},
            {{2, 2}, {5, 4}, {3, 6}, {0, 6}, {4, 4}, {1, 2}, {6, 2}},
            {{5, 6}, {0, 0}, {3, 4}, {6, 4}, {2, 0}, {5, 5}, {1, 6}});
    Juega({{3, 1}, {1, 2}, {2, 0}, {0, 5}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 2);
  };
  ASSERT_NO_FATAL_FAILURE(juegaHasta(1));
  Piensa(85);
  EXPECT_EQ(Atribucion(1, 6, 3), 2);
  Piensa(86);
  EXPECT_EQ(Atribucion(1, 6, 3), 1);
  EXPECT_EQ(Atribucion(1, 4, 3), 1);
  EXPECT_EQ(Atribucion(3, 6, 3), 2);
  // The same hand without partners reads nothing into it.
  ASSERT_NO_FATAL_FAILURE(juegaHasta(2));
  Piensa(100);
  EXPECT_EQ(Atribucion(1, 6, 3), 2);
  EXPECT_EQ(Atribucion(1, 4, 3), 2);
}

TEST_F(Deducciones, ElLiderQueNoDoblaDesdeNivel91) {
  // Five 2s laid, 2/2 and 2/0 out, 2/0 in the viewpoint's hand (seat 2).
  // Seat 1, leading, lays 5/6 at move 15 while a 2 shows: he does not hold
  // 2/2 (seat 3 does).
  Reparte(3,
          {{5, 5}, {1, 1}, {1, 4}, {5, 6}, {0, 1}, {6, 0}, {3, 1}},
          {{1, 2}, {3, 6}, {2, 0}, {6, 4}, {6, 1}, {3, 4}, {2, 3}},
          {{4, 5}, {6, 2}, {2, 4}, {2, 2}, {6, 6}, {0, 5}, {1, 5}},
          {{3, 5}, {0, 4}, {5, 2}, {0, 0}, {3, 3}, {3, 0}, {4, 4}});
  Juega({{1, 5}, {5, 2}, {1, 1}, {2, 3}, Paso, {3, 0}, {0, 1}, {1, 2}, {2, 6}, Paso, {1, 3}, {6, 4}, {4, 2}, {3, 5},
         {5, 6}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 2);
  Piensa(90);
  EXPECT_EQ(Atribucion(1, 2, 2), 2);
  EXPECT_EQ(Anotadas(), 0);
  Piensa(91);
  EXPECT_EQ(Atribucion(1, 2, 2), 1);
  ASSERT_EQ(Anotadas(), 1);
  EXPECT_EQ(juego.con.Deducciones[1].Codigo, 162);
  EXPECT_EQ(juego.con.Deducciones[1].Jugada, 15);

  // When 2/2 is played later the level still drops but nothing is logged.
  Juega({{6, 1}, {2, 2}, Paso, {1, 4}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 2);
  Piensa(91);
  EXPECT_EQ(Anotadas(), 0);
}

TEST_F(Deducciones, LaCadenaCuadradaSinDoblarDesdeNivel96) {
  // Seat 2 squares the chain to 2 with 0/2; seat 3 plays 2/5 with a choice
  // instead of doubling: he does not hold 2/2. `dobleEnSuMano` gives him
  // 2/2 in fact, in place of the 6/4 that goes to seat 1.
  const auto juegaHasta = [&](bool dobleEnSuMano) {
    SetUp();
    Mano uno = {{4, 4}, {1, 3}, {2, 2}, {2, 4}, {6, 2}, {1, 5}, {3, 3}};
    Mano tres = {{5, 2}, {3, 0}, {6, 4}, {1, 0}, {0, 0}, {5, 4}, {2, 3}};
    if (dobleEnSuMano) std::swap(uno[2], tres[2]);
    Reparte(3, uno, {{2, 0}, {1, 4}, {6, 1}, {6, 3}, {1, 1}, {2, 1}, {5, 0}}, tres,
            {{6, 0}, {6, 6}, {0, 4}, {3, 4}, {5, 3}, {5, 5}, {5, 6}});
    Juega({{3, 0}, {3, 4}, {4, 2}, {0, 2}, {2, 5, 2}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
  };
  ASSERT_NO_FATAL_FAILURE(juegaHasta(false));
  Piensa(95);
  EXPECT_EQ(Atribucion(3, 2, 2), 2);
  EXPECT_EQ(Anotadas(), 0);
  Piensa(96);
  EXPECT_EQ(Atribucion(3, 2, 2), 1);
  ASSERT_EQ(Anotadas(), 1);
  EXPECT_EQ(juego.con.Deducciones[1].Codigo, 152);
  EXPECT_EQ(juego.con.Deducciones[1].Jugada, 5);

  // With two 2s on the table and 2/2 in fact in his hand, nothing is read.
  ASSERT_NO_FATAL_FAILURE(juegaHasta(true));
  Piensa(100);
  EXPECT_EQ(Atribucion(3, 2, 2), 2);
  EXPECT_EQ(Anotadas(), 0);
}

TEST_F(Deducciones, ElRegistroCreceDeDiezAQuinceYAVeinte) {
  // No hand logs fifteen deductions on cue, so the log is filled by hand on
  // a real deal before its opening: one entry per record, as the walk writes.
  Reparte(3,
          {{6, 0}, {4, 4}, {3, 3}, {6, 4}, {4, 3}, {0, 2}, {2, 2}},
          {{6, 3}, {5, 0}, {1, 4}, {4, 2}, {6, 5}, {0, 0}, {2, 1}},
          {{6, 6}, {0, 1}, {2, 6}, {3, 2}, {0, 4}, {3, 5}, {0, 3}},
          {{5, 5}, {1, 3}, {2, 5}, {5, 4}, {1, 1}, {6, 1}, {1, 5}});
  ASSERT_FALSE(HasFatalFailure());
  AnalizaAntecedentes(juego);
  auto& log = juego.con.Deducciones;
  ASSERT_EQ(log.size(), 11u);
  for (int k = 1; k <= 15; ++k) {
    juego.partida.IndiceJugada = static_cast<int16_t>(k);
    AnotaDeduccion(juego, 152, static_cast<int16_t>(k), 0);
    if (k == 9) {
      EXPECT_EQ(log.size(), 11u);
    } else if (k == 10 || k == 14) {
      EXPECT_EQ(log.size(), 16u);
    }
  }
  EXPECT_EQ(log.size(), 21u);
  for (int k = 1; k <= 15; ++k) {
    EXPECT_EQ(log[k].Jugada, k);
    EXPECT_EQ(log[k].Argumento1, k);
  }
  EXPECT_EQ(log[16].Jugada, 0);

  // Every analysis starts again from ten free entries.
  AnalizaAntecedentes(juego);
  EXPECT_EQ(log.size(), 11u);
  EXPECT_EQ(log[1].Jugada, 0);
}

}  // namespace
}  // namespace quirvano
