// The score terms every option gets from move 2 on, the level factor, and
// column 10 as the third move rewrites it.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "player/eleccion.h"
#include "player/mano_jugada.h"
#include "player/terminos_comunes.h"

namespace quirvano {
namespace {

// Each position dealt in full and played through the engine to the turn of
// the seat scored.
using TerminosComunes = prueba::ManoJugada;

TEST(NivelDeJuego, ProductoExactoConMitadesAlPar) {
  struct Caso {
    int nivel, x, esperado;
  };
  const Caso casos[] = {{10, 110, 60}, {40, 45, 32}, {100, 7, 7}, {0, 5, 2},
                        {0, 7, 4},     {0, -5, -2},  {0, -7, -4}, {50, -3, -2}};
  for (const auto& c : casos) EXPECT_EQ(AplicaNivel(c.nivel, c.x), c.esperado) << c.nivel << " " << c.x;
}

// Seat 4 lays a double: worth more once two of its suit are on the table,
// most when five are and it is his last of the suit.
TEST_F(TerminosComunes, ValorDeJugarUnDobleAhora) {
  using prueba::Paso;
  // 0/0 with 1/0 alone on the table, his only 0.
  const Posicion uno{3,
                     {Mano{{3, 6}, {0, 2}, {4, 0}, {2, 5}, {3, 5}, {0, 5}, {0, 3}},
                      Mano{{1, 5}, {5, 5}, {4, 5}, {1, 2}, {4, 4}, {0, 6}, {6, 1}},
                      Mano{{0, 1}, {4, 6}, {3, 2}, {1, 1}, {6, 2}, {4, 3}, {1, 3}},
                      Mano{{6, 5}, {3, 3}, {2, 2}, {0, 0}, {6, 6}, {4, 1}, {4, 2}}},
                     {{1, 3}, {3, 3}, {3, 5}, {5, 5}, {1, 0}}};
  // 1/1 with two 1s laid, his only 1.
  const Posicion dosSolo{4,
                         {Mano{{4, 1}, {2, 2}, {3, 3}, {3, 2}, {2, 4}, {0, 6}, {0, 5}},
                          Mano{{0, 1}, {2, 6}, {3, 5}, {1, 3}, {2, 0}, {1, 2}, {0, 4}},
                          Mano{{3, 6}, {5, 1}, {5, 6}, {0, 0}, {6, 1}, {3, 4}, {6, 4}},
                          Mano{{4, 5}, {3, 0}, {4, 4}, {2, 5}, {1, 1}, {6, 6}, {5, 5}}},
                         {{4, 5}, {4, 2}, {2, 1}, {5, 1}}};
  // 5/5 with two 5s laid, beside 5/2 and 0/5.
  const Posicion dos{3,
                     {Mano{{5, 1}, {4, 3}, {4, 0}, {4, 2}, {6, 2}, {0, 0}, {3, 1}},
                      Mano{{5, 6}, {3, 5}, {2, 2}, {0, 2}, {6, 0}, {0, 1}, {4, 5}},
                      Mano{{1, 4}, {6, 3}, {2, 3}, {6, 1}, {6, 4}, {4, 4}, {6, 6}},
                      Mano{{3, 0}, {5, 2}, {3, 3}, {0, 5}, {1, 2}, {1, 1}, {5, 5}}},
                     {{2, 3}, {3, 0}, {2, 4}, {0, 2}, {4, 6}, {2, 1}, {1, 5}, {6, 5}, Paso}};
  // 3/3 with five 3s laid, his only 3.
  const Posicion cincoSolo{1,
                           {Mano{{3, 4}, {5, 2}, {6, 5}, {2, 1}, {2, 0}, {5, 5}, {3, 2}},
                            Mano{{5, 4}, {4, 1}, {4, 4}, {4, 2}, {1, 1}, {3, 5}, {0, 4}},
                            Mano{{1, 3}, {3, 6}, {0, 0}, {6, 2}, {5, 1}, {0, 1}, {0, 3}},
                            Mano{{0, 6}, {6, 4}, {1, 6}, {6, 6}, {3, 3}, {2, 2}, {5, 0}}},
                           {{3, 2}, {2, 4}, {3, 0}, {0, 5}, {4, 3}, {3, 5}, {5, 1}, {1, 6}, {5, 6}, Paso, {6, 3, 2}}};
  // 4/4 with five 4s laid, beside 3/4.
  const Posicion cinco{4,
                       {Mano{{6, 0}, {3, 3}, {1, 0}, {1, 1}, {5, 5}, {0, 4}, {4, 5}},
                        Mano{{2, 3}, {6, 6}, {6, 3}, {4, 2}, {2, 0}, {5, 1}, {1, 6}},
                        Mano{{1, 2}, {6, 4}, {1, 4}, {3, 1}, {0, 5}, {0, 3}, {5, 6}},
                        Mano{{5, 3}, {2, 2}, {0, 0}, {4, 4}, {6, 2}, {2, 5}, {3, 4}}},
                       {{0, 0}, {0, 4, 2}, {0, 2}, {4, 1}, {2, 2}, {1, 0}, {2, 4}, {0, 3}, {3, 5}, {5, 4}, Paso, {4, 6}}};
  struct Caso {
    const Posicion* posicion;
    int16_t doble, enMesa, nivel, caracter;
    bool soloElDoble;  // the double is the seat's only tile of its suit
    int16_t esperado;
  };
  const Caso casos[] = {
      {&uno, 0, 1, 30, 3, true, 4},        {&uno, 0, 1, 30, 1, true, 9},
      {&uno, 0, 1, 60, 2, true, 9},
      {&dos, 5, 2, 60, 3, false, 18},      {&dos, 5, 2, 60, 1, false, 23},
      {&cincoSolo, 3, 5, 45, 3, true, 56}, {&cincoSolo, 3, 5, 45, 1, true, 61},
      {&cincoSolo, 3, 5, 60, 3, true, 70}, {&cincoSolo, 3, 5, 60, 2, true, 75},
      {&cinco, 4, 5, 60, 2, false, 23},    {&dosSolo, 1, 2, 50, 2, true, 9},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.nivel << " " << k.caracter << " " << k.doble << "/" << k.doble);
    JuegaHasta(*k.posicion);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
    juego.cfg.CaracterJugador[4] = k.caracter;
    Piensa(k.nivel);
    ASSERT_EQ(juego.con.PaloEnMesa[k.doble], k.enMesa);
    ASSERT_EQ(juego.con.FichasDePalo[4][k.doble] == 1, k.soloElDoble);
    const int i = Fila(k.doble, k.doble);
    ASSERT_NE(i, 0);
    const auto& fila = juego.con.ValoracionOpciones[i];
    EXPECT_EQ(fila[7], k.esperado);
    // A double never scores the mixed-only terms.
    EXPECT_EQ(fila[2], 0);
    EXPECT_EQ(fila[4], 0);
  }
}

// The option is the seat's only tile of both its suits: columns 4 and 5 by
// the character and by whether he leads his side.
TEST_F(TerminosComunes, UnicaFichaDeUnPaloPorCaracterYMando) {
  // Seat 4 leads; 0/5 covers his only 0 and puts up his only 5.
  const Posicion lidera{4,
                        {Mano{{5, 3}, {3, 4}, {2, 3}, {0, 1}, {4, 6}, {0, 0}, {4, 4}},
                         Mano{{4, 0}, {3, 1}, {5, 4}, {5, 5}, {6, 3}, {2, 1}, {6, 5}},
                         Mano{{3, 3}, {2, 6}, {1, 5}, {5, 2}, {4, 2}, {1, 4}, {2, 0}},
                         Mano{{6, 6}, {1, 1}, {2, 2}, {6, 0}, {0, 3}, {0, 5}, {1, 6}}},
                        {{6, 0}, {0, 1}, {6, 3}, {1, 4}, {3, 0}, {4, 6}, {6, 5}, {5, 2}}};
  // His partner, with fewer tiles, leads; 1/2 covers his only 1 and puts up
  // his only 2.
  const Posicion sigue{2,
                       {Mano{{1, 1}, {2, 5}, {2, 4}, {1, 3}, {2, 2}, {6, 5}, {0, 0}},
                        Mano{{0, 3}, {1, 5}, {6, 6}, {6, 1}, {1, 0}, {0, 6}, {2, 6}},
                        Mano{{0, 2}, {3, 3}, {4, 5}, {6, 4}, {2, 3}, {4, 3}, {3, 6}},
                        Mano{{5, 0}, {5, 5}, {0, 4}, {2, 1}, {5, 3}, {4, 4}, {1, 4}}},
                       {{6, 1}, {6, 4}, {1, 4}, {4, 2}, {2, 6}, {4, 5}, {5, 0}, {0, 0}, {0, 1}, {6, 3}}};
  struct Caso {
    int16_t caracter;
    bool lidera;
    int16_t col4, col5;
  };
  const Caso casos[] = {{1, true, -37, -18}, {2, true, -34, -17}, {3, true, -31, -15},
                        {1, false, -17, -8}, {2, false, -14, -7}, {3, false, -11, -5}};
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.caracter << " " << k.lidera);
    JuegaHasta(k.lidera ? lidera : sigue);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
    juego.cfg.CaracterJugador[4] = k.caracter;
    Piensa(50);
    EXPECT_EQ(juego.con.ManoPareja, k.lidera ? 4 : 2);
    const int i = k.lidera ? Fila(0, 5) : Fila(1, 2);
    ASSERT_NE(i, 0);
    const auto& fila = juego.con.ValoracionOpciones[i];
    EXPECT_EQ(fila[4], k.col4);
    EXPECT_EQ(fila[5], k.col5);
    EXPECT_EQ(fila[10], 1);
  }
}

// Move 3: seat 1 opens 0/0, seat 2 lays 0/1, and seat 3 puts 6 up with 6/0
// holding n of the seven 6s, the rest of his hand without a 6.
TEST_F(TerminosComunes, LaTerceraJugadaPrefiereTresFichasDelPalo) {
  const prueba::Par seises[] = {{6, 0}, {6, 6}, {6, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 1}};
  const prueba::Par otras[] = {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {3, 2}, {4, 2}};
  const int16_t esperado[] = {0, 1, 2, 3, 2, 1, 0, -1};
  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    std::array<Mano, 4> manos;
    manos[0] = {{0, 0}};
    manos[1] = {{1, 0}};
    for (int k = 0; k < n; ++k) manos[2].push_back(seises[k]);
    for (int k = 0; k < 7 - n; ++k) manos[2].push_back(otras[k]);
    std::array<bool, 29> dada{};
    for (const auto& m : manos)
      for (const auto& [a, b] : m) dada[HallaNumeroFicha(a, b)] = true;
    int s = 0;
    for (int16_t f = 1; f <= 28; ++f) {
      if (dada[f]) continue;
      while (manos[s].size() == 7) ++s;
      manos[s].emplace_back(HallaPaloMayor(f), HallaPaloMenor(f));
    }
    JuegaHasta({1, manos, {{0, 0}, {0, 1}}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 3);
    Piensa(50);
    const int i = Fila(0, 6);
    ASSERT_NE(i, 0);
    const auto& fila = juego.con.ValoracionOpciones[i];
    EXPECT_EQ(fila[10], esperado[n]);
  }
}

}  // namespace
}  // namespace quirvano
