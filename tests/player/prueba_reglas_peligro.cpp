// The danger rules of strong players, on a late hand where the next seat is
// down to one tile that the records give away.

#include <gtest/gtest.h>

#include <vector>

#include "player/eleccion.h"
#include "player/mesa_prueba.h"

namespace quirvano {
namespace {

class ReglasPeligro : public prueba::MesaPrueba {
 protected:
  // Seat 2 opens; seat 1 passes on 0 and 1, then on 0 and 3, so his last
  // tile can only be 5-2. Seat 4 ends on turn with 5-5, 3-2 and 6-6 on
  // ends 5 and 3, five 2s and three 5s laid.
  void Prepara(int16_t nivel) {
    auto& p = juego.partida;
    p.JugadorSalida = 2;
    DaMano(1, {{5, 2}});
    DaMano(2, {{5, 0}, {1, 0}});
    DaMano(3, {{5, 1}, {0, 0}});
    DaMano(4, {{5, 5}, {3, 2}, {6, 6}});
    Juega(2, 2, 2);
    Juega(3, 2, 0);  // ends 0 and 2
    Juega(4, 2, 1);  // ends 0 and 1
    Pasa(1);
    Juega(2, 1, 1);
    Juega(3, 1, 3);
    Juega(4, 3, 3);  // ends 0 and 3
    Pasa(1);
    Juega(2, 3, 0);
    Juega(3, 0, 4);
    Juega(4, 0, 6);
    Juega(1, 4, 4);
    Juega(2, 6, 1);
    Juega(3, 1, 4);
    Juega(4, 4, 2, true, 0, 2);  // ends 4 and 2
    Juega(1, 4, 5);
    Juega(2, 2, 6);
    Juega(3, 6, 4);
    Juega(4, 4, 3);  // ends 5 and 3
    Juega(1, 5, 6);
    Juega(2, 6, 3);
    Juega(3, 3, 5);  // ends 5 and 3
    p.JugadorTurno = 4;
    juego.cfg.NivelJugador[4] = nivel;
    TutorActivo(4);
    EligeJugada(juego);
  }

  int Fila(int16_t tapado, int16_t deCara) const {
    const auto& con = juego.con;
    for (int i = 1; i <= con.NumOpciones; ++i)
      if (con.OpcionesJugada[i][1] == tapado && con.OpcionesJugada[i][2] == deCara) return i;
    ADD_FAILURE() << "sin opción " << tapado << "/" << deCara;
    return 0;
  }

  // The codes of the danger rules sent while the row was scored.
  std::vector<int16_t> Codigos(int fila) const {
    std::vector<int16_t> r;
    int actual = 0;
    for (const auto& k : juego.analisis.Comentarios) {
      if (k.Codigo == 300) ++actual;
      if (actual == fila && k.Codigo >= 413 && k.Codigo <= 421) r.push_back(k.Codigo);
    }
    return r;
  }
};

TEST_F(ReglasPeligro, LaUltimaFichaDelSiguienteSeDeduceDeSusPases) {
  Prepara(91);
  EXPECT_EQ(juego.partida.NumJugada, 23);
  EXPECT_EQ(juego.con.JugadorSiguiente, 1);
  EXPECT_EQ(juego.con.UltimaFicha[1], HallaNumeroFicha(5, 2));
  EXPECT_EQ(juego.con.PaloEnMesa[5], 3);
}

TEST_F(ReglasPeligro, ElSiguienteSaleConElPaloPuestoDeCaraOTapado) {
  struct Caso {
    int16_t nivel;
    int16_t sale113, jugador218, tipo219;  // 3-2 puts up 2: 5-2 goes out
    int16_t tapa118, jugador217;           // 5-5 leaves 5 up for 5-2
  };
  const Caso casos[] = {{90, 0, 0, 0, 0, 0}, {91, -500, 1, 2, -600, 1}, {100, -500, 1, 2, -600, 1}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nivel);
    SetUp();
    Prepara(k.nivel);
    const int mixta = Fila(3, 2), doble = Fila(5, 5);
    ASSERT_NE(mixta, 0);
    ASSERT_NE(doble, 0);
    const auto& m = juego.con.ValoracionOpciones[mixta];
    const auto& d = juego.con.ValoracionOpciones[doble];
    EXPECT_EQ(m[113], k.sale113);
    EXPECT_EQ(m[218], k.jugador218);
    EXPECT_EQ(m[219], k.tipo219);
    // Six 3s laid: covering 3 is beyond the second rule.
    EXPECT_EQ(m[118], 0);
    EXPECT_EQ(d[118], k.tapa118);
    EXPECT_EQ(d[217], k.jugador217);
    // A double never reaches the suit-put-up rule.
    EXPECT_EQ(d[113], 0);
    EXPECT_EQ(d[219], 0);
    // The partner holds two tiles: nothing to open for him.
    EXPECT_EQ(m[120] + m[121] + d[120] + d[121], 0);
    const bool dispara = k.nivel > 90;
    EXPECT_EQ(Codigos(mixta), dispara ? std::vector<int16_t>{413} : std::vector<int16_t>{});
    EXPECT_EQ(Codigos(doble), dispara ? std::vector<int16_t>{418} : std::vector<int16_t>{});
  }
}

}  // namespace
}  // namespace quirvano
