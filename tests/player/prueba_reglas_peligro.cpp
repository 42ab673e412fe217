// The danger rules of strong players, on late hands dealt in full and
// played through the engine, where a seat is down to a tile that the
// records give away.

#include <gtest/gtest.h>

#include <vector>

#include "player/partida_tardia.h"

namespace quirvano {
namespace {

using prueba::Paso;

class ReglasPeligro : public prueba::PartidaTardia {
 protected:
  std::vector<int16_t> Codigos(int fila) const { return PartidaTardia::Codigos(fila, 413, 421); }
};

TEST_F(ReglasPeligro, LaUltimaFichaDelSiguienteSeDeduceDeSusPases) {
  Prepara(91);
  EXPECT_EQ(juego.partida.NumJugada, 31);
  EXPECT_EQ(juego.con.JugadorSiguiente, 1);
  EXPECT_EQ(juego.con.UltimaFicha[1], HallaNumeroFicha(4, 0));
  EXPECT_EQ(juego.con.UltimaFicha[2], HallaNumeroFicha(5, 0));
}

// 5/4 puts up 4, and the next seat goes out with 4/0; it also covers the 5
// the partner needs for 5/0, which the double keeps up for him.
TEST_F(ReglasPeligro, ElSiguienteSaleConElPaloPuestoYElCompaneroConElTapado) {
  struct Caso {
    int16_t nivel;
    int16_t sale113, jugador218;
    int16_t mixta118, doble118, jugador217;
  };
  const Caso casos[] = {{90, 0, 0, 0, 0, 0}, {91, -500, 1, -600, 600, 2}, {100, -500, 1, -600, 600, 2}};
  Prepara(90);
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nivel);
    Piensa(k.nivel);
    const int mixta = Fila(5, 4), doble = Fila(5, 5);
    ASSERT_NE(mixta, 0);
    ASSERT_NE(doble, 0);
    const auto& m = juego.con.ValoracionOpciones[mixta];
    const auto& d = juego.con.ValoracionOpciones[doble];
    EXPECT_EQ(m[113], k.sale113);
    EXPECT_EQ(m[218], k.jugador218);
    // 4/0 is not the closing tile 4/2, the ends differ and his last tile is
    // known: no kind to report.
    EXPECT_EQ(m[219], 0);
    EXPECT_EQ(m[118], k.mixta118);
    EXPECT_EQ(d[118], k.doble118);
    EXPECT_EQ(m[217], k.jugador217);
    EXPECT_EQ(d[217], k.jugador217);
    // A double never reaches the suit-put-up rule.
    EXPECT_EQ(d[113], 0);
    EXPECT_EQ(d[218], 0);
    const bool dispara = k.nivel > 90;
    EXPECT_EQ(Codigos(mixta), dispara ? (std::vector<int16_t>{413, 418}) : std::vector<int16_t>{});
    EXPECT_EQ(Codigos(doble), dispara ? std::vector<int16_t>{418} : std::vector<int16_t>{});
  }
}

// Without partners the seat opposite is one more rival: covering the 5 he
// needs earns what keeping it up loses.
TEST_F(ReglasPeligro, EnIndividualElDeEnfrenteEsUnRival) {
  juego.cfg.ModoJuego = 2;
  Prepara(91);
  const auto& m = juego.con.ValoracionOpciones[Fila(5, 4)];
  const auto& d = juego.con.ValoracionOpciones[Fila(5, 5)];
  EXPECT_EQ(m[113], -500);
  EXPECT_EQ(m[118], 500);
  EXPECT_EQ(d[118], -500);
  EXPECT_EQ(m[217], 2);
}

// Seat 1 holds 5/0 and 5/5 on ends 4 and 5; the next seat, 2, is down to
// 5/4. Covering his 5 with 5/0 takes his way out; the double leaves it up.
TEST_F(ReglasPeligro, TaparElPaloDeLaUltimaFichaDelSiguiente) {
  Reparte(3,
          {{0, 0}, {6, 6}, {5, 0}, {6, 1}, {5, 5}, {2, 0}, {6, 5}},
          {{5, 4}, {3, 2}, {4, 4}, {6, 4}, {6, 0}, {4, 0}, {4, 1}},
          {{4, 2}, {5, 2}, {2, 2}, {2, 1}, {5, 1}, {3, 3}, {4, 3}},
          {{5, 3}, {1, 1}, {1, 0}, {6, 3}, {3, 0}, {6, 2}, {3, 1}});
  Juega({{2, 2}, {2, 6, 2}, {6, 5}, {2, 3}, {5, 2}, {3, 1}, {1, 6}, {6, 4}, {4, 2}, Paso, {2, 0, 2}, {0, 4}, {4, 3},
         {3, 0}, {0, 0}, {0, 6}, {2, 1}, {1, 1}, {6, 6}, {1, 4}, Paso, {6, 3}, Paso, {4, 4}, {3, 3}, {3, 5}});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 1);
  Piensa(91);
  ASSERT_EQ(juego.con.UltimaFicha[2], HallaNumeroFicha(5, 4));
  const int mixta = Fila(5, 0), doble = Fila(5, 5);
  ASSERT_NE(mixta, 0);
  ASSERT_NE(doble, 0);
  const auto& m = juego.con.ValoracionOpciones[mixta];
  EXPECT_EQ(m[118], 600);
  EXPECT_EQ(m[217], 2);
  EXPECT_EQ(Codigos(mixta), std::vector<int16_t>{418});
  EXPECT_EQ(juego.con.ValoracionOpciones[doble][118], -600);
}

// Seat 1 holds 4/2 and 6/4 on ends 6 and 3; the next seat, 2, is down to
// 4/3. 6/4 puts up 4 with 3 at the other end: 4/3 is the closing tile, and
// the next seat goes out with it (kind 2).
TEST_F(ReglasPeligro, ElSiguienteSaleConLaFichaDeCierre) {
  Reparte(1,
          {{4, 2}, {5, 0}, {5, 2}, {6, 1}, {5, 5}, {6, 4}, {5, 1}},
          {{5, 4}, {4, 3}, {3, 3}, {3, 1}, {3, 2}, {6, 2}, {5, 3}},
          {{2, 1}, {6, 0}, {1, 1}, {6, 5}, {6, 6}, {2, 2}, {4, 1}},
          {{0, 0}, {4, 0}, {3, 0}, {4, 4}, {2, 0}, {6, 3}, {1, 0}});
  Juega({{5, 5}, {5, 3, 2}, {5, 6}, {6, 3}, Paso, {3, 3, 2}, Paso, {3, 0, 2}, {0, 5}, {5, 4}, {4, 1}, {1, 0}, Paso,
         {3, 2}, {2, 1}, {0, 0}, {1, 5}, Paso, {0, 6}, Paso, {6, 1}, {1, 3}, Paso, Paso, {5, 2}, {2, 6}, {6, 6}, Paso});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 1);
  Piensa(91);
  ASSERT_EQ(juego.con.UltimaFicha[2], HallaNumeroFicha(4, 3));
  const int fila = Fila(6, 4);
  ASSERT_NE(fila, 0);
  const auto& v = juego.con.ValoracionOpciones[fila];
  EXPECT_EQ(v[113], -500);
  EXPECT_EQ(v[218], 2);
  EXPECT_EQ(v[219], 2);
  EXPECT_EQ(Codigos(fila), std::vector<int16_t>{413});
  Piensa(90);
  EXPECT_EQ(juego.con.ValoracionOpciones[fila][113], 0);
  EXPECT_EQ(juego.con.ValoracionOpciones[fila][219], 0);
}

}  // namespace
}  // namespace quirvano
