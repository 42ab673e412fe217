#include "player/cuenta_cierre.h"

#include <gtest/gtest.h>

#include "player/conocimiento_prueba.h"

namespace quirvano::prueba {

// Seat 4 plays 1/3 with 5 at the other end; 3/5 would finish both suits
// and nobody can follow: the hand blocks with a pip difference of 8.
class CuentaCierre : public MesaConocida {
 protected:
  void Prepara(bool ganado, int16_t nivel) {
    juego.con = Conocimiento{};
    juego.con.JugadorSiguiente = 1;
    juego.con.CompaneroSiguiente = 3;
    juego.con.OpcionActual = 1;
    juego.cfg.NivelJugador[4] = nivel;
    PonExtremos(1, 5);
    Opcion(1, 3, 5);
    juego.con.PaloEnMesa[5] = 5;  // 3/5 is the last mixed tile of 5
    juego.con.PaloEnMesa[3] = 4;  // and, after this play, of 3
    DaConocida(4, {{1, 3}, {6, 6}});
    DaConocida(2, {{0, 0}});
    DaConocida(1, ganado ? std::initializer_list<Par>{{6, 2}} : std::initializer_list<Par>{{1, 0}});
    DaConocida(3, ganado ? std::initializer_list<Par>{{6, 4}, {2, 0}} : std::initializer_list<Par>{{2, 1}});
  }
};

// The next player goes out with the closing tile: no count at all.
TEST_F(CuentaCierre, SiAlguienSaleNoHayCuenta) {
  Prepara(true, 100);
  DaConocida(1, {{3, 5}});
  juego.con.UltimaFicha[1] = HallaNumeroFicha(3, 5);
  ReglasCuentaCierre(juego);
  EXPECT_EQ(Fila()[180], 0);
  EXPECT_EQ(Fila()[183], 0);
}

// The partner's last tile is surely 5/5: he lays it on the blocked end.
TEST_F(CuentaCierre, CompaneroConElDobleGanaElCierre) {
  Prepara(false, 100);
  DaConocida(2, {{5, 5}});
  ReglasCuentaCierre(juego);
  EXPECT_EQ(Fila()[180], 40);
}

}  // namespace quirvano::prueba
