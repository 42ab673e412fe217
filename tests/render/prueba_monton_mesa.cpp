/*
 * Tests how the boneyard is drawn beside a seat that sits out, both face down and face up, how a
 * replayed draw moves its top tile into a hand, and how the manual-deal triangle shows dealt,
 * selected and dragged tiles. The fixture sets up a three-player game with seven boneyard tiles
 * and seat 3 out, so the boneyard lies on seat 3's side. Spot gives each tile's expected top-left
 * corner.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "render/mesa_repartida.h"
#include "render/monton_mesa.h"
#include "table/aplica_jugada.h"

namespace quirvano {
namespace {

// Three players of seven: seat 3 sits out and the boneyard of 7 tiles lies
// on its side in 4 columns, the last with one tile.
class MontonMesa : public ::testing::Test, public prueba::MesaRepartida {
 protected:
  MontonMesa() {
    juego.cfg.EstadoJugador[3] = 2;
    juego.cfg.NumJugadores = 3;
    auto& p = juego.partida;
    p.HuecosMano[3] = 0;
    p.FichasMonton = 7;
    // Tile i has halves i % 7 and (i + 3) % 7, so tile 7 is 0-3 and tile 4 is 4-0, giving both
    // blank and pip halves.
    for (int i = 1; i <= 7; ++i) {
      p.Monton[i][1] = static_cast<int16_t>(i % 7);
      p.Monton[i][2] = static_cast<int16_t>((i + 3) % 7);
    }
  }
  // Odd tiles sit 30 pixels right of even ones, with rows 52 apart: tile 1 at (687, 201), tile 7
  // at (687, 357).
  QPoint Spot(int i) { return {657 + (i % 2 == 1 ? 30 : 0), 201 + 52 * ((i - 1) / 2)}; }
};

TEST_F(MontonMesa, ColumnasDeDosEnElLadoDelAsientoQueNoJuega) {
  ui.DibujaMonton(0);
  const auto& d = juego.disp;
  EXPECT_EQ(d.LadoMonton, 3);
  EXPECT_EQ(d.FichasPorFila[0], 4);
  EXPECT_EQ(d.FichasPorFila[1], 3);
  for (int i = 1; i <= 7; ++i) {
    const QPoint s = Spot(i);
    // Face down, upright, its left edge (toward the centre) white.
    EXPECT_EQ(lienzo().pixel(s.x() + 10, s.y() + 10) & 0xFFFFFF, 0u) << i;
    EXPECT_EQ(lienzo().pixel(s.x(), s.y() + 10) & 0xFFFFFF, 0xFFFFFFu) << i;
    EXPECT_EQ(lienzo().pixel(s.x() + 19, s.y() + 10) & 0xFFFFFF, 0u) << i;
  }
  // An eighth tile would be at Spot(8), which is (657, 357).
  EXPECT_TRUE(Limpio(QRect(657, 357, 20, 42))) << "no eighth tile";
  EXPECT_EQ(QPoint(d.UltimaMontonX, d.UltimaMontonY), Spot(7));
}

TEST_F(MontonMesa, BocaArribaConSusPuntos) {
  ui.DibujaMonton(Cierto);
  const auto& p = juego.partida;
  for (int i = 1; i <= 7; ++i) {
    const QPoint s = Spot(i);
    for (int mitad = 0; mitad < 2; ++mitad) {
      const int palo = p.Monton[i][1 + mitad];
      // Each half is 16 by 16, inset 2 pixels, with the lower half 21 pixels down; pip value p
      // comes from sheet x 16 * (p - 1), so a 3 reads at x 32.
      const QRect zona(s.x() + 2, s.y() + 2 + 21 * mitad, 16, 16);
      if (palo == 0)
        EXPECT_TRUE(Muestra(zona.x(), zona.y(), 16, 16, Hojas().Puntitos, 142, 2 + 21 * mitad)) << i;
      else
        EXPECT_TRUE(Muestra(zona.x(), zona.y(), 16, 16, Hojas().Puntitos, 16 * (palo - 1), 17)) << i;
    }
  }
}

TEST_F(MontonMesa, LaManoDelLadoDelMontonNoLoBorra) {
  ui.DibujaMonton(0);
  // Rows 201 to 399 cover all four boneyard rows: 201 + 3 * 52 + 42.
  const QImage antes = lienzo().copy(657, 201, 51, 199);
  ui.DibujaFichasJugador(3);
  EXPECT_EQ(lienzo().copy(657, 201, 51, 199), antes);
}

TEST_F(MontonMesa, RoboDesdeLaCimaHastaElFinalDeLaMano) {
  mesa().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mesa()));
  ui.DibujaMonton(0);
  ui.DibujaFichasJugador(1);
  auto& p = juego.partida;
  p.Jugadas.assign(11, Jugada{});
  p.NumJugada = 1;
  p.JugadorTurno = 1;
  // ExtremoJugada 8 marks this move as a draw, the same value the resume tests name Robo.
  p.ExtremoJugada = 8;
  GuardaJugada(juego);
  AplicaJugadaGrabada(juego, AplicarJugada);
  prueba::Repintados repintados(mesa());
  ui.RepiteRobo();
  // The boneyard lost its top tile, and seat 1 shows an eighth strip.
  EXPECT_TRUE(Limpio(QRect(Spot(7).x(), Spot(7).y(), 20, 42)));
  EXPECT_EQ(QPoint(juego.disp.UltimaMontonX, juego.disp.UltimaMontonY), Spot(6));
  // The drawn tile lands in seat 1's eighth slot, seven 39-pixel steps past the hand start.
  EXPECT_TRUE(Sprite(23, juego.disp.InicioMano[1] + 7 * 39, 17, 38, Hojas().Dibujos, 395, 41, 476, 41));
  EXPECT_TRUE(mesa().Ima_Mover->isHidden());
  EXPECT_GT(repintados.zonas.size(), 10u) << "the blink and the slide were shown step by step";
}

TEST_F(MontonMesa, TrianguloDelRepartoManual) {
  auto& p = juego.partida;
  for (auto& fila : p.FichasPorRepartir) fila.fill(-1);
  p.FichasPorRepartir[6][6] = 0;                  // dealt
  juego.inter.FichasSeleccionadas[HallaNumeroFicha(5, 2)] = Cierto;
  juego.inter.FichasSeleccionadas[HallaNumeroFicha(4, 4)] = Cierto;
  ui.DibujaCuadroFichas(0);
  const auto& d = juego.disp;
  // Cells step 39 pixels per lower pip value and 50 per upper pip value.
  auto celda = [&](int alto, int bajo) { return QPoint(d.CuadroFichasX + 39 * bajo, d.CuadroFichasY + 50 * alto); };
  // 3-1 as a small upright tile: 3 above, 1 below.
  const QPoint c31 = celda(3, 1);
  EXPECT_TRUE(Muestra(c31.x() + 2, c31.y() + 2, 16, 16, Hojas().Puntitos, 32, 17));
  EXPECT_TRUE(Muestra(c31.x() + 2, c31.y() + 23, 16, 16, Hojas().Puntitos, 0, 17));
  EXPECT_TRUE(Limpio(QRect(celda(6, 6), QSize(21, 42)))) << "a dealt tile leaves its cell bare";
  const QImage seleccionada = lienzo().copy(QRect(celda(5, 2), QSize(20, 42)));
  juego.inter.FichasSeleccionadas[HallaNumeroFicha(5, 2)] = Falso;
  ui.DibujaCuadroFichas(0);
  QImage normal = lienzo().copy(QRect(celda(5, 2), QSize(20, 42)));
  normal.invertPixels();
  // The selected and unselected renderings of 5-2 must be exact inverses.
  EXPECT_EQ(seleccionada, normal) << "a selected tile shows inverted";
  juego.inter.ArrastrandoMonton = Cierto;
  ui.DibujaCuadroFichas(0);
  // Dragging hides the still-selected 4-4, while 5-2 was unselected just before.
  EXPECT_TRUE(Limpio(QRect(celda(4, 4), QSize(21, 42)))) << "a dragged tile is not drawn";
}

}  // namespace
}  // namespace quirvano
