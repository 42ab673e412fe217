// The statistics window: sized to its report, drawn from the hand in
// progress, empty without one, closed by any key.

#include <gtest/gtest.h>

#include <QTest>

#include "platform/panel_imagen.h"
#include "records/mano_de_prueba.h"
#include "records/ventana_estadisticas.h"

namespace quirvano::prueba {
namespace {

class VentanaEstadisticas_ : public ::testing::Test, public ManoDePrueba {
 protected:
  static QRgb Pixel(const VentanaEstadisticas& v, int x, int y) {
    return v.Texto->Lienzo().pixel(x, y) & 0xFFFFFF;
  }
};

TEST_F(VentanaEstadisticas_, ElInformeDimensionaLaVentana) {
  CincoJugadas();
  VentanaEstadisticas v(juego, nullptr);
  v.show();
  EXPECT_EQ(v.size(), QSize(614, 373 + 118));
  EXPECT_EQ(v.Texto->geometry(), QRect(10, 10, 592, 403));
  EXPECT_EQ(v.Pic_BotSalir->pos(), QPoint(614 - 62, 491 - 60));
  // The chart: 6-4 placed (red bar), 5-5 not (green bar).
  EXPECT_EQ(Pixel(v, 24 + 21 * 4 + 3, 184 + 46 + 24 * 6), 0xFF0000u);
  EXPECT_EQ(Pixel(v, 24 + 21 * 5 + 3, 184 + 46 + 24 * 5), 0x008000u);
}

TEST_F(VentanaEstadisticas_, SinManoEnJuegoLaVentanaQuedaVacia) {
  for (const bool reparto : {false, true}) {
    SCOPED_TRACE(reparto);
    p.PartidaEnCurso = reparto ? Cierto : Falso;
    p.RepartoEnCurso = reparto ? Cierto : Falso;
    VentanaEstadisticas v(juego, nullptr);
    EXPECT_EQ(v.size(), QSize(798, 598));
    const QImage& lienzo = v.Texto->Lienzo();
    for (int y = 0; y < lienzo.height(); y += 7)
      for (int x = 0; x < lienzo.width(); x += 7) ASSERT_EQ(lienzo.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);
  }
}

TEST_F(VentanaEstadisticas_, CualquierTeclaLaCierra) {
  VentanaEstadisticas v(juego, nullptr);
  v.show();
  QTest::keyClick(&v, Qt::Key_Shift);
  EXPECT_TRUE(v.isVisible());
  QTest::keyClick(&v, Qt::Key_A);
  EXPECT_FALSE(v.isVisible());
}

}  // namespace
}  // namespace quirvano::prueba
