// The hanged double and the doubles of nearly finished suits, scored on
// options of a real hand.

#include <gtest/gtest.h>

#include "player/eleccion.h"
#include "player/mesa_prueba.h"

namespace quirvano {
namespace {

class DoblesYCuentas : public prueba::MesaPrueba {
 protected:
  // Five 3s laid, 3-3 and 3-6 out; seat 2 passed on a 3 at move 2. Seat 4
  // holds 3-6, which would hang 3-3.
  void Prepara(bool conElDoble) {
    auto& p = juego.partida;
    p.JugadorSalida = 1;
    if (conElDoble)
      DaMano(4, {{3, 6}, {3, 3}, {1, 1}});
    else
      DaMano(4, {{3, 6}, {1, 1}, {0, 0}});
    Juega(1, 3, 0);  // ends 0 and 3
    Pasa(2);
    Juega(3, 3, 1, true, 0, 2);
    Juega(1, 1, 2, true, 0, 2);
    Juega(3, 2, 3, true, 0, 2);
    Juega(1, 3, 4, true, 0, 2);
    Juega(3, 4, 5, true, 0, 2);
    Juega(1, 5, 3, true, 0, 2);  // the fifth 3
    PonExtremos(3, 1);
    p.JugadorTurno = 4;
    EligeJugada(juego);
  }

  const FilaValoracion& Fila(int16_t tapado, int16_t deCara) const {
    const auto& con = juego.con;
    for (int i = 1; i <= con.NumOpciones; ++i)
      if (con.OpcionesJugada[i][1] == tapado && con.OpcionesJugada[i][2] == deCara)
        return con.ValoracionOpciones[i];
    ADD_FAILURE() << "sin opción " << tapado << "/" << deCara;
    return con.ValoracionOpciones[0];
  }
};

TEST_F(DoblesYCuentas, AhorcarElDoblePropio) {
  Prepara(true);
  const auto& v = Fila(3, 6);
  EXPECT_EQ(juego.con.PaloEnMesa[3], 5);
  EXPECT_EQ(v[201], Cierto);
  EXPECT_EQ(v[213], 4);
  EXPECT_EQ(v[145], -400);
  EXPECT_EQ(v[146], 0);
}

TEST_F(DoblesYCuentas, AhorcarUnDobleQueSoloPuedenTenerLosContrarios) {
  Prepara(false);
  const auto& v = Fila(3, 6);
  EXPECT_EQ(Atribucion(2, 3, 3), 0);  // the partner passed on a 3
  EXPECT_EQ(v[213], 0);
  EXPECT_EQ(v[145], 0);
  EXPECT_EQ(v[146], 150);
}

}  // namespace
}  // namespace quirvano
