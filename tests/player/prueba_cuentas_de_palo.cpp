// Doubles and suit counts on a late hand played from its records.

#include <gtest/gtest.h>

#include <vector>

#include "player/partida_tardia.h"

namespace quirvano {
namespace {

class CuentasDePalo : public prueba::PartidaTardia {};

// 3-2 lets go of the last mixed 3; seat 4 does not lead his side (his
// partner holds fewer tiles), so it costs 40, and only above level 50.
TEST_F(CuentasDePalo, SoltarLaUltimaMixtaDelPaloTapado) {
  struct Caso {
    int16_t nivel, esperado;
  };
  for (const auto& k : {Caso{50, 0}, Caso{51, -40}, Caso{100, -40}}) {
    SCOPED_TRACE(k.nivel);
    SetUp();
    Prepara(k.nivel);
    EXPECT_EQ(juego.con.ManoPareja, 2);
    const int i = Fila(3, 2);
    ASSERT_NE(i, 0);
    const auto& v = juego.con.ValoracionOpciones[i];
    EXPECT_EQ(v[175], k.esperado);
    // 3-2 is his last 2, but only one 2 is left out: no holder rule.
    EXPECT_EQ(v[150], 0);
    EXPECT_EQ(v[151], 0);
  }
}

// Without partners the seat on turn always leads his side: the full cost.
TEST_F(CuentasDePalo, EnIndividualSoltarLaUltimaMixtaCuestaMas) {
  juego.cfg.ModoJuego = 2;
  Prepara(51);
  const int i = Fila(3, 2);
  ASSERT_NE(i, 0);
  EXPECT_EQ(juego.con.ValoracionOpciones[i][175], -150);
}

// An early hand dealt in full: five 3s laid by move 8, ends 5 and 3, and
// seat 4 on turn with 3-3, alone or beside 6-3. His partner holds fewer
// tiles and leads the side.
class DobleDePaloCasiAcabado : public prueba::PartidaTardia {
 protected:
  void Reparte(bool conTresSeis, int16_t nivel, int16_t caracter) {
    auto& p = juego.partida;
    p.JugadorSalida = 1;
    DaMano(1, {{3, 2}, {2, 4}, {0, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}});
    DaMano(2, {{3, 1}, {4, 3}, {2, 1}, {4, 1}, {5, 1}, {5, 2}, {6, 2}});
    if (conTresSeis) {
      DaMano(3, {{1, 0}, {3, 5}, {5, 4}, {6, 4}, {5, 5}, {6, 5}, {6, 1}});
      DaMano(4, {{0, 3}, {3, 3}, {6, 3}, {6, 6}, {1, 1}, {2, 2}, {4, 4}});
    } else {
      DaMano(3, {{1, 0}, {3, 5}, {5, 4}, {6, 4}, {5, 5}, {6, 5}, {6, 3}});
      DaMano(4, {{0, 3}, {3, 3}, {6, 1}, {6, 6}, {1, 1}, {2, 2}, {4, 4}});
    }
    Juega(1, 3, 2);  // ends 2 and 3
    Juega(2, 3, 1);
    Juega(3, 1, 0);
    Juega(4, 0, 3);
    Juega(1, 2, 4);
    Juega(2, 4, 3);
    Juega(3, 3, 5);  // ends 5 and 3
    p.JugadorTurno = 4;
    juego.cfg.NivelJugador[4] = nivel;
    juego.cfg.CaracterJugador[4] = caracter;
    TutorActivo(4);
    EligeJugada(juego);
  }

  // Four 3s laid and seat 3, who lacks them, passes on ends 3 and 3; seat
  // 4 holds 3-3 and 3-6, and 3-5 too unless seat 1 has it.
  void ReparteCuatro(bool conTresCinco, int16_t caracter) {
    auto& p = juego.partida;
    p.JugadorSalida = 1;
    if (conTresCinco) {
      DaMano(1, {{3, 2}, {2, 4}, {0, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}});
      DaMano(4, {{0, 3}, {3, 3}, {3, 5}, {3, 6}, {6, 6}, {1, 1}, {2, 2}});
    } else {
      DaMano(1, {{3, 2}, {2, 4}, {0, 0}, {2, 0}, {4, 0}, {5, 0}, {3, 5}});
      DaMano(4, {{0, 3}, {3, 3}, {6, 0}, {3, 6}, {6, 6}, {1, 1}, {2, 2}});
    }
    DaMano(2, {{3, 1}, {4, 3}, {2, 1}, {4, 1}, {5, 1}, {6, 1}, {5, 2}});
    DaMano(3, {{1, 0}, {6, 2}, {4, 4}, {5, 4}, {6, 4}, {5, 5}, {6, 5}});
    Juega(1, 3, 2);
    Juega(2, 3, 1);
    Juega(3, 1, 0);
    Juega(4, 0, 3);
    Juega(1, 2, 4);
    Juega(2, 4, 3);  // ends 3 and 3
    Pasa(3);
    p.JugadorTurno = 4;
    juego.cfg.NivelJugador[4] = 100;
    juego.cfg.CaracterJugador[4] = caracter;
    TutorActivo(4);
    EligeJugada(juego);
  }
};

TEST_F(DobleDePaloCasiAcabado, ElDobleEsLaUnicaFichaDeSuPalo) {
  struct Caso {
    int16_t nivel, caracter, esperado;
  };
  // Nine tenths of 130, 100 and 90: the partner leads.
  const Caso casos[] = {{60, 1, 0}, {61, 1, 117}, {61, 2, 90}, {100, 3, 81}};
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.nivel << " " << k.caracter);
    SetUp();
    Reparte(false, k.nivel, k.caracter);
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
  for (int16_t nivel : {55, 56}) {
    SCOPED_TRACE(nivel);
    SetUp();
    Reparte(true, nivel, 2);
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

// After the double seat 4 holds every 3 still out, or all but 3-5.
TEST_F(DobleDePaloCasiAcabado, ElDobleConCuatroDeSuPaloEnLaMesa) {
  struct Caso {
    bool conTresCinco;
    int16_t caracter, todos156, casi157, codigo;
  };
  // Nine tenths of 600, 550 and 500: the partner leads.
  const Caso casos[] = {{true, 2, 600, 0, 456}, {false, 1, 0, 540, 457}, {false, 2, 0, 495, 457},
                        {false, 3, 0, 450, 457}};
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.conTresCinco << " " << k.caracter);
    SetUp();
    ReparteCuatro(k.conTresCinco, k.caracter);
    EXPECT_EQ(juego.con.PaloEnMesa[3], 4);
    const int i = Fila(3, 3);
    ASSERT_NE(i, 0);
    const auto& v = juego.con.ValoracionOpciones[i];
    EXPECT_EQ(v[156], k.todos156);
    EXPECT_EQ(v[157], k.casi157);
    EXPECT_EQ(Codigos(i, 456, 471), std::vector<int16_t>{k.codigo});
  }
}

}  // namespace
}  // namespace quirvano
