#include <gtest/gtest.h>

#include "render/dibujo_manos.h"
#include "render/mesa_repartida.h"

namespace quirvano {
namespace {

class DibujoManos : public ::testing::Test, public prueba::MesaRepartida {
 protected:
  void DibujaTodas() {
    for (int16_t s = 1; s <= 4; ++s) ui.DibujaFichasJugador(s);
  }
  const QImage& dibujos() { return Hojas().Dibujos; }
  const QImage& grandes() { return Hojas().PunNeg; }
};

TEST_F(DibujoManos, CuatroManosDePieEnSusSitios) {
  DibujaTodas();
  // Hidden hands as edge-on strips, pitch 39; the local hand as large tiles, pitch 44.
  for (int k = 1; k <= 7; ++k) {
    const int paso = 39 * (k - 1);
    EXPECT_TRUE(Sprite(23, 164 + paso, 17, 38, dibujos(), 395, 41, 476, 41)) << "seat 1 slot " << k;
    EXPECT_TRUE(Sprite(218 + paso, 23, 36, 17, dibujos(), 414, 41, 495, 41)) << "seat 2 slot " << k;
    EXPECT_TRUE(Sprite(671, 164 + paso, 17, 38, dibujos(), 452, 41, 533, 41)) << "seat 3 slot " << k;
  }
  // Seat 4 holds tiles 22 to 28: 6-0, 6-1 ... 6-6, pips of upright tiles at (x + 7, y + 7).
  for (int k = 1; k <= 7; ++k) {
    const int x = 201 + 44 * (k - 1), y = 523;
    EXPECT_TRUE(Muestra(x + 7, y + 7, 30, 30, grandes(), 150, 30)) << k;
    if (k == 1) {
      // A blank half keeps the tile's own face.
      EXPECT_FALSE(Muestra(x + 7, y + 44, 30, 30, grandes(), 0, 30));
    } else {
      EXPECT_TRUE(Muestra(x + 7, y + 44, 30, 30, grandes(), 30 * (k - 2), 30)) << k;
    }
  }
  // Beyond the hands' ends the table is untouched.
  EXPECT_TRUE(Limpio(QRect(23, 164 + 7 * 39, 17, 20)));
  EXPECT_TRUE(Limpio(QRect(201 + 7 * 44, 523, 10, 40)));
}

TEST_F(DibujoManos, LosNombresDeOtraManoNoCortanLasFichasDeAbajo) {
  ui.DibujaFichasJugador(4);
  const QImage antes = lienzo().copy(201, 523, 308, 77);
  ui.DibujaFichasJugador(1);
  EXPECT_EQ(lienzo().copy(201, 523, 308, 77), antes);
}

TEST_F(DibujoManos, ManoTumbadaYComprimidaTrasRobar) {
  auto& p = juego.partida;
  p.HuecosMano[1] = 12;
  for (int k = 8; k <= 12; ++k) p.FichasJugador[1][k] = {0, 0, static_cast<int16_t>(k - 7), EnMano};
  ui.DibujaFichasJugador(1);
  EXPECT_FALSE(juego.disp.FichasDePie[1]);
  EXPECT_EQ(juego.disp.PasoFichas[1], 37);
  for (int k = 1; k <= 12; ++k) {
    const int y = 78 + 37 * (k - 1);
    // Face down, lying: black body, white bottom edge, and the edge facing the
    // centre white on the left seat; the top corners keep the table.
    const QImage& t = lienzo();
    EXPECT_EQ(t.pixel(20, y + 10) & 0xFFFFFF, 0u) << k;
    EXPECT_EQ(t.pixel(20, y + 20) & 0xFFFFFF, 0xFFFFFFu) << k;
    EXPECT_EQ(t.pixel(41, y + 10) & 0xFFFFFF, 0xFFFFFFu) << k;
    EXPECT_EQ(t.pixel(0, y + 10) & 0xFFFFFF, 0u) << k;
    EXPECT_TRUE(Limpio(QRect(0, y, 1, 1))) << k;
    EXPECT_TRUE(Limpio(QRect(41, y, 1, 1))) << k;
  }
}

TEST_F(DibujoManos, FichasJugadasDeUnaManoVisible) {
  auto& cfg = juego.cfg;
  cfg.FichasVisibles[2] = 2;
  const QRect hueco3(218 + 2 * 39, 0, 20, 42);
  ui.DibujaFichasJugador(2);
  // Slot 3 of seat 2 holds 3-3 as a small upright tile.
  ASSERT_TRUE(Muestra(hueco3.x() + 2, 2, 16, 16, Hojas().Puntitos, 32, 17));
  ASSERT_TRUE(Muestra(hueco3.x() + 2, 23, 16, 16, Hojas().Puntitos, 32, 17));
  const QImage enMano = lienzo().copy(hueco3);

  juego.partida.FichasJugador[2][3][CampoEstado] = FichaJugada;
  cfg.FichasPuestasVisibles = 1;
  ui.DibujaFichasJugador(2);
  EXPECT_TRUE(Limpio(hueco3)) << "Desaparecen";

  cfg.FichasPuestasVisibles = 2;
  ui.DibujaFichasJugador(2);
  QImage invertida = enMano;
  invertida.invertPixels();
  EXPECT_EQ(lienzo().copy(hueco3), invertida) << "Cambian de color";

  // A hidden hand never shows its played tiles.
  cfg.FichasVisibles[2] = 1;
  ui.DibujaFichasJugador(2);
  EXPECT_TRUE(Limpio(QRect(218 + 2 * 39, 23, 36, 17)));
  EXPECT_FALSE(Limpio(QRect(218 + 3 * 39, 23, 36, 17)));
}

TEST_F(DibujoManos, ElHuecoArrastradoQuedaVacio) {
  juego.inter.ArrastrandoOrden = Cierto;
  juego.inter.HuecoArrastre = 2;
  ui.DibujaFichasJugador(4);
  EXPECT_TRUE(Limpio(QRect(245, 523, 44, 50)));
  EXPECT_FALSE(Limpio(QRect(289, 523, 44, 50)));
}

TEST_F(DibujoManos, RepartoManualTodoBocaArribaYTumbado) {
  juego.partida.RepartoEnCurso = Cierto;
  ui.DibujaFichasJugador(3);
  // Seat 3 lies flat at x 668 with small lying tiles of variant A, their pips
  // one pixel further in than the left seat's.
  EXPECT_FALSE(juego.disp.FichasDePie[3]);
  for (int k = 1; k <= 7; ++k) {
    const int y = juego.disp.InicioMano[3] + 39 * (k - 1);
    const auto& hueco = juego.partida.FichasJugador[3][k];
    EXPECT_TRUE(Muestra(668, y, 1, 21, Hojas().Puntitos, 97, 0)) << k;
    EXPECT_TRUE(Muestra(668 + 3, y + 2, 16, 16, Hojas().Puntitos, 16 * (hueco[1] - 1), 0)) << k;
    if (hueco[2] > 0) {
      EXPECT_TRUE(Muestra(668 + 24, y + 2, 16, 16, Hojas().Puntitos, 16 * (hueco[2] - 1), 0)) << k;
    }
  }
}

TEST_F(DibujoManos, AsientoDesactivadoSoloBorraSuBanda) {
  juego.cfg.EstadoJugador[1] = 2;
  juego.cfg.NombreJugador[1] = "Nadie";
  mesa().RectanguloLleno(10, 200, 20, 20, qRgb(255, 0, 0));
  ui.DibujaFichasJugador(1);
  EXPECT_TRUE(Limpio(QRect(0, 41, 50, 482)));
}

}  // namespace
}  // namespace quirvano
