#include <gtest/gtest.h>

#include "render/mesa_repartida.h"

namespace quirvano {
namespace {

class FlechasExtremo : public ::testing::Test, public prueba::MesaRepartida {};

TEST_F(FlechasExtremo, CadaFlechaJuntoASuExtremoApuntandoAEl) {
  Abre(3);
  Juega(3, 5, 4);
  ui.MuestraFlechasExtremo();
  // End 1 grows right from x 432: its arrow just right of the tile, 2 below the
  // line's top; end 2 grows left from x 358: its arrow 34 to the left.
  EXPECT_EQ(mesa().Ima_FlechaDer->geometry(), QRect(434, 264, 32, 32));
  EXPECT_EQ(mesa().Ima_FlechaIzq->geometry(), QRect(324, 264, 32, 32));
  // Only the shape covers the table; each head points back at its end: end 1's
  // arrow (right of it) points left, end 2's points right.
  const QRegion der = mesa().Ima_FlechaDer->mask(), izq = mesa().Ima_FlechaIzq->mask();
  EXPECT_TRUE(der.contains(QPoint(14, 5)) && !der.contains(QPoint(18, 5)));
  EXPECT_TRUE(izq.contains(QPoint(18, 5)) && !izq.contains(QPoint(14, 5)));
  EXPECT_TRUE(mesa().Ima_FlechaDer->mask().contains(QPoint(16, 16)));
  EXPECT_FALSE(mesa().Ima_FlechaDer->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(mesa().Ima_FlechaDer->isHidden()) << "placing leaves the visibility alone";

  // Up and down arms.
  auto& p = juego.partida;
  p.DireccionExtremo[1] = 4;
  p.DireccionExtremo[2] = 2;
  ui.MuestraFlechasExtremo();
  EXPECT_EQ(mesa().Ima_FlechaDer->pos(), QPoint(432 + 6, 264));
  EXPECT_EQ(mesa().Ima_FlechaIzq->pos(), QPoint(358 + 4, 262 - 34));
  // Down arm: the arrow below points up; up arm: the arrow above points down.
  EXPECT_TRUE(mesa().Ima_FlechaDer->mask().contains(QPoint(5, 14)));
  EXPECT_FALSE(mesa().Ima_FlechaDer->mask().contains(QPoint(5, 18)));
  EXPECT_TRUE(mesa().Ima_FlechaIzq->mask().contains(QPoint(5, 18)));
  EXPECT_FALSE(mesa().Ima_FlechaIzq->mask().contains(QPoint(5, 14)));
}

}  // namespace
}  // namespace quirvano
