// The score terms every option gets from move 2 on, the level factor, and
// column 10 as the third move rewrites it.

#include <gtest/gtest.h>

#include "player/eleccion.h"
#include "player/mesa_prueba.h"
#include "player/terminos_comunes.h"

namespace quirvano {
namespace {

class TerminosComunes : public prueba::MesaPrueba {
 protected:
  // The row of the option that covers `tapado` and puts up `deCara`.
  const FilaValoracion* Fila(int16_t tapado, int16_t deCara) const {
    const auto& con = juego.con;
    for (int i = 1; i <= con.NumOpciones; ++i)
      if (con.OpcionesJugada[i][1] == tapado && con.OpcionesJugada[i][2] == deCara)
        return &con.ValoracionOpciones[i];
    return nullptr;
  }
};

TEST(NivelDeJuego, ProductoExactoConMitadesAlPar) {
  struct Caso {
    int nivel, x, esperado;
  };
  const Caso casos[] = {{10, 110, 60}, {40, 45, 32}, {100, 7, 7}, {0, 5, 2},
                        {0, 7, 4},     {0, -5, -2},  {0, -7, -4}, {50, -3, -2}};
  for (const auto& c : casos) EXPECT_EQ(AplicaNivel(c.nivel, c.x), c.esperado) << c.nivel << " " << c.x;
}

TEST_F(TerminosComunes, ValorDeJugarUnDobleAhora) {
  struct Caso {
    int16_t nivel, caracter;
    int cuatrosEnMesa;  // 4s laid before, of 4-0, 4-1, 4-2, 4-3, 4-5
    bool soloElDoble;   // 4-4 is the seat's only 4
    int16_t esperado;
  };
  const Caso casos[] = {
      {30, 3, 0, true, 4},   {30, 1, 0, true, 9},  {60, 3, 2, false, 18}, {60, 1, 2, false, 23},
      {45, 3, 5, true, 56},  {45, 1, 5, true, 61}, {60, 3, 5, true, 70},  {60, 2, 5, true, 75},
      {60, 2, 5, false, 23}, {50, 2, 2, true, 9},
  };
  const prueba::Par cuatros[] = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 5}};
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.nivel << " " << k.caracter << " " << k.cuatrosEnMesa);
    SetUp();
    juego.partida.JugadorSalida = 1;
    Juega(1, 1, 1);
    for (int n = 0; n < k.cuatrosEnMesa; ++n)
      Juega(static_cast<int16_t>(1 + n % 3), cuatros[n].first, cuatros[n].second, true, 0, 2);
    if (k.soloElDoble)
      DaMano(4, {{4, 4}, {6, 6}, {1, 0}});
    else
      DaMano(4, {{4, 4}, {6, 4}, {1, 0}});
    PonExtremos(4, 5);
    juego.cfg.NivelJugador[4] = k.nivel;
    juego.cfg.CaracterJugador[4] = k.caracter;
    EligeJugada(juego);
    const FilaValoracion* fila = Fila(4, 4);
    ASSERT_NE(fila, nullptr);
    EXPECT_EQ((*fila)[7], k.esperado);
    // A double never scores the mixed-only terms.
    EXPECT_EQ((*fila)[2], 0);
    EXPECT_EQ((*fila)[4], 0);
  }
}

TEST_F(TerminosComunes, UnicaFichaDeUnPaloPorCaracterYMando) {
  // Option 1-6 is the seat's only 1 and only 6: columns 4 and 5 by B.
  struct Caso {
    int16_t caracter;
    bool lidera;
    int16_t col4, col5;
  };
  const Caso casos[] = {{1, true, -37, -18}, {2, true, -34, -17}, {3, true, -31, -15},
                        {1, false, -17, -8}, {2, false, -14, -7}, {3, false, -11, -5}};
  for (const auto& k : casos) {
    SetUp();
    juego.partida.JugadorSalida = 1;
    Juega(1, 1, 1);
    DaMano(4, {{1, 6}, {2, 2}, {3, 3}});
    juego.partida.FichasEnMano[2] = k.lidera ? 7 : 1;
    PonExtremos(1, 1);
    juego.cfg.CaracterJugador[4] = k.caracter;
    EligeJugada(juego);
    const FilaValoracion* fila = Fila(1, 6);
    ASSERT_NE(fila, nullptr);
    EXPECT_EQ((*fila)[4], k.col4) << k.caracter << " " << k.lidera;
    EXPECT_EQ((*fila)[5], k.col5) << k.caracter << " " << k.lidera;
    EXPECT_EQ((*fila)[10], 1);
  }
}

TEST_F(TerminosComunes, LaTerceraJugadaPrefiereTresFichasDelPalo) {
  // Move 3: seat 3 puts 6 up with 6-0 holding n of the seven 6s.
  const prueba::Par seises[] = {{6, 0}, {6, 6}, {6, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 1}};
  const int16_t esperado[] = {0, 1, 2, 3, 2, 1, 0, -1};
  for (int n = 1; n <= 7; ++n) {
    SetUp();
    auto& p = juego.partida;
    p.JugadorSalida = 1;
    Juega(1, 0, 0);
    Juega(2, 0, 1);  // ends 1 and 0
    p.JugadorTurno = 3;
    DaMano(3, {});
    for (int k = 0; k < n; ++k) p.FichasJugador[3][k + 1] = {0, seises[k].first, seises[k].second, EnMano};
    p.HuecosMano[3] = p.FichasEnMano[3] = static_cast<int16_t>(n);
    EligeJugada(juego);
    const FilaValoracion* fila = Fila(0, 6);
    ASSERT_NE(fila, nullptr) << n;
    EXPECT_EQ((*fila)[10], esperado[n]) << n;
  }
}

}  // namespace
}  // namespace quirvano
