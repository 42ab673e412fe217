/*
 * Tests the drawing helpers for control frames, window borders and the sheet-based push key. Each
 * test draws into a PanelImagen and then checks pixels of its Lienzo, either against palette
 * colours or against the BmpContr sheet from Hojas. The Pulsador fixture builds a Juego on a
 * recording interface and a fake clock, so the pauses and sounds of a press can be measured in
 * clock units. Each test draws on fresh panels and shares nothing with the others.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/panel_imagen.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"
#include "toolkit/controles.h"
#include "toolkit/hojas.h"
#include "toolkit/pulsador.h"

namespace quirvano {
namespace {

// Palette constants go through ColorBgr so that they compare equal to pixels read back from the
// canvas.
const QRgb Gris = ColorBgr(ColorBaseControl);
const QRgb Blanco = ColorBgr(ColorMarcoClaro);
const QRgb Sombra = ColorBgr(ColorMarcoOscuro);
const QRgb Azul = ColorBgr(ColorRelieve);

// Gathers every distinct pixel value, so a test can require that a drawing used exactly a given
// set of colours.
std::set<QRgb> Colores(const QImage& imagen) {
  std::set<QRgb> colores;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) colores.insert(imagen.pixel(x, y));
  return colores;
}

TEST(BaseControl, TituloEnBlancoEsSinTitulo) {
  PanelImagen control;
  control.resize(100, 40);
  // A caption of only spaces must draw as no caption, so no caption ink (Azul) may appear.
  DibujaBaseControl(control, "   ");
  const QImage& l = control.Lienzo();
  EXPECT_EQ(Colores(l), (std::set<QRgb>{Gris, Blanco, Sombra}));
  // The top and left edges get an outer white line with a shadow line one pixel inside. On the
  // bottom and right the white line is inside and the shadow is outside.
  EXPECT_EQ(l.pixel(0, 0), Blanco);
  EXPECT_EQ(l.pixel(50, 0), Blanco);
  EXPECT_EQ(l.pixel(0, 20), Blanco);
  EXPECT_EQ(l.pixel(1, 1), Sombra);
  EXPECT_EQ(l.pixel(50, 1), Sombra);
  EXPECT_EQ(l.pixel(98, 38), Blanco);
  EXPECT_EQ(l.pixel(99, 20), Sombra);
  EXPECT_EQ(l.pixel(50, 39), Sombra);
  EXPECT_EQ(l.pixel(50, 20), Gris);
}

TEST(BaseControl, ConTituloElMarcoBajaYElTituloLoTapa) {
  PanelImagen control;
  control.resize(160, 40);
  // With a caption, the frame's top line moves down to row 6 and leaves row 3 gray, so the caption
  // cell sits across the line.
  DibujaBaseControl(control, " Velocidad ");
  const QImage primera = control.Lienzo().copy();
  EXPECT_EQ(primera.pixel(0, 6), Blanco);
  EXPECT_EQ(primera.pixel(1, 7), Sombra);
  EXPECT_EQ(primera.pixel(0, 3), Gris);
  EXPECT_TRUE(Colores(primera).count(Azul));
  // The caption's opaque cell hides the top line in the middle, not at the ends.
  int tapados = 0;
  for (int x = 60; x < 100; ++x) tapados += primera.pixel(x, 6) != Blanco;
  EXPECT_GT(tapados, 10);
  EXPECT_EQ(primera.pixel(5, 6), Blanco);
  EXPECT_EQ(primera.pixel(154, 6), Blanco);
  // A second draw must give identical pixels, so the helper repaints from scratch rather than
  // layering over what is already there.
  DibujaBaseControl(control, " Velocidad ");
  EXPECT_EQ(control.Lienzo(), primera);
}

TEST(BordeVentana, BlancoArribaGrisAbajo) {
  PanelImagen ventana;
  ventana.resize(50, 40);
  // The background is set first and the border is drawn over it, so the inner pixels keep this
  // gray.
  ventana.ColorFondo(Gris);
  DibujaBordeVentana(ventana);
  const QImage& l = ventana.Lienzo();
  // Rows 0 and 1 and columns 0 and 1 are white, giving a two-pixel light edge at the top and left.
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {20, 0}, {20, 1}, {0, 20}, {1, 20}})
    EXPECT_EQ(l.pixel(x, y), Blanco) << x << "," << y;
  // The last two rows and columns are shadow, giving the dark edge on the bottom and right.
  for (const auto& [x, y] : {std::pair{49, 39}, {48, 38}, {48, 20}, {49, 20}, {20, 38}, {20, 39}})
    EXPECT_EQ(l.pixel(x, y), Sombra) << x << "," << y;
  EXPECT_EQ(l.pixel(2, 2), Gris);
  EXPECT_EQ(l.pixel(47, 37), Gris);
}

TEST(EnmarcaControl, MarcoTituloYControlCentrado) {
  PanelImagen ventana;
  ventana.resize(200, 80);
  ventana.ColorFondo(Gris);
  QWidget caja(&ventana);
  caja.resize(102, 20);
  caja.hide();
  // The control is placed at x 10, y 20 with a caption; the frame's top line lands at y 35 and its
  // right edge at x 155 to 156.
  EnmarcaControl(ventana, caja, 10, 20, "Nombre");
  // (145 - 102) / 2 + 11 = 32.5, halves to even.
  EXPECT_EQ(caja.pos(), QPoint(32, 28));
  // EnmarcaControl also shows the control, which was hidden before the call.
  EXPECT_FALSE(caja.isHidden());
  const QImage& l = ventana.Lienzo();
  EXPECT_EQ(l.pixel(10, 35), Blanco);
  EXPECT_EQ(l.pixel(11, 36), Sombra);
  EXPECT_EQ(l.pixel(155, 50), Blanco);
  EXPECT_EQ(l.pixel(155, 51), Sombra);
  EXPECT_EQ(l.pixel(156, 40), Sombra);
  EXPECT_TRUE(Colores(l).count(Azul));
}

class Pulsador : public ::testing::Test {
 protected:
  // The column and row numbers used below (127 to 130, rows 46 and 70) only make sense for a 138 x
  // 200 sheet, so a different sheet stops the fixture here.
  void SetUp() override {
    ASSERT_EQ(Hojas().BmpContr.size(), QSize(138, 200));
    juego.cfg.Velocidad = 50;
  }
  // Column x of the panel equals column columnaHoja of the face at row fila.
  void ColumnaIgual(const PanelImagen& panel, int x, int columnaHoja, int fila) {
    for (int y = 0; y < 23; ++y)
      ASSERT_EQ(panel.Lienzo().pixel(x, y), Hojas().BmpContr.pixel(columnaHoja, fila + y))
          << "columna " << x << " fila " << y;
  }
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
};

TEST_F(Pulsador, SeEstiraOSeRecortaAlAnchoDelPanel) {
  // An empty caption leaves only the key face, so every pixel can be traced to the sheet.
  juego.tablas.TituloControl[54] = "";
  for (const int ancho : {88, 130, 131, 132, 200}) {
    for (const bool pulsado : {false, true}) {
      // The released face starts at sheet row 46 and the pressed face at row 70.
      const int fila = pulsado ? 70 : 46;
      PanelImagen panel;
      panel.resize(ancho, 23);
      DibujaPulsador(juego, panel, 54, pulsado, false);
      SCOPED_TRACE(testing::Message() << "ancho " << ancho << (pulsado ? " pulsado" : ""));
      for (int x = 0; x < ancho; ++x) {
        int columna;
        // The last two columns always come from sheet columns 129 and 130. Panels wider than 131
        // repeat sheet column 127 from x 27 on, and narrower ones are copied and cropped. For
        // width 200: x 199 maps to 130, x 100 maps to 127 and x 10 maps to 10.
        if (x >= ancho - 2)
          columna = 129 + (x - (ancho - 2));
        else if (ancho > 131 && x >= 27)
          columna = 127;
        else
          columna = x;
        ColumnaIgual(panel, x, columna, fila);
      }
    }
  }
}

TEST_F(Pulsador, ElTituloQuedaCentrado) {
  juego.tablas.TituloControl[54] = "Resto de fichas al azar";
  juego.tablas.TituloControl[51] = "Opciones";
  for (const auto& [indice, ancho] : {std::pair<int16_t, int>{54, 130}, {51, 88}, {51, 200}}) {
    PanelImagen liso;
    liso.resize(ancho, 23);
    // Index 0 with an empty caption gives a blank key, so any pixel that differs from it is
    // caption ink.
    juego.tablas.TituloControl[0] = "";
    DibujaPulsador(juego, liso, 0, false, false);
    PanelImagen panel;
    panel.resize(ancho, 23);
    DibujaPulsador(juego, panel, indice, false, false);
    int izquierda = ancho, derecha = -1;
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < ancho; ++x)
        if (panel.Lienzo().pixel(x, y) != liso.Lienzo().pixel(x, y)) {
          izquierda = std::min(izquierda, x);
          derecha = std::max(derecha, x);
        }
    ASSERT_GE(derecha, izquierda) << "no se escribió el título";
    const QString titulo = QString::fromStdString(juego.tablas.TituloControl[indice]);
    const int anchoTexto = panel.AnchoTexto(titulo, FuenteControles());
    // The expected text box starts at round((ancho - anchoTexto) / 2 - 1). For example, width 88
    // with text 50 wide gives 18; nearbyint rounds halves to even.
    const int x = static_cast<int>(std::nearbyint((ancho - anchoTexto) / 2.0 - 1));
    // The ink lies within the text's box, shifted one pixel for the emboss.
    EXPECT_GE(izquierda, x) << indice << " en " << ancho;
    EXPECT_LE(derecha, x + anchoTexto) << indice << " en " << ancho;
    // The margins left and right of the ink may differ by at most 4 pixels.
    EXPECT_LE(std::abs(izquierda - (ancho - 1 - derecha)), 4) << indice << " en " << ancho;
  }
}

TEST_F(Pulsador, PausaYSonidoSoloCuandoSePide) {
  juego.tablas.TituloControl[52] = "Conclusiones";
  PanelImagen panel;
  panel.resize(88, 23);
  int64_t antes = reloj.Ahora();
  DibujaPulsador(juego, panel, 52, false, false);
  // A plain draw with neither press nor pause spends no clock time, but it still sets
  // CursorActual.
  EXPECT_EQ(reloj.Ahora(), antes);
  EXPECT_EQ(juego.CursorActual, 21);

  antes = reloj.Ahora();
  DibujaPulsador(juego, panel, 52, true, true);
  // Sound 6 (40 ms) and then 210 units at speed 50.
  EXPECT_GE(reloj.Ahora() - antes, 40 + 210);
  EXPECT_LE(reloj.Ahora() - antes, 40 + 210 + 5);

  // With sound off only the 210-unit pause remains, which shows that the other 40 units belonged
  // to sound 6.
  juego.cfg.Sonido = Falso;
  antes = reloj.Ahora();
  DibujaPulsador(juego, panel, 52, true, true);
  EXPECT_GE(reloj.Ahora() - antes, 210);
  EXPECT_LE(reloj.Ahora() - antes, 210 + 3);
}

TEST_F(Pulsador, IndiceFueraDeLosTitulosDibujaLaTeclaSinTitulo) {
  juego.tablas.TituloControl[0] = "";
  PanelImagen liso;
  liso.resize(88, 23);
  DibujaPulsador(juego, liso, 0, false, false);
  juego.tablas.TituloControl[52] = "Conclusiones";
  // Indices both above and below the caption table must fall back to the uncaptioned key.
  for (const int16_t indice : {300, -4}) {
    // Drawn over a key that carried a caption, so a leftover would show.
    PanelImagen panel;
    panel.resize(88, 23);
    DibujaPulsador(juego, panel, 52, false, false);
    // Guards the check below: if the captioned key matched the blank one, the later equality would
    // prove nothing.
    ASSERT_NE(panel.Lienzo(), liso.Lienzo());
    DibujaPulsador(juego, panel, indice, false, false);
    EXPECT_EQ(panel.Lienzo(), liso.Lienzo()) << indice;
  }
}

}  // namespace
}  // namespace quirvano
