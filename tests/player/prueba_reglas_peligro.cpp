// The danger rules of strong players, on a late hand where the next seat is
// down to one tile that the records give away.

#include <gtest/gtest.h>

#include <vector>

#include "player/partida_tardia.h"

namespace quirvano {
namespace {

class ReglasPeligro : public prueba::PartidaTardia {
 protected:
  std::vector<int16_t> Codigos(int fila) const { return PartidaTardia::Codigos(fila, 413, 421); }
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

// With 5-0 in hand instead of the partner's, covering the 5 the next seat
// needs takes his way out: the mixed tile earns what the double loses.
TEST_F(ReglasPeligro, TaparElPaloDeLaUltimaFichaDelSiguiente) {
  Prepara(91, {{1, 0}, {0, 0}}, {{5, 1}}, {{5, 5}, {3, 2}, {6, 6}, {5, 0}});
  const int mixta = Fila(5, 0), doble = Fila(5, 5);
  ASSERT_NE(mixta, 0);
  ASSERT_NE(doble, 0);
  const auto& m = juego.con.ValoracionOpciones[mixta];
  EXPECT_EQ(m[118], 600);
  EXPECT_EQ(m[217], 1);
  // 0 is no suit of 5-2, and the partner may still cover it.
  EXPECT_EQ(m[113], 0);
  EXPECT_EQ(m[219], 0);
  EXPECT_EQ(Codigos(mixta), std::vector<int16_t>{418});
  EXPECT_EQ(juego.con.ValoracionOpciones[doble][118], -600);
}

}  // namespace
}  // namespace quirvano
