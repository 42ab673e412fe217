// The rules of the second, third and fourth moves, on options of real
// opening sequences.

#include <gtest/gtest.h>

#include <vector>

#include "player/eleccion.h"
#include "player/mano_jugada.h"

namespace quirvano {
namespace {

// Hands dealt in full and played through the engine up to the turn scored.
class JugadasInicialesReales : public prueba::ManoJugada {
 protected:
  // The remarks sent while the given option row was scored.
  std::vector<Comentario> Remarcas(int fila) const {
    std::vector<Comentario> r;
    int actual = 0;
    for (const auto& k : juego.analisis.Comentarios) {
      if (k.Codigo == 300) ++actual;
      if (actual == fila) r.push_back(k);
    }
    return r;
  }
};

TEST_F(JugadasInicialesReales, SegundaJugadaConPaloLargoYUnSoloDoble) {
  Reparte(1, {{6, 5}, {2, 1}, {3, 2}, {4, 1}, {4, 2}, {4, 3}, {5, 1}},
          {{5, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {6, 4}, {3, 1}},
          {{6, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 2}, {5, 3}},
          {{4, 4}, {5, 4}, {5, 5}, {6, 1}, {6, 2}, {6, 3}, {6, 6}});
  Juega(6, 5);  // ends 5 and 6
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 2);
  juego.cfg.CaracterJugador[2] = 2;
  Piensa(50);
  const int i = Fila(5, 0);
  ASSERT_NE(i, 0);
  const auto& v = juego.con.ValoracionOpciones[i];
  EXPECT_EQ(v[15], 5);   // five 0s
  EXPECT_EQ(v[16], 0);
  EXPECT_EQ(v[17], 5);
  EXPECT_EQ(v[18], 2);   // 0/0 is his only double: the character, Medio
  EXPECT_EQ(v[19], -2);  // the next seat may hold 6/0 and square the ends to 6
  EXPECT_EQ(v[22], 0);
  EXPECT_EQ(v[23], 2);
  EXPECT_EQ(v[24], 0);
  EXPECT_EQ(v[25], 2);
  EXPECT_EQ(v[27], -1);
  std::vector<int16_t> codigos;
  for (const auto& k : Remarcas(i)) codigos.push_back(k.Codigo);
  EXPECT_EQ(codigos, (std::vector<int16_t>{300, 301, 315, 318, 319, 323}));
  // Code 323 carries both low-suit columns.
  EXPECT_EQ(Remarcas(i).back().A, 2);
  EXPECT_EQ(Remarcas(i).back().B, 2);
}

TEST_F(JugadasInicialesReales, CuartaJugadaYLasFichasDeSalidaDelQueSale) {
  // Seat 1 opens 5/3; seat 4 plays at move 4. An option that puts up an
  // opening pip scores -5 and nothing for the opener's way back; one that
  // does not is told whether the opener may play his pips again.
  Reparte(1, {{5, 3}, {0, 0}, {1, 0}, {2, 2}, {4, 0}, {5, 0}, {6, 0}},
          {{3, 2}, {2, 1}, {3, 1}, {3, 3}, {4, 2}, {4, 3}, {5, 1}},
          {{2, 0}, {5, 2}, {5, 4}, {5, 5}, {6, 2}, {6, 3}, {6, 4}},
          {{0, 3}, {6, 5}, {1, 1}, {4, 4}, {6, 6}, {4, 1}, {6, 1}});
  Juega(5, 3);  // ends 3 and 5
  Juega(3, 2);  // 2 and 5
  Juega(2, 0);  // 0 and 5
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Piensa(50);
  const auto& con = juego.con;
  const int sube = Fila(0, 3);
  const int otra = Fila(5, 6);
  ASSERT_NE(sube, 0);
  ASSERT_NE(otra, 0);
  EXPECT_EQ(con.ValoracionOpciones[sube][82], -5);
  EXPECT_EQ(con.ValoracionOpciones[sube][97], 0);
  // 5/6 covers the opener's end: w = 4; the opener may come back with a 3.
  EXPECT_EQ(con.ValoracionOpciones[otra][85], 4);
  EXPECT_EQ(con.ValoracionOpciones[otra][97], -2);
  EXPECT_EQ(Codigos(otra, 356, 357), std::vector<int16_t>{356});
  EXPECT_EQ(Codigos(sube, 356, 357), std::vector<int16_t>{});
}

// Move 3: the opener's partner covers the suit the second player put up.
// Only an option that squares the ends to the opener's suit is told that
// the opener may double it; 2/4 leaves 4 against 6.
TEST_F(JugadasInicialesReales, TerceraJugadaSoloIgualarAvisaDelDoble) {
  Reparte(1, {{6, 5}, {1, 1}, {3, 3}, {0, 0}, {5, 5}, {6, 6}, {4, 4}},
          {{5, 2}, {2, 1}, {3, 2}, {5, 0}, {5, 1}, {5, 3}, {5, 4}},
          {{2, 2}, {4, 2}, {4, 1}, {4, 0}, {6, 3}, {3, 1}, {6, 0}},
          {{1, 0}, {2, 0}, {3, 0}, {4, 3}, {6, 1}, {6, 2}, {6, 4}});
  Juega(6, 5);
  Juega(5, 2);
  ASSERT_EQ(juego.partida.JugadorTurno, 3);
  Piensa(100);
  ASSERT_EQ(juego.con.CompaneroSiguiente, 2);
  const int cuatro = Fila(2, 4);
  ASSERT_NE(cuatro, 0);
  const auto& v = juego.con.ValoracionOpciones[cuatro];
  EXPECT_EQ(v[45], 3);  // a mixed tile on the second player's end
  EXPECT_EQ(v[46], 0);
  EXPECT_EQ(v[47], 0);
  EXPECT_EQ(Codigos(cuatro, 346, 346), std::vector<int16_t>{});
  // The seat still weighs the opener's 4/4 elsewhere: the table says he may hold it.
  EXPECT_GE(Atribucion(1, 4, 4), 2);
}

// Move 3 again, with 2/6 in hand: it squares the ends to 6, and the opener
// may hold 6/6.
TEST_F(JugadasInicialesReales, TerceraJugadaQueIgualaAvisaDelDoble) {
  Reparte(1, {{6, 5}, {1, 1}, {3, 3}, {0, 0}, {5, 5}, {6, 6}, {4, 4}},
          {{5, 2}, {2, 1}, {3, 2}, {5, 0}, {5, 1}, {5, 3}, {5, 4}},
          {{2, 2}, {4, 2}, {4, 1}, {4, 0}, {6, 2}, {3, 1}, {6, 0}},
          {{1, 0}, {2, 0}, {3, 0}, {4, 3}, {6, 1}, {6, 3}, {6, 4}});
  Juega(6, 5);
  Juega(5, 2);
  Piensa(100);
  const int seis = Fila(2, 6);
  ASSERT_NE(seis, 0);
  const auto& v = juego.con.ValoracionOpciones[seis];
  EXPECT_EQ(v[46], 8);
  EXPECT_EQ(v[47], 5);
  EXPECT_EQ(Codigos(seis, 346, 346), std::vector<int16_t>{346});
}

// Move 4: seat 3 covered the opener's 5 instead of the 2 his predecessor
// put up, so a mixed tile on the partner's 2 is charged for it whether or
// not it squares the ends.
TEST_F(JugadasInicialesReales, CuartaJugadaElRehuseCuentaSinIgualar) {
  Reparte(1, {{5, 3}, {1, 1}, {3, 3}, {0, 0}, {5, 5}, {6, 6}, {4, 4}},
          {{3, 2}, {2, 1}, {6, 1}, {4, 1}, {5, 1}, {3, 1}, {5, 4}},
          {{5, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}, {2, 2}},
          {{6, 2}, {4, 2}, {5, 2}, {6, 3}, {4, 3}, {6, 4}, {6, 5}});
  Juega(5, 3);
  Juega(3, 2);
  Juega(5, 0);
  ASSERT_EQ(juego.partida.JugadorTurno, 4);
  Piensa(100);
  const int seis = Fila(2, 6);
  ASSERT_NE(seis, 0);
  const auto& v = juego.con.ValoracionOpciones[seis];
  EXPECT_EQ(v[85], -4);  // the partner's end
  EXPECT_EQ(v[94], 0);   // 6 against 0: no squaring
  EXPECT_EQ(v[95], -6);
  EXPECT_EQ(Codigos(seis, 388, 392), std::vector<int16_t>{392});
}

}  // namespace
}  // namespace quirvano
