/*
 * Tests PanelImagen, a widget that draws into an image with a background colour. The tests cover
 * which pixels its lines and rectangles mark, how the image survives resizing, that text has no
 * smoothing shades, and which arguments its mouse signals carry. The fixture gives each test a
 * white 20 by 12 panel. Marcados collects every non-white pixel as a set, so a drawn shape is
 * compared whole.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <set>

#include "platform/panel_imagen.h"
#include "toolkit/fuentes.h"

namespace quirvano {
namespace {

constexpr QRgb Blanco = 0xFFFFFFFFu;
constexpr QRgb Negro = 0xFF000000u;

class Panel : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.resize(20, 12);
    panel.ColorFondo(Blanco);
  }
  // The marked pixels, as "x,y" strings, so that a failure shows them all.
  std::set<std::pair<int, int>> Marcados() const {
    std::set<std::pair<int, int>> puntos;
    for (int y = 0; y < panel.Lienzo().height(); ++y)
      for (int x = 0; x < panel.Lienzo().width(); ++x)
        if (panel.Lienzo().pixel(x, y) != Blanco) puntos.insert({x, y});
    return puntos;
  }
  PanelImagen panel;
};

// Lines leave out their end point: (0,0)-(5,0) marks x 0 to 4, the reversed diagonal stops before
// (0,0), and a zero-length line marks nothing.
TEST_F(Panel, LaLineaDejaFueraSuUltimoPunto) {
  panel.Linea(0, 0, 5, 0, Negro);
  EXPECT_EQ(Marcados(), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  panel.Limpia();
  panel.Linea(3, 3, 0, 0, Negro);
  EXPECT_EQ(Marcados(), (std::set<std::pair<int, int>>{{3, 3}, {2, 2}, {1, 1}}));
  panel.Limpia();
  panel.Linea(4, 4, 4, 4, Negro);
  EXPECT_TRUE(Marcados().empty());
}

// Unlike a line, a rectangle includes both corners, so a rectangle whose corners are the same
// point marks exactly that one pixel.
TEST_F(Panel, ElRectanguloIncluyeSusEsquinas) {
  panel.Rectangulo(1, 1, 4, 3, Negro);
  std::set<std::pair<int, int>> esperado;
  for (int x = 1; x <= 4; ++x) esperado.insert({{x, 1}, {x, 3}});
  for (int y = 1; y <= 3; ++y) esperado.insert({{1, y}, {4, y}});
  EXPECT_EQ(Marcados(), esperado);
  panel.Limpia();
  panel.Rectangulo(6, 6, 6, 6, Negro);
  EXPECT_EQ(Marcados(), (std::set<std::pair<int, int>>{{6, 6}}));
}

TEST_F(Panel, LineaGruesaCubreDosFilas) {
  // With width 2 the marked pixels are x 1 to 5 on rows 4 and 5, one column left of the thin
  // line's start and one row up.
  panel.Linea(2, 5, 6, 5, Negro, 2);
  std::set<std::pair<int, int>> esperado;
  for (int x = 1; x <= 5; ++x) esperado.insert({{x, 4}, {x, 5}});
  EXPECT_EQ(Marcados(), esperado);
}

TEST_F(Panel, RedimensionarConservaLoDibujado) {
  panel.RectanguloLleno(2, 2, 3, 3, Negro);
  panel.RectanguloLleno(15, 8, 3, 3, Negro);
  panel.resize(30, 5);
  // Each dimension keeps its largest size so far: width 30 from this resize and height 12 from the
  // first one.
  EXPECT_EQ(panel.Lienzo().size(), QSize(30, 12)) << "it grows with the panel, never shrinks";
  EXPECT_EQ(panel.Lienzo().pixel(4, 4), Negro);
  EXPECT_EQ(panel.Lienzo().pixel(25, 1), Blanco);
  EXPECT_EQ(panel.Lienzo().format(), QImage::Format_RGB32);
  // Made smaller and larger again, the panel shows what was drawn outside
  // the smaller size.
  panel.resize(10, 4);
  // Reading the image while the panel is 10 by 4 means that size is seen before the panel grows
  // again, and (16,9) from the second square must still be black afterwards.
  panel.Lienzo();
  panel.resize(30, 12);
  EXPECT_EQ(panel.Lienzo().pixel(16, 9), Negro);
}

TEST_F(Panel, TextoSinSuavizadoYFondoOpaco) {
  panel.resize(120, 30);
  panel.ColorFondo(ColorBgr(0xC0C0C0));
  panel.RectanguloLleno(0, 0, 120, 30, Blanco);
  const QFont fuente = FuenteSistema(9.75);
  panel.EscribeTexto(4, 2, QStringLiteral("Dominó"), fuente, Negro, false);
  const int ancho = panel.AnchoTexto(QStringLiteral("Dominó"), fuente);
  const int alto = panel.AltoTexto(fuente);
  ASSERT_GT(ancho, 20);
  EXPECT_EQ(alto, QFontMetrics(fuente).height());
  std::set<QRgb> colores;
  int tinta = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x) {
      const QRgb p = panel.Lienzo().pixel(x, y);
      colores.insert(p);
      // Pixels outside the text cell, given by AnchoTexto and AltoTexto and starting at (4,2),
      // must stay white.
      const bool enCelda = x >= 4 && x < 4 + ancho && y >= 2 && y < 2 + alto;
      if (!enCelda) {
        ASSERT_EQ(p, Blanco) << x << "," << y;
      }
      if (p == Negro) ++tinta;
    }
  // Only the ink and the panel's background colour: no smoothing shades.
  EXPECT_EQ(colores, (std::set<QRgb>{Blanco, Negro, ColorBgr(0xC0C0C0)}));
  // At least 20 black pixels show that the text was actually drawn.
  EXPECT_GT(tinta, 20);
}

TEST_F(Panel, AvisaDeLosBotonesYTeclas) {
  QSignalSpy pulsado(&panel, &PanelImagen::Pulsado);
  QSignalSpy soltado(&panel, &PanelImagen::Soltado);
  // The signal arguments come in this order: x, y, button and modifiers. The press and release
  // positions differ, so each signal must report its own point.
  QTest::mousePress(&panel, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 6));
  QTest::mouseRelease(&panel, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 8));
  ASSERT_EQ(pulsado.count(), 1);
  EXPECT_EQ(pulsado[0][0].toInt(), 5);
  EXPECT_EQ(pulsado[0][1].toInt(), 6);
  EXPECT_EQ(pulsado[0][2].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(pulsado[0][3].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
  ASSERT_EQ(soltado.count(), 1);
  EXPECT_EQ(soltado[0][0].toInt(), 7);
  EXPECT_EQ(soltado[0][1].toInt(), 8);
}

}  // namespace
}  // namespace quirvano
