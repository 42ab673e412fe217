// The scalars set for each option before it is scored, and the facts its row
// keeps, on hands dealt in full and played through the engine to seat 4's
// turn, read at level 50.

#include <gtest/gtest.h>

#include "player/mano_jugada.h"
#include "player/opcion.h"

namespace quirvano {
namespace {

using prueba::Paso;

class EscalaresOpcion : public prueba::ManoJugada {
 protected:
  // Seat 4 thinks at level 50; the scalars are then set for one option.
  void Prepara(const Posicion& posicion) {
    JuegaHasta(posicion);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
    Piensa(50);
  }

  void Opcion(int16_t tapado, int16_t deCara) {
    const int fila = Fila(tapado, deCara);
    ASSERT_NE(fila, 0);
    FijaEscalaresOpcion(juego, fila);
  }
};

// Ends 4 and 0: 0/2 covers the 0 on end 2 and puts up 2, whose double seat 1
// has laid; 0/0 and 4/4 are in seat 4's hand.
TEST_F(EscalaresOpcion, ExtremosYDoblesJugados) {
  Prepara({3,
           {Mano{{4, 5}, {3, 3}, {5, 5}, {5, 1}, {6, 3}, {6, 0}, {2, 2}},
            Mano{{1, 6}, {4, 3}, {5, 0}, {1, 0}, {2, 6}, {0, 4}, {6, 5}},
            Mano{{6, 6}, {4, 2}, {1, 2}, {2, 5}, {3, 5}, {1, 1}, {1, 4}},
            Mano{{3, 1}, {0, 2}, {0, 3}, {3, 2}, {4, 4}, {0, 0}, {6, 4}}},
           {{3, 5}, {3, 2}, {2, 2}, {5, 0}, {2, 4}}});
  ASSERT_NO_FATAL_FAILURE(Opcion(0, 2));
  const auto& con = juego.con;
  ASSERT_EQ(juego.partida.Extremos[1], 4);
  EXPECT_EQ(con.PaloTapado, 0);
  EXPECT_EQ(con.PaloDeCara, 2);
  EXPECT_EQ(con.EsMixta, Cierto);
  EXPECT_EQ(juego.partida.EsDoble, Falso);
  EXPECT_EQ(con.ExtremoOpcion, 2);
  EXPECT_EQ(con.OtroExtremo, 1);
  EXPECT_EQ(con.PaloOtroExtremo, 4);
  EXPECT_EQ(con.DobleTapadoJugado, Falso);
  EXPECT_EQ(con.DobleDeCaraJugado, Cierto);
  EXPECT_EQ(con.DobleOtroJugado, Falso);
}

TEST_F(EscalaresOpcion, AhorcarUnDoble) {
  // Five 4s laid and 4/4 out: 4/3, the last mixed 4, hangs it.
  Prepara({1,
           {Mano{{3, 6}, {3, 2}, {6, 4}, {6, 6}, {4, 5}, {3, 0}, {4, 4}},
            Mano{{1, 5}, {3, 3}, {6, 1}, {0, 0}, {0, 1}, {6, 0}, {5, 5}},
            Mano{{2, 4}, {4, 1}, {2, 2}, {2, 5}, {6, 2}, {0, 5}, {3, 5}},
            Mano{{2, 0}, {1, 3}, {1, 2}, {0, 4}, {1, 1}, {5, 6}, {4, 3}}},
           {{4, 5}, {5, 5}, {4, 1}, {5, 6}, {6, 4}, {1, 0}, {4, 2}, {0, 4}, {2, 3}, {3, 3}, {3, 5}}});
  ASSERT_NO_FATAL_FAILURE(Opcion(4, 3));
  EXPECT_EQ(juego.con.PaloEnMesa[4], 5);
  EXPECT_EQ(juego.con.AhorcaDoble, Cierto);
  EXPECT_EQ(juego.con.SueltaFirme, Cierto);

  // With 1/1 laid beside five mixed 1s nothing hangs; 1/6 is still the last
  // mixed 1.
  Prepara({4,
           {Mano{{6, 6}, {6, 2}, {3, 5}, {6, 3}, {6, 0}, {4, 2}, {4, 0}},
            Mano{{1, 1}, {5, 5}, {2, 1}, {0, 1}, {5, 4}, {4, 4}, {2, 2}},
            Mano{{5, 1}, {3, 3}, {3, 2}, {5, 2}, {0, 3}, {3, 1}, {0, 5}},
            Mano{{1, 4}, {6, 4}, {0, 2}, {4, 3}, {6, 5}, {6, 1}, {0, 0}}},
           {{1, 4}, {4, 0}, {1, 1}, {0, 3}, {3, 4}, {4, 2}, {2, 1}, {1, 5, 2}, {5, 6}, {6, 0}, {0, 1}, {1, 3}}});
  ASSERT_NO_FATAL_FAILURE(Opcion(1, 6));
  EXPECT_EQ(juego.con.PaloEnMesa[1], 6);
  EXPECT_EQ(juego.con.AhorcaDoble, Falso);
  EXPECT_EQ(juego.con.SueltaFirme, Cierto);

  // With only four 6s laid, 6/0 is not the last one either.
  Prepara({1,
           {Mano{{2, 1}, {4, 2}, {6, 6}, {2, 2}, {1, 1}, {5, 3}, {0, 2}},
            Mano{{5, 0}, {5, 6}, {6, 1}, {2, 3}, {4, 0}, {3, 3}, {5, 5}},
            Mano{{2, 6}, {3, 0}, {6, 3}, {6, 4}, {5, 1}, {5, 4}, {4, 4}},
            Mano{{4, 3}, {5, 2}, {0, 0}, {1, 3}, {4, 1}, {0, 6}, {1, 0}}},
           {{2, 2}, {2, 3}, {2, 6}, {3, 1}, {1, 2}, {6, 1}, {1, 5}, {2, 5}, {5, 3, 2}, {5, 6}, {3, 6}}});
  ASSERT_NO_FATAL_FAILURE(Opcion(6, 0));
  EXPECT_EQ(juego.con.PaloEnMesa[6], 4);
  EXPECT_EQ(juego.con.AhorcaDoble, Falso);
  EXPECT_EQ(juego.con.SueltaFirme, Falso);
}

TEST_F(EscalaresOpcion, CerrarUnPaloYAmbos) {
  // Five 6s and five 0s laid, both doubles in seat 4's hand: 0/6 is the last
  // mixed tile of both suits.
  Prepara({2,
           {Mano{{5, 1}, {3, 3}, {5, 3}, {2, 3}, {5, 2}, {4, 4}, {6, 4}},
            Mano{{2, 2}, {1, 0}, {4, 2}, {4, 0}, {6, 1}, {1, 1}, {0, 5}},
            Mano{{5, 4}, {3, 1}, {2, 0}, {3, 0}, {5, 6}, {1, 2}, {4, 1}},
            Mano{{0, 6}, {3, 4}, {6, 2}, {3, 6}, {6, 6}, {5, 5}, {0, 0}}},
           {{1, 0}, {0, 2}, {2, 6}, {1, 5}, {5, 0}, {0, 3}, {3, 4}, {4, 6}, {6, 1}, {6, 5}, {5, 5}, {5, 2}, {2, 4}, {1, 3},
            {3, 6}, {4, 4}, {4, 0}, Paso}});
  ASSERT_NO_FATAL_FAILURE(Opcion(0, 6));
  EXPECT_EQ(juego.con.CierraPalo, Cierto);
  EXPECT_EQ(juego.con.CierraAmbos, Cierto);

  // 5/4 is the last mixed 4 and the last mixed 5, but seat 2 is down to his
  // last tile, surely 5/5, and keeps suit 5 open.
  Prepara({1,
           {Mano{{4, 1}, {5, 1}, {3, 4}, {1, 0}, {3, 6}, {2, 2}, {6, 6}},
            Mano{{2, 4}, {1, 6}, {0, 5}, {5, 3}, {2, 5}, {2, 3}, {5, 5}},
            Mano{{3, 0}, {1, 1}, {1, 2}, {4, 0}, {0, 0}, {6, 0}, {3, 1}},
            Mano{{3, 3}, {4, 5}, {4, 4}, {6, 4}, {6, 5}, {2, 0}, {2, 6}}},
           {{1, 0}, {1, 6}, {0, 6}, {6, 4}, {6, 6}, {4, 2}, {2, 1}, {6, 2}, {1, 5}, {5, 3}, {3, 1}, {2, 0}, {1, 4}, {0, 5},
            {4, 0}, {5, 6}, {6, 3}, {3, 2}, {0, 3}, {3, 3}, {3, 4}, {2, 5}, Paso}});
  ASSERT_EQ(juego.partida.FichasEnMano[2], 1);
  ASSERT_EQ(Atribucion(2, 5, 5), 3);
  ASSERT_NO_FATAL_FAILURE(Opcion(5, 4));
  EXPECT_EQ(juego.con.CierraPalo, Cierto);
  EXPECT_EQ(juego.con.CierraAmbos, Falso);

  // A double never closes a suit: 4/4 with five mixed 4s laid, the sixth,
  // 1/4, in seat 4's hand too.
  Prepara({2,
           {Mano{{6, 6}, {0, 5}, {5, 4}, {2, 0}, {1, 6}, {5, 6}, {0, 6}},
            Mano{{6, 2}, {0, 0}, {1, 1}, {3, 1}, {3, 5}, {2, 2}, {4, 3}},
            Mano{{1, 0}, {1, 2}, {4, 6}, {4, 0}, {3, 2}, {2, 5}, {6, 3}},
            Mano{{4, 4}, {5, 1}, {4, 2}, {5, 5}, {0, 3}, {1, 4}, {3, 3}}},
           {{3, 5}, {3, 6}, {5, 5}, {6, 1}, {1, 3}, {5, 2}, {2, 4}, {4, 5}, {3, 4}, {4, 6}, {5, 1}, {6, 0}, {1, 1}, {0, 4}}});
  ASSERT_NO_FATAL_FAILURE(Opcion(4, 4));
  EXPECT_EQ(juego.con.PaloEnMesa[4], 5);
  EXPECT_EQ(juego.con.CierraPalo, Falso);
}

TEST_F(EscalaresOpcion, QuedarseODejarLaUltimaMixta) {
  const auto& con = juego.con;
  // Four 1s laid, 1/1 out: 4/1 puts up a 1 while seat 4 keeps 0/1, the
  // lowest mixed 1 still out.
  Prepara({4,
           {Mano{{3, 4}, {6, 6}, {5, 5}, {5, 0}, {1, 2}, {4, 6}, {1, 3}},
            Mano{{3, 3}, {6, 0}, {5, 1}, {5, 3}, {0, 0}, {2, 0}, {4, 0}},
            Mano{{3, 2}, {2, 6}, {3, 0}, {4, 5}, {1, 1}, {3, 6}, {4, 4}},
            Mano{{6, 5}, {1, 4}, {2, 5}, {0, 1}, {2, 4}, {2, 2}, {6, 1}}},
           {{2, 4}, {2, 1}, {4, 0}, {0, 3}, {1, 6}, {6, 6}, {3, 3}, {6, 2}, {2, 2}, {3, 1}, {1, 5}, {5, 4}}});
  ASSERT_NO_FATAL_FAILURE(Opcion(4, 1));
  EXPECT_EQ(con.QuedaFirme, Cierto);
  EXPECT_EQ(con.DejaFirme, Falso);
  EXPECT_EQ(con.FichaFirme, HallaNumeroFicha(1, 0));

  // With 1/1 as well: three of the suit held, still keeping the last mixed tile.
  Prepara({4,
           {Mano{{3, 6}, {3, 3}, {4, 4}, {4, 3}, {5, 3}, {6, 6}, {6, 2}},
            Mano{{0, 2}, {1, 6}, {0, 6}, {4, 0}, {5, 5}, {2, 5}, {5, 1}},
            Mano{{2, 4}, {0, 0}, {5, 0}, {2, 2}, {6, 4}, {3, 0}, {5, 4}},
            Mano{{6, 5}, {1, 3}, {2, 1}, {3, 2}, {1, 4}, {0, 1}, {1, 1}}},
           {{2, 1}, {2, 6}, {1, 6}, {6, 4}, {4, 1}, {6, 6}, {1, 5}, {5, 0}}});
  ASSERT_NO_FATAL_FAILURE(Opcion(0, 1));
  EXPECT_EQ(con.PaloEnMesa[1], 4);
  EXPECT_EQ(con.QuedaFirme, Cierto);

  // Four 0s laid, 0/0 out: 3/0 is seat 4's only 0, and the last mixed one,
  // 2/0, is elsewhere. The row keeps the tile it leaves out.
  Prepara({4,
           {Mano{{6, 0}, {0, 4}, {5, 1}, {1, 1}, {6, 6}, {0, 0}, {3, 5}},
            Mano{{5, 5}, {1, 4}, {3, 3}, {1, 3}, {1, 0}, {5, 2}, {4, 4}},
            Mano{{2, 0}, {5, 0}, {5, 6}, {1, 2}, {2, 6}, {4, 5}, {4, 2}},
            Mano{{3, 4}, {3, 0}, {3, 2}, {2, 2}, {6, 1}, {6, 4}, {3, 6}}},
           {{6, 4}, {6, 0}, {0, 1}, {1, 2}, {2, 3}, {4, 0}, {3, 3}, {0, 5}}});
  const int deja = Fila(3, 0);
  ASSERT_NE(deja, 0);
  EXPECT_EQ(con.ValoracionOpciones[deja][235], Cierto);
  EXPECT_EQ(con.ValoracionOpciones[deja][202], HallaNumeroFicha(2, 0));
  ASSERT_NO_FATAL_FAILURE(Opcion(3, 0));
  EXPECT_EQ(con.QuedaFirme, Falso);
  EXPECT_EQ(con.DejaFirme, Cierto);
  EXPECT_EQ(con.FichaFirme, HallaNumeroFicha(2, 0));

  // 3/4 does neither: FichaFirme keeps what it held.
  ASSERT_NO_FATAL_FAILURE(Opcion(3, 4));
  EXPECT_EQ(con.QuedaFirme, Falso);
  EXPECT_EQ(con.DejaFirme, Falso);
  EXPECT_EQ(con.FichaFirme, HallaNumeroFicha(2, 0));
}

TEST_F(EscalaresOpcion, IgualarLosExtremosYDejarLaFichaDeCierre) {
  // Ends 0 and 6, three 0s laid, 0/0 out: 6/0 squares the chain to 0 with
  // 0/0 and 0/5 kept.
  Prepara({4,
           {Mano{{5, 3}, {5, 5}, {2, 4}, {5, 1}, {5, 4}, {0, 1}, {2, 0}},
            Mano{{1, 2}, {2, 3}, {0, 3}, {6, 6}, {6, 3}, {1, 4}, {5, 2}},
            Mano{{4, 3}, {1, 1}, {1, 6}, {3, 3}, {2, 2}, {1, 3}, {6, 4}},
            Mano{{4, 4}, {0, 0}, {6, 0}, {6, 5}, {4, 0}, {6, 2}, {0, 5}}},
           {{4, 0}, {0, 2}, {2, 3}, {3, 1}, {4, 4}, {1, 0}, {4, 1}, {1, 6}}});
  ASSERT_NO_FATAL_FAILURE(Opcion(6, 0));
  EXPECT_EQ(juego.con.QuedaFirmeIgualando, Cierto);
  EXPECT_EQ(juego.con.DejaFichaCierre, Falso);

  // Ends 4 and 6, the 6s closed but for 1/6: 4/1 puts up the last mixed 1
  // but one, and 1/6 will face both suits.
  Prepara({3,
           {Mano{{3, 2}, {0, 5}, {6, 2}, {5, 5}, {6, 6}, {1, 2}, {1, 1}},
            Mano{{2, 0}, {1, 5}, {1, 6}, {2, 4}, {4, 4}, {4, 3}, {5, 3}},
            Mano{{4, 0}, {1, 3}, {5, 2}, {0, 6}, {0, 0}, {5, 4}, {6, 3}},
            Mano{{3, 3}, {3, 0}, {2, 2}, {6, 4}, {1, 4}, {6, 5}, {0, 1}}},
           {{5, 4}, {5, 6}, {6, 2}, {2, 0}, {0, 6}, {6, 4}, Paso, {4, 3}, {3, 1}, {1, 0}, {0, 5}, {5, 1}, {4, 0}, {0, 3},
            {1, 2}, {2, 4}, {3, 6}}});
  ASSERT_NO_FATAL_FAILURE(Opcion(4, 1));
  EXPECT_EQ(juego.con.QuedaFirmeIgualando, Falso);
  EXPECT_EQ(juego.con.DejaFichaCierre, Cierto);

  // Ends 3 and 4, the 4s closed and 6/6 laid with five 6s: 3/6 would leave
  // the 6s as the 1s above, but their closing tile, 6/4, is on the table.
  Prepara({4,
           {Mano{{5, 4}, {6, 6}, {3, 5}, {2, 1}, {1, 0}, {1, 1}, {5, 0}},
            Mano{{0, 2}, {6, 2}, {1, 4}, {5, 2}, {0, 0}, {5, 5}, {0, 6}},
            Mano{{6, 5}, {3, 3}, {1, 3}, {1, 5}, {4, 4}, {6, 4}, {4, 3}},
            Mano{{3, 6}, {3, 2}, {3, 0}, {0, 4}, {4, 2}, {2, 2}, {6, 1}}},
           {{4, 2}, {2, 1}, {4, 1}, {1, 5, 2}, {1, 6}, {6, 6}, {6, 0}, {5, 6}, {0, 4}, {4, 5}, {5, 5}, {6, 4}, Paso, {5, 3},
            Paso, {4, 4}}});
  ASSERT_NO_FATAL_FAILURE(Opcion(3, 6));
  EXPECT_EQ(juego.con.DejaFichaCierre, Falso);
}

TEST_F(EscalaresOpcion, DominarElPaloYAbrirElMejor) {
  // Four 3s laid and the other three in seat 4's hand: 6/3 puts up a suit
  // he dominates, his strongest; his side has shown no liking for it.
  Prepara({4,
           {Mano{{6, 1}, {3, 3}, {4, 2}, {0, 6}, {2, 5}, {5, 1}, {6, 6}},
            Mano{{6, 4}, {2, 6}, {1, 2}, {0, 2}, {3, 2}, {1, 0}, {4, 0}},
            Mano{{5, 6}, {0, 5}, {4, 5}, {4, 4}, {5, 5}, {1, 1}, {0, 0}},
            Mano{{3, 1}, {0, 3}, {3, 4}, {1, 4}, {3, 6}, {5, 3}, {2, 2}}},
           {{5, 3}, {3, 3}, {3, 2}, {5, 4}, {4, 3}, {2, 5}, Paso, {5, 6}}});
  ASSERT_NO_FATAL_FAILURE(Opcion(6, 3));
  const auto& con = juego.con;
  EXPECT_EQ(con.DominaPalo, Cierto);
  EXPECT_EQ(con.PalosOrdenados[1], 3);
  EXPECT_EQ(con.PreferenciaPalo[4][3] + con.PreferenciaPalo[2][3], 0);
  EXPECT_EQ(con.AbreMejorPalo, Falso);

  // Six 3s laid and 6/3 his last: a side that has shown a liking for the 3s.
  Prepara({1,
           {Mano{{3, 2}, {1, 0}, {5, 3}, {5, 0}, {4, 0}, {1, 4}, {1, 2}},
            Mano{{6, 6}, {3, 3}, {0, 6}, {5, 2}, {6, 2}, {4, 6}, {1, 5}},
            Mano{{0, 0}, {6, 5}, {1, 3}, {0, 2}, {1, 6}, {4, 5}, {4, 3}},
            Mano{{1, 1}, {2, 2}, {0, 3}, {2, 4}, {4, 4}, {5, 5}, {6, 3}}},
           {{3, 2}, {3, 3}, {2, 0}, {0, 3}, {3, 5}, {5, 2}, {3, 4}, {4, 2}, {2, 1}, {2, 6}, {1, 3}}});
  ASSERT_NO_FATAL_FAILURE(Opcion(6, 3));
  EXPECT_EQ(con.DominaPalo, Cierto);
  EXPECT_EQ(con.PalosOrdenados[1], 3);
  EXPECT_GT(con.PreferenciaPalo[4][3] + con.PreferenciaPalo[2][3], 0);
  EXPECT_EQ(con.AbreMejorPalo, Cierto);
}

TEST_F(EscalaresOpcion, MargenDeCierreRedondeadoAlPar) {
  // Early in a hand nothing is known; late in another every hand is.
  const Posicion temprana{3,
                          {Mano{{4, 5}, {3, 3}, {5, 5}, {5, 1}, {6, 3}, {6, 0}, {2, 2}},
                           Mano{{1, 6}, {4, 3}, {5, 0}, {1, 0}, {2, 6}, {0, 4}, {6, 5}},
                           Mano{{6, 6}, {4, 2}, {1, 2}, {2, 5}, {3, 5}, {1, 1}, {1, 4}},
                           Mano{{3, 1}, {0, 2}, {0, 3}, {3, 2}, {4, 4}, {0, 0}, {6, 4}}},
                          {{3, 5}, {3, 2}, {2, 2}, {5, 0}, {2, 4}}};
  const Posicion tardia{2,
                        {Mano{{0, 5}, {3, 0}, {4, 3}, {3, 3}, {4, 5}, {6, 2}, {1, 3}},
                         Mano{{1, 1}, {1, 4}, {6, 4}, {0, 0}, {1, 2}, {2, 5}, {0, 2}},
                         Mano{{1, 6}, {3, 5}, {3, 6}, {5, 5}, {6, 6}, {2, 2}, {6, 0}},
                         Mano{{5, 1}, {2, 3}, {4, 2}, {0, 1}, {6, 5}, {4, 0}, {4, 4}}},
                        {{0, 0}, {0, 6, 2}, {0, 4}, {4, 3}, {6, 4}, {3, 5}, {4, 4}, {5, 0}, {0, 2}, {2, 2}, {2, 3}, {4, 5},
                         {5, 2}, {3, 6}}};
  struct Caso {
    int16_t nivel, caracter;
    bool todoConocido;
    int16_t margen;
  };
  const Caso casos[] = {
      {50, 2, false, 20},   // 12.5 + 8
      {54, 2, false, 20},   // 11.5 + 8
      {100, 3, false, 4},   // 0 + 4
      {0, 1, false, 37},    // 25 + 12
      {50, 2, true, 12},    // 12.5
      {58, 1, true, 10},    // 10.5
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nivel);
    JuegaHasta(c.todoConocido ? tardia : temprana);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
    juego.cfg.CaracterJugador[4] = c.caracter;
    Piensa(c.nivel);
    EXPECT_EQ(juego.con.TodoConocido, c.todoConocido ? Cierto : Falso);
    EXPECT_EQ(juego.con.MargenCierre, c.margen);
  }
}

// Seat 1 opened 3/1; with five 3s laid and 3/3 out, 3/4 hangs the double
// and covers a pip of the opening. Seat 4 holds 4/3 and 4/2, one 4 is laid
// and four are unseen; Medio, he does not lead his side.
TEST_F(EscalaresOpcion, HechosYColumnaUnoDeLaFila) {
  Prepara({1,
           {Mano{{4, 4}, {3, 1}, {0, 4}, {6, 0}, {2, 2}, {2, 5}, {0, 2}},
            Mano{{6, 6}, {5, 1}, {0, 5}, {6, 1}, {0, 3}, {4, 6}, {1, 0}},
            Mano{{5, 3}, {5, 6}, {3, 2}, {4, 1}, {3, 3}, {1, 2}, {5, 4}},
            Mano{{6, 2}, {1, 1}, {0, 0}, {4, 3}, {5, 5}, {3, 6}, {4, 2}}},
           {{3, 1}, {1, 0}, {3, 5}, {5, 5}, {5, 2}, {0, 5}, {2, 3}, {3, 6}, {6, 0}, {0, 3}, {5, 4}}});
  EXPECT_EQ(juego.cfg.CaracterJugador[4], 2);
  EXPECT_EQ(juego.con.ManoPareja, 2);
  const auto& fila = Valoracion(3, 4);
  EXPECT_EQ(fila[201], Cierto);
  EXPECT_EQ(fila[203], Cierto);
  EXPECT_EQ(fila[235], Falso);
  EXPECT_EQ(fila[1], (2 - 4) * 2);
}

}  // namespace
}  // namespace quirvano
