#include <gtest/gtest.h>

#include "render/mesa_repartida.h"
#include "render/nombres_mesa.h"
#include "render/posiciones_manos.h"

namespace quirvano {
namespace {

class NombresMesa : public ::testing::Test, public prueba::MesaRepartida {
 protected:
  // Rows (or columns) of a zone that hold a pixel of the colour.
  std::vector<int> FilasCon(const QRect& zona, QRgb color) {
    std::vector<int> filas;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
      for (int x = zona.left(); x <= zona.right(); ++x)
        if ((lienzo().pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) {
          filas.push_back(y);
          break;
        }
    return filas;
  }
  std::vector<int> ColumnasCon(const QRect& zona, QRgb color) {
    std::vector<int> columnas;
    for (int x = zona.left(); x <= zona.right(); ++x)
      for (int y = zona.top(); y <= zona.bottom(); ++y)
        if ((lienzo().pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) {
          columnas.push_back(x);
          break;
        }
    return columnas;
  }
  const QRgb amarillo = qRgb(255, 255, 0);
};

TEST_F(NombresMesa, TiraDeUnaManoDePieUnaLetraCada16Pixeles) {
  juego.cfg.NombreJugador[1] = "Anabelia";
  ui.DibujaFichasJugador(1);
  // The strip runs from y 164 over 271 pixels; 8 letters from y 236 to 348.
  const auto filas = FilasCon(QRect(0, 0, 23, 600), amarillo);
  ASSERT_FALSE(filas.empty());
  EXPECT_GE(filas.front(), 236);
  EXPECT_LT(filas.back(), 348 + 16);
  for (int i = 0; i < 8; ++i) {
    const int base = 236 + 16 * i;
    EXPECT_TRUE(std::any_of(filas.begin(), filas.end(), [&](int y) { return y >= base && y < base + 16; }))
        << "letter " << i + 1;
  }
  // The letters stand 8 pixels in from the edge, inside the 18-pixel strip.
  const auto columnas = ColumnasCon(QRect(0, 230, 40, 140), amarillo);
  ASSERT_FALSE(columnas.empty());
  EXPECT_GE(columnas.front(), 1);
  EXPECT_LE(columnas.back(), 16);
}

TEST_F(NombresMesa, EnColoresLaTiraTomaElColorDelAsientoYElNombreVaEnNegro) {
  juego.cfg.ColorearFichas = Cierto;
  juego.cfg.NombreJugador[2] = "Ramiro";
  ui.DibujaFichasJugador(2);
  // Top strip: x from 218 over 270, 18 high, seat 2's red &H5050FF.
  const QRgb rojo = ColorBgr(0x5050FF);
  EXPECT_EQ(lienzo().pixel(220, 2), rojo);
  EXPECT_EQ(lienzo().pixel(218 + 269, 17), rojo);
  EXPECT_NE(lienzo().pixel(218 + 270, 2), rojo);
  EXPECT_FALSE(ColumnasCon(QRect(218, 0, 270, 18), qRgb(0, 0, 0)).empty());
  EXPECT_TRUE(FilasCon(QRect(0, 0, 710, 600), amarillo).empty());
}

TEST_F(NombresMesa, CajaDeUnaManoTumbadaRecortaElNombreQueNoCabe) {
  juego.cfg.FichasVisibles[1] = 2;
  juego.cfg.NombreJugador[1] = "WWWWWWWWW";
  ui.DibujaFichasJugador(1);
  // The box sits above the first slot: (0, InicioMano1 - 28), 50 by 14.
  const int arriba = juego.disp.InicioMano[1] - 28;
  const auto columnas = ColumnasCon(QRect(0, arriba, 60, 14), amarillo);
  ASSERT_FALSE(columnas.empty());
  EXPECT_LE(columnas.back(), 50);
  EXPECT_TRUE(FilasCon(QRect(0, arriba - 10, 60, 10), amarillo).empty());
}

TEST_F(NombresMesa, UnNombreVacioSoloLimpiaSuSitio) {
  juego.cfg.NombreJugador[3] = "";
  CalculaPosicionesManos(juego);
  mesa().RectanguloLleno(692, 100, 18, 400, qRgb(1, 2, 3));
  ui.DibujaNombres();
  EXPECT_TRUE(FilasCon(QRect(692, 0, 18, 600), amarillo).empty());
  // The strip (x 692, from y 164 over 271) is wiped; the table beyond it is not.
  EXPECT_TRUE(FilasCon(QRect(692, 164, 18, 271), qRgb(1, 2, 3)).empty());
  EXPECT_EQ(FilasCon(QRect(692, 100, 18, 400), qRgb(1, 2, 3)).front(), 100);
  EXPECT_EQ(FilasCon(QRect(692, 100, 18, 400), qRgb(1, 2, 3)).back(), 499);
}

}  // namespace
}  // namespace quirvano
