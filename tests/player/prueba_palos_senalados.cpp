// The suits each side has signalled, and the strength of the side on turn
// in each suit, on a late hand played from its records.

#include <gtest/gtest.h>

#include <vector>

#include "player/partida_tardia.h"

namespace quirvano {
namespace {

class PalosSenalados : public prueba::PartidaTardia {
 protected:
  std::vector<int16_t> Codigos(int fila) const { return PartidaTardia::Codigos(fila, 433, 442); }
};

TEST_F(PalosSenalados, FuerzaDelBandoConMitadesAlPar) {
  Prepara(100);
  const auto& f = juego.con.FuerzaPalo;
  // 5: 5-5 sure, the partner one of the two seats that may hold 5-0 and
  // 5-1, four 5s out: 1.5 x 100 / 4 = 37.5 goes to 38.
  EXPECT_EQ(f[5], 38);
  // 0: no sure tile, half the chances, three out: 16.67.
  EXPECT_EQ(f[0], 17);
  EXPECT_EQ(f[1], 25);
  // 2 and 3: the seat's own 3-2 and nobody else's.
  EXPECT_EQ(f[2], 50);
  EXPECT_EQ(f[3], 100);
  EXPECT_EQ(juego.con.PalosOrdenados[1], 3);
}

TEST_F(PalosSenalados, SenalesPropiasYEntradaDelRival) {
  Prepara(100);
  const auto& con = juego.con;
  const int mixta = Fila(3, 2), doble = Fila(5, 5);
  ASSERT_NE(mixta, 0);
  ASSERT_NE(doble, 0);
  for (int i : {mixta, doble}) {
    const auto& v = con.ValoracionOpciones[i];
    // Own side: 2 and 1, each put up twice; the opponents: 5 only.
    EXPECT_EQ(v[226], 2);
    EXPECT_EQ(v[227], 1);
    EXPECT_EQ(v[228], 5);
    EXPECT_EQ(v[229], 99);
    EXPECT_EQ(v[135], 0);
    // The partner holds no 2: no entry for him.
    EXPECT_EQ(v[140], 0);
    EXPECT_EQ(v[223], 0);
  }
  const auto& m = con.ValoracionOpciones[mixta];
  const auto& d = con.ValoracionOpciones[doble];
  // 3-2 puts up the own side's 2, and lets the next seat open 5 with 5-2.
  EXPECT_EQ(m[133], 12);
  EXPECT_EQ(m[142], -18);
  EXPECT_EQ(Codigos(mixta), std::vector<int16_t>{442});
  // A double scores no signal; 5-5 puts up 5 itself, so 5-2 opens nothing.
  EXPECT_EQ(d[133], 0);
  EXPECT_EQ(d[142], 0);
  EXPECT_EQ(Codigos(doble), std::vector<int16_t>{});
}

// With 5-0 in hand, 1-0 can only be with the partner or seat 3: 5-0 puts
// up 0 and lets the partner open the side's 1 before anybody covers 0.
TEST_F(PalosSenalados, EntradaDelCompaneroEnUnPaloPropio) {
  Prepara(100, {{1, 0}, {0, 0}}, {{5, 1}}, {{5, 5}, {3, 2}, {6, 6}, {5, 0}});
  const auto& con = juego.con;
  // 5-5 and 5-0 sure, half the chances at 5-1: 2.5 x 100 / 4 = 62.5 goes to 62.
  EXPECT_EQ(con.FuerzaPalo[5], 62);
  EXPECT_EQ(con.FuerzaPalo[1], 25);
  const int i = Fila(5, 0);
  ASSERT_NE(i, 0);
  const auto& v = con.ValoracionOpciones[i];
  // 2 is no entry (2-0 is laid); 1 gives a quarter of 25, rounded.
  EXPECT_EQ(v[140], 6);
  EXPECT_EQ(v[223], 1);
  EXPECT_EQ(v[224], 99);
  EXPECT_EQ(v[225], 0);
  // 5 is the opponents' suit, but he holds two of the four 5s out: no term.
  EXPECT_EQ(v[135], 0);
  // 5-2 cannot join 0 to open 5.
  EXPECT_EQ(v[142], 0);
  EXPECT_EQ(v[133], 0);
  EXPECT_EQ(Codigos(i), std::vector<int16_t>{440});
}

// Without partners each seat signals alone: of seat 4's preferred suits, 3
// was put up once only and is no opening suit; 2, the opening suit, counts.
// The next seat put up his 5 once and likes 2 not at all: no signal, so
// nothing for him to open; and no partner to let in.
TEST_F(PalosSenalados, EnIndividualCadaJugadorSenalaSolo) {
  juego.cfg.ModoJuego = 2;
  Prepara(100, {{1, 0}, {0, 0}}, {{5, 1}}, {{5, 5}, {3, 2}, {6, 6}, {5, 0}});
  const auto& con = juego.con;
  const int mixta = Fila(3, 2), cinco = Fila(5, 0);
  ASSERT_NE(mixta, 0);
  ASSERT_NE(cinco, 0);
  const auto& m = con.ValoracionOpciones[mixta];
  EXPECT_EQ(m[226], 99);
  EXPECT_EQ(m[227], 2);
  EXPECT_EQ(m[228], 99);
  EXPECT_EQ(m[229], 99);
  EXPECT_EQ(m[133], 12);
  EXPECT_EQ(m[142], 0);
  const auto& c = con.ValoracionOpciones[cinco];
  EXPECT_EQ(c[140], 0);
  EXPECT_EQ(c[223], 0);
}

}  // namespace
}  // namespace quirvano
