// What the walk reads into the other seats' plays, by the level of the seat
// on turn, and the deductions it logs for the tutor.

#include <gtest/gtest.h>

#include "player/antecedentes.h"
#include "player/deducciones.h"
#include "player/mesa_prueba.h"

namespace quirvano {
namespace {

class Deducciones : public prueba::MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    juego.partida.JugadorSalida = 1;
  }

  void AnalizaANivel(int16_t nivel) {
    juego.cfg.NivelJugador[juego.partida.JugadorTurno] = nivel;
    AnalizaAntecedentes(juego);
  }

  int Anotadas() const {
    int n = 0;
    for (std::size_t k = 1; k < juego.con.Deducciones.size(); ++k)
      if (juego.con.Deducciones[k].Jugada != 0) ++n;
    return n;
  }
};

TEST_F(Deducciones, LasDosUltimasFichasDesdeNivel81) {
  // Both ends show 4 with five 4s laid; seat 3 plays 4-1 with a choice: the
  // other 4 still out, 6-4, is his.
  DaMano(4, {{6, 6}, {1, 1}, {3, 0}});
  Juega(1, 4, 4);
  Juega(2, 4, 0);
  Juega(3, 4, 2, true, 0, 2);
  Juega(1, 4, 3);
  Juega(2, 4, 5, true, 0, 2);
  PonExtremos(4, 4);
  Juega(3, 4, 1);
  AnalizaANivel(80);
  EXPECT_EQ(Atribucion(3, 6, 4), 2);
  EXPECT_EQ(Anotadas(), 0);

  AnalizaANivel(81);
  EXPECT_EQ(Atribucion(3, 6, 4), 3);
  EXPECT_EQ(Atribucion(1, 6, 4), 0);
  EXPECT_EQ(Atribucion(2, 6, 4), 0);
  ASSERT_EQ(Anotadas(), 1);
  const auto& d = juego.con.Deducciones[1];
  EXPECT_EQ(d.Jugada, 6);
  EXPECT_EQ(d.Codigo, 154);
  EXPECT_EQ(d.Argumento1, 4);
  EXPECT_EQ(d.Argumento2, 6);
}

TEST_F(Deducciones, LaCuartaJugadaDesdeNivel86) {
  // Seat 1 opens 5-3; seats 2 and 3 take end 1 over, and seat 4, with a
  // choice, leaves the opener's 5 standing at end 2: he has no 5.
  juego.partida.JugadorTurno = 1;
  DaMano(1, {{5, 3}, {1, 1}, {6, 6}});
  Juega(1, 5, 3);     // ends 3 and 5
  Juega(2, 3, 2);     // 2 and 5
  Juega(3, 2, 0);     // 0 and 5
  Juega(4, 0, 6);     // 6 and 5
  AnalizaANivel(85);
  EXPECT_EQ(Atribucion(4, 5, 1), 2);
  AnalizaANivel(86);
  EXPECT_EQ(Atribucion(4, 5, 1), 1);
  EXPECT_EQ(Atribucion(2, 5, 1), 2);
  // Individual play reads nothing into it.
  juego.cfg.ModoJuego = 2;
  AnalizaANivel(100);
  EXPECT_EQ(Atribucion(4, 5, 1), 2);
}

TEST_F(Deducciones, ElLiderQueNoDoblaDesdeNivel91) {
  // Five 2s laid, 2-2 and 2-6 out, 2-6 in the viewpoint's hand. Seat 1,
  // leading, plays elsewhere while a 2 shows: he does not hold 2-2.
  juego.partida.JugadorSalida = 2;
  DaMano(4, {{6, 2}, {6, 6}, {1, 1}});
  DaMano(1, {{3, 0}, {5, 5}, {4, 4}});
  Juega(2, 2, 0);
  Juega(3, 2, 1, true, 0, 2);
  Juega(1, 2, 3, true, 0, 2);
  Juega(2, 2, 4, true, 0, 2);
  Juega(3, 2, 5, true, 0, 2);
  PonExtremos(2, 3);
  Juega(1, 3, 0, true, 1, 2);
  AnalizaANivel(90);
  EXPECT_EQ(Atribucion(1, 2, 2), 2);
  EXPECT_EQ(Anotadas(), 0);
  AnalizaANivel(91);
  EXPECT_EQ(Atribucion(1, 2, 2), 1);
  ASSERT_EQ(Anotadas(), 1);
  EXPECT_EQ(juego.con.Deducciones[1].Codigo, 162);

  // When 2-2 is played later the level still drops but nothing is logged.
  Juega(2, 0, 4, true, 0, 2);
  PonExtremos(2, 4);
  Juega(1, 2, 2);
  AnalizaANivel(91);
  EXPECT_EQ(Anotadas(), 0);
}

TEST_F(Deducciones, LaCadenaCuadradaSinDoblarDesdeNivel96) {
  // Seat 3 squares the chain to 5; seat 1, leading, plays 5-4 with a choice
  // instead of doubling: he does not hold 5-5.
  const auto juegaHasta = [&](bool dobleEnSuMano) {
    SetUp();
    DaMano(4, {{6, 6}, {3, 3}, {4, 0}});
    if (dobleEnSuMano) DaMano(1, {{5, 4}, {5, 5}, {6, 0}});
    Juega(1, 5, 1);           // ends 1 and 5
    Juega(2, 1, 2);           // 2 and 5
    Juega(3, 2, 5);           // 5 and 5
    Pasa(4);
    Juega(1, 5, 4, true, 1);  // 4 and 5
  };
  juegaHasta(false);
  AnalizaANivel(95);
  EXPECT_EQ(Atribucion(1, 5, 5), 2);
  EXPECT_EQ(Anotadas(), 0);
  AnalizaANivel(96);
  EXPECT_EQ(Atribucion(1, 5, 5), 1);
  ASSERT_EQ(Anotadas(), 1);
  EXPECT_EQ(juego.con.Deducciones[1].Codigo, 152);
  EXPECT_EQ(juego.con.Deducciones[1].Jugada, 5);

  // With two 5s on the table and 5-5 in fact in his hand, nothing is read.
  juegaHasta(true);
  AnalizaANivel(100);
  EXPECT_EQ(Atribucion(1, 5, 5), 2);
  EXPECT_EQ(Anotadas(), 0);
}

TEST_F(Deducciones, ElRegistroCreceDeDiezAQuinceYAVeinte) {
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
