// Doubles and suit counts on hands dealt in full and played through the
// engine to the turn scored.

#include <gtest/gtest.h>

#include <vector>

#include "player/mano_jugada.h"

namespace quirvano {
namespace {

using prueba::Paso;

// Seat 2 on turn with 3/1, 4/0 and 2/1 on ends 4 and 6: 4/0 is his only
// option. His partner, seat 4, holds two tiles and leads the side.
class CuentasDePalo : public prueba::ManoJugada {
 protected:
  void Prepara() {
    Reparte(2,
            {{2, 2}, {5, 4}, {5, 2}, {6, 4}, {5, 0}, {6, 3}, {5, 5}},
            {{5, 1}, {3, 1}, {4, 3}, {4, 0}, {2, 1}, {4, 1}, {6, 2}},
            {{1, 1}, {3, 2}, {4, 4}, {2, 0}, {6, 5}, {0, 0}, {6, 0}},
            {{5, 3}, {1, 0}, {3, 3}, {6, 6}, {6, 1}, {3, 0}, {4, 2}});
    Juega({{1, 4}, {4, 4}, {1, 0}, {4, 5}, {5, 1}, {0, 0}, {0, 3}, {3, 6}, {6, 2}, {2, 0}, {1, 6}, {0, 5}, Paso,
           {5, 6}, {6, 6}, {6, 4}, {4, 3}, {3, 2}, {2, 4}, Paso});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 2);
  }
};

// 4/0 lets go of the last mixed 4 out; seat 2 does not lead his side, so
// it costs 40, and only above level 50.
TEST_F(CuentasDePalo, SoltarLaUltimaMixtaDelPaloTapado) {
  struct Caso {
    int16_t nivel, esperado;
  };
  Prepara();
  for (const auto& k : {Caso{50, 0}, Caso{51, -40}, Caso{100, -40}}) {
    SCOPED_TRACE(k.nivel);
    Piensa(k.nivel);
    EXPECT_EQ(juego.con.ManoPareja, 4);
    const int i = Fila(4, 0);
    ASSERT_NE(i, 0);
    const auto& v = juego.con.ValoracionOpciones[i];
    EXPECT_EQ(v[175], k.esperado);
    EXPECT_EQ(v[150], 0);
    EXPECT_EQ(v[151], 0);
  }
}

// Without partners the seat on turn always leads his side: the full cost.
TEST_F(CuentasDePalo, EnIndividualSoltarLaUltimaMixtaCuestaMas) {
  juego.cfg.ModoJuego = 2;
  Prepara();
  Piensa(51);
  EXPECT_EQ(juego.con.ValoracionOpciones[Fila(4, 0)][175], -150);
}

// An early hand: five 3s laid by move 8, ends 5 and 3, and seat 4 on turn
// with 3/3, alone or beside 6/3. His partner holds fewer tiles and leads
// the side.
class DobleDePaloCasiAcabado : public prueba::ManoJugada {
 protected:
  void ReparteCinco(bool conTresSeis) {
    Reparte(1, {{3, 2}, {2, 4}, {0, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}},
            {{3, 1}, {4, 3}, {2, 1}, {4, 1}, {5, 1}, {5, 2}, {6, 2}},
            conTresSeis ? Mano{{1, 0}, {3, 5}, {5, 4}, {6, 4}, {5, 5}, {6, 5}, {6, 1}}
                        : Mano{{1, 0}, {3, 5}, {5, 4}, {6, 4}, {5, 5}, {6, 5}, {6, 3}},
            conTresSeis ? Mano{{0, 3}, {3, 3}, {6, 3}, {6, 6}, {1, 1}, {2, 2}, {4, 4}}
                        : Mano{{0, 3}, {3, 3}, {6, 1}, {6, 6}, {1, 1}, {2, 2}, {4, 4}});
    Juega({{3, 2}, {3, 1}, {1, 0}, {0, 3}, {2, 4}, {4, 3}, {3, 5}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
  }

  // Four 3s laid and seat 3, who lacks them, passes on ends 3 and 3; seat
  // 4 holds 3/3 and 3/6, and 3/5 too unless seat 1 has it.
  void ReparteCuatro(bool conTresCinco) {
    Reparte(1,
            conTresCinco ? Mano{{3, 2}, {2, 4}, {0, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}}
                         : Mano{{3, 2}, {2, 4}, {0, 0}, {2, 0}, {4, 0}, {5, 0}, {3, 5}},
            {{3, 1}, {4, 3}, {2, 1}, {4, 1}, {5, 1}, {6, 1}, {5, 2}},
            {{1, 0}, {6, 2}, {4, 4}, {5, 4}, {6, 4}, {5, 5}, {6, 5}},
            conTresCinco ? Mano{{0, 3}, {3, 3}, {3, 5}, {3, 6}, {6, 6}, {1, 1}, {2, 2}}
                         : Mano{{0, 3}, {3, 3}, {6, 0}, {3, 6}, {6, 6}, {1, 1}, {2, 2}});
    Juega({{3, 2}, {3, 1}, {1, 0}, {0, 3}, {2, 4}, {4, 3}, Paso});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
  }

  // Seat 4 thinks with the level and character given.
  void Piensa(int16_t nivel, int16_t caracter) {
    juego.cfg.CaracterJugador[4] = caracter;
    ManoJugada::Piensa(nivel);
  }
};

TEST_F(DobleDePaloCasiAcabado, ElDobleEsLaUnicaFichaDeSuPalo) {
  struct Caso {
    int16_t nivel, caracter, esperado;
  };
  // Nine tenths of 130, 100 and 90: the partner leads.
  const Caso casos[] = {{60, 1, 0}, {61, 1, 117}, {61, 2, 90}, {100, 3, 81}};
  ReparteCinco(false);
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.nivel << " " << k.caracter);
    Piensa(k.nivel, k.caracter);
    EXPECT_EQ(juego.partida.NumJugada, 8);
    EXPECT_EQ(juego.con.PaloEnMesa[3], 5);
    EXPECT_EQ(juego.con.ManoPareja, 2);
    const int i = Fila(3, 3);
    ASSERT_NE(i, 0);
    const auto& v = juego.con.ValoracionOpciones[i];
    EXPECT_EQ(v[170], k.esperado);
    EXPECT_EQ(v[172], 0);
    EXPECT_EQ(Codigos(i, 456, 471), k.esperado != 0 ? std::vector<int16_t>{457} : std::vector<int16_t>{});
  }
}

// With 6-3 as well the double costs; two options only, so no remark.
TEST_F(DobleDePaloCasiAcabado, ElDobleConOtraFichaDeSuPalo) {
  ReparteCinco(true);
  for (int16_t nivel : {55, 56}) {
    SCOPED_TRACE(nivel);
    Piensa(nivel, 2);
    EXPECT_EQ(juego.con.NumOpciones, 2);
    const int i = Fila(3, 3);
    ASSERT_NE(i, 0);
    const auto& v = juego.con.ValoracionOpciones[i];
    EXPECT_EQ(v[172], nivel > 55 ? -200 : 0);
    EXPECT_EQ(v[170], 0);
    EXPECT_EQ(v[214], 0);
    EXPECT_EQ(Codigos(i, 456, 471), std::vector<int16_t>{});
  }
}

// After the double seat 4 holds every 3 still out: nine tenths of 600,
// the partner leading.
TEST_F(DobleDePaloCasiAcabado, ElDobleConCuatroDeSuPaloEnLaMesaYTodosLosDemas) {
  ReparteCuatro(true);
  Piensa(100, 2);
  EXPECT_EQ(juego.con.PaloEnMesa[3], 4);
  const int i = Fila(3, 3);
  ASSERT_NE(i, 0);
  const auto& v = juego.con.ValoracionOpciones[i];
  EXPECT_EQ(v[156], 600);
  EXPECT_EQ(v[157], 0);
  EXPECT_EQ(Codigos(i, 456, 471), std::vector<int16_t>{456});
}

// All but 3/5: nine tenths of 600, 550 and 500 by character.
TEST_F(DobleDePaloCasiAcabado, ElDobleConCuatroDeSuPaloEnLaMesaYCasiTodos) {
  struct Caso {
    int16_t caracter, casi157;
  };
  ReparteCuatro(false);
  for (const auto& k : {Caso{1, 540}, Caso{2, 495}, Caso{3, 450}}) {
    SCOPED_TRACE(k.caracter);
    Piensa(100, k.caracter);
    EXPECT_EQ(juego.con.PaloEnMesa[3], 4);
    const int i = Fila(3, 3);
    ASSERT_NE(i, 0);
    const auto& v = juego.con.ValoracionOpciones[i];
    EXPECT_EQ(v[156], 0);
    EXPECT_EQ(v[157], k.casi157);
    EXPECT_EQ(Codigos(i, 456, 471), std::vector<int16_t>{457});
  }
}

}  // namespace
}  // namespace quirvano
