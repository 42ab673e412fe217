// The holder rules: who keeps the last mixed tile of the suit put up, and
// which leaders lack the suits an option puts up or covers.

#include <gtest/gtest.h>

#include <vector>

#include "player/partida_tardia.h"

namespace quirvano {
namespace {

class ReglasPoseedor : public prueba::PartidaTardia {
 protected:
  std::vector<int16_t> Codigos(int fila) const { return PartidaTardia::Codigos(fila, 423, 428); }
};

// 3-2 leaves 5-2, the last mixed 2, with the opponents' leader (seat 1,
// one tile). The partner leads the side and lacks both 2 and 3; seat 1
// lacks 3 too, but 3-2 lets go of the last mixed 3.
TEST_F(ReglasPoseedor, FichaFirmeYFallosDelCompaneroQueLidera) {
  struct Caso {
    int16_t nivel;
    int16_t firme123, dueno216, fallo125, lider212, tapado128;
    std::vector<int16_t> codigos;
  };
  const Caso casos[] = {
      {75, 0, 0, 0, 0, 0, {}},
      {76, -60, 1, -20, 2, 60, {423, 425}},
      {90, -60, 1, -20, 2, 60, {423, 425}},
      // The danger rule scores 5-2 going out: no firm-tile rule, and the
      // partner's void is not remarked on beside it.
      {91, 0, 0, -20, 2, 60, {}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nivel);
    SetUp();
    Prepara(k.nivel);
    EXPECT_EQ(juego.con.ManoPareja, 2);
    EXPECT_EQ(juego.con.ManoContraria, 1);
    EXPECT_EQ(juego.con.ManoActual, 1);
    const int i = Fila(3, 2);
    ASSERT_NE(i, 0);
    const auto& v = juego.con.ValoracionOpciones[i];
    EXPECT_EQ(v[123], k.firme123);
    EXPECT_EQ(v[216], k.dueno216);
    EXPECT_EQ(v[125], k.fallo125);
    EXPECT_EQ(v[126], 0);
    EXPECT_EQ(v[212], k.lider212);
    EXPECT_EQ(v[128], k.tapado128);
    EXPECT_EQ(Codigos(i), k.codigos);
    // 5-5 puts up 5, which the partner may still hold.
    const int d = Fila(5, 5);
    ASSERT_NE(d, 0);
    for (int c : {123, 125, 126, 128, 212, 216}) EXPECT_EQ(juego.con.ValoracionOpciones[d][c], 0) << c;
  }
}

// 5-0 puts up 0, which the opponents' leader (the next seat) lacks, like
// the 3 at the other end; the last mixed 0 left, 1-0, may be with either
// seat of the partnership that holds it.
TEST_F(ReglasPoseedor, ElLiderContrarioFallaAmbosExtremos) {
  for (int16_t nivel : {75, 76}) {
    SCOPED_TRACE(nivel);
    SetUp();
    Prepara(nivel, {{1, 0}, {0, 0}}, {{5, 1}}, {{5, 5}, {3, 2}, {6, 6}, {5, 0}});
    const int i = Fila(5, 0);
    ASSERT_NE(i, 0);
    const auto& v = juego.con.ValoracionOpciones[i];
    const bool dispara = nivel > 75;
    EXPECT_EQ(v[126], dispara ? 120 : 0);
    EXPECT_EQ(v[125], 0);
    EXPECT_EQ(v[212], dispara ? 1 : 0);
    // No sure holder of 1-0: no score, but two possible holders to name.
    EXPECT_EQ(v[123], 0);
    EXPECT_EQ(v[216], 0);
    // The next seat does not lack 5, the suit 5-0 covers.
    EXPECT_EQ(v[128], 0);
    EXPECT_EQ(Codigos(i), dispara ? (std::vector<int16_t>{423, 426}) : std::vector<int16_t>{});
  }
}

// Without partners the seat opposite is one more rival: no rule looks at
// a leading partner, and the opponents' leader is the rival with fewest
// tiles, the next seat here.
TEST_F(ReglasPoseedor, EnIndividualSoloCuentaElRivalConMenosFichas) {
  juego.cfg.ModoJuego = 2;
  Prepara(100, {{1, 0}, {0, 0}}, {{5, 1}}, {{5, 5}, {3, 2}, {6, 6}, {5, 0}});
  EXPECT_EQ(juego.con.OrdenRivales[1], 1);
  const int mixta = Fila(3, 2), cinco = Fila(5, 0);
  ASSERT_NE(mixta, 0);
  ASSERT_NE(cinco, 0);
  const auto& m = juego.con.ValoracionOpciones[mixta];
  EXPECT_EQ(m[125], 0);
  EXPECT_EQ(m[128], 0);
  EXPECT_EQ(m[212], 0);
  const auto& c = juego.con.ValoracionOpciones[cinco];
  EXPECT_EQ(c[126], 120);
  EXPECT_EQ(c[212], 1);
}

}  // namespace
}  // namespace quirvano
