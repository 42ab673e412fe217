// The holder rules: who keeps the last mixed tile of the suit put up, and
// which leaders lack the suits an option puts up or covers, on a late hand
// dealt in full and played through the engine.

#include <gtest/gtest.h>

#include <vector>

#include "player/partida_tardia.h"

namespace quirvano {
namespace {

using prueba::Paso;

class ReglasPoseedor : public prueba::PartidaTardia {
 protected:
  std::vector<int16_t> Codigos(int fila) const { return PartidaTardia::Codigos(fila, 423, 428); }
};

// 5/4 leaves 4/0, the last mixed 4, with the opponents' leader (seat 1,
// one tile). The partner leads the side and lacks the 4 put up; 5/5 keeps
// the 5 up, which seat 1 lacks as he lacks the 2 at the other end.
TEST_F(ReglasPoseedor, FichaFirmeYFallosDeLosQueLideran) {
  struct Caso {
    int16_t nivel;
    int16_t firme123, dueno216, fallo125, lider212;
    std::vector<int16_t> codigos;
    int16_t ambos126, lider212Doble;
    std::vector<int16_t> codigosDoble;
  };
  const Caso casos[] = {
      {75, 0, 0, 0, 0, {}, 0, 0, {}},
      {76, -60, 1, -20, 2, {423, 425}, 120, 1, {426}},
      {90, -60, 1, -20, 2, {423, 425}, 120, 1, {426}},
      // The danger rule scores 4/0 going out: no firm-tile rule, and the
      // partner's void is not remarked on beside it.
      {91, 0, 0, -20, 2, {}, 120, 1, {426}},
  };
  Prepara(75);
  EXPECT_EQ(juego.con.ManoPareja, 2);
  EXPECT_EQ(juego.con.ManoContraria, 1);
  EXPECT_EQ(juego.con.ManoActual, 1);
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nivel);
    Piensa(k.nivel);
    const int i = Fila(5, 4);
    ASSERT_NE(i, 0);
    const auto& v = juego.con.ValoracionOpciones[i];
    EXPECT_EQ(v[123], k.firme123);
    EXPECT_EQ(v[216], k.dueno216);
    EXPECT_EQ(v[125], k.fallo125);
    EXPECT_EQ(v[126], 0);
    EXPECT_EQ(v[212], k.lider212);
    EXPECT_EQ(Codigos(i), k.codigos);
    const int d = Fila(5, 5);
    ASSERT_NE(d, 0);
    const auto& w = juego.con.ValoracionOpciones[d];
    EXPECT_EQ(w[126], k.ambos126);
    EXPECT_EQ(w[212], k.lider212Doble);
    for (int c : {123, 125, 216}) EXPECT_EQ(w[c], 0) << c;
    EXPECT_EQ(Codigos(d), k.codigosDoble);
  }
}

// Seat 4 holds 5/2 with 5 and 2 at the ends: 5/2 on the 5 leaves 2 at both
// ends, a suit the opponents' leader, seat 1 and next, lacks; and it covers
// the 5 his own leading partner lacks.
TEST_F(ReglasPoseedor, ElLiderContrarioFallaAmbosExtremos) {
  JuegaHastaCincoYDos();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  for (int16_t nivel : {75, 76}) {
    SCOPED_TRACE(nivel);
    Piensa(nivel);
    ASSERT_EQ(juego.con.ManoContraria, 1);
    const int i = Fila(5, 2);
    ASSERT_NE(i, 0);
    const auto& v = juego.con.ValoracionOpciones[i];
    const bool dispara = nivel > 75;
    EXPECT_EQ(v[126], dispara ? 120 : 0);
    EXPECT_EQ(v[128], dispara ? 60 : 0);
    EXPECT_EQ(v[212], dispara ? 1 : 0);
    EXPECT_EQ(Codigos(i), dispara ? std::vector<int16_t>{426} : std::vector<int16_t>{});
  }
}

// Without partners the seat opposite is one more rival: no rule looks at
// a leading partner, and the opponents' leader is the rival with fewest
// tiles, the next seat here.
TEST_F(ReglasPoseedor, EnIndividualSoloCuentaElRivalConMenosFichas) {
  juego.cfg.ModoJuego = 2;
  Prepara(100);
  EXPECT_EQ(juego.con.OrdenRivales[1], 1);
  const auto& m = juego.con.ValoracionOpciones[Fila(5, 4)];
  EXPECT_EQ(m[125], 0);
  EXPECT_EQ(m[212], 0);
  const auto& d = juego.con.ValoracionOpciones[Fila(5, 5)];
  EXPECT_EQ(d[126], 120);
  EXPECT_EQ(d[212], 1);
}

}  // namespace
}  // namespace quirvano
