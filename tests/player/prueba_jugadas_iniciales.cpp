// The rules of the second, third and fourth moves, on options of real
// opening sequences.

#include <gtest/gtest.h>

#include <vector>

#include "player/eleccion.h"
#include "player/mesa_prueba.h"

namespace quirvano {
namespace {

class JugadasIniciales : public prueba::MesaPrueba {
 protected:
  int Fila(int16_t tapado, int16_t deCara) const {
    const auto& con = juego.con;
    for (int i = 1; i <= con.NumOpciones; ++i)
      if (con.OpcionesJugada[i][1] == tapado && con.OpcionesJugada[i][2] == deCara) return i;
    return 0;
  }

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

TEST_F(JugadasIniciales, SegundaJugadaConPaloLargoYUnSoloDoble) {
  auto& p = juego.partida;
  p.JugadorSalida = 1;
  Juega(1, 6, 5);  // ends 5 and 6
  p.JugadorTurno = 2;
  DaMano(2, {{5, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {6, 4}, {3, 1}});
  juego.cfg.ControlJugador[2] = 1;
  p.FaseInicioTurno = Cierto;
  EligeJugada(juego);
  const int i = Fila(5, 0);
  ASSERT_NE(i, 0);
  const auto& v = juego.con.ValoracionOpciones[i];
  EXPECT_EQ(v[15], 5);   // five 0s
  EXPECT_EQ(v[16], 0);
  EXPECT_EQ(v[17], 5);
  EXPECT_EQ(v[18], 2);   // 0-0 is his only double: the character
  EXPECT_EQ(v[19], -2);  // the next seat may hold 6-0 and square the ends to 6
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

TEST_F(JugadasIniciales, CuartaJugadaYLasFichasDeSalidaDelQueSale) {
  // Seat 1 opens 5-3; seat 4 plays at move 4. An option that puts up an
  // opening pip scores -5 and nothing for the opener's way back; one that
  // does not is told whether the opener may play his pips again.
  auto& p = juego.partida;
  p.JugadorSalida = 1;
  Juega(1, 5, 3);  // ends 3 and 5
  Juega(2, 3, 2);  // 2 and 5
  Juega(3, 2, 0);  // 0 and 5
  p.JugadorTurno = 4;
  DaMano(4, {{0, 3}, {5, 6}, {1, 1}});
  EligeJugada(juego);
  const auto& con = juego.con;
  const int sube = Fila(0, 3);
  const int otra = Fila(5, 6);
  ASSERT_NE(sube, 0);
  ASSERT_NE(otra, 0);
  EXPECT_EQ(con.ValoracionOpciones[sube][82], -5);
  EXPECT_EQ(con.ValoracionOpciones[sube][97], 0);
  // 5-6 covers the opener's end: w = 4; the opener may come back with a 3.
  EXPECT_EQ(con.ValoracionOpciones[otra][85], 4);
  EXPECT_EQ(con.ValoracionOpciones[otra][97], -2);
  EXPECT_EQ(con.PalosSenalados[1], SinPalo);
  EXPECT_EQ(con.PalosSenalados[2], 3);
}

}  // namespace
}  // namespace quirvano
