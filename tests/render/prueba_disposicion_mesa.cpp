/*
 * Checks how DisponeMesa lays out the table window for a given screen size. MesaDePrueba supplies
 * juego, mesa() and ui. The tests read the layout values stored in juego.disp and the geometry of
 * the bar, buttons and panels. They also check the faces copied from Hojas(), the tooltips, the
 * colouring button set by preferences, the clearing of waiting flags, the tiled marble background
 * with its restore calls, and the scoreboard that DibujaMarcador draws on button 6. Some tests
 * call DisponeMesa again with another size, so the checks after that call read the new layout.
 */
#include <gtest/gtest.h>

#include <set>

#include "render/disposicion_mesa.h"
#include "render/fondo_mesa.h"
#include "render/marcador.h"
#include "table/mesa_de_prueba.h"
#include "toolkit/hojas.h"

namespace quirvano {
namespace {

using prueba::MismaZona;

// gtest builds a new fixture object for each test, so a layout or preference changed in one test
// does not carry into the next.
class DisposicionMesa : public ::testing::Test, public prueba::MesaDePrueba {};

// Gives the position relative to the parent widget, as Qt's geometry() does, so bar buttons are
// measured inside the bar.
QRect Caja(const QWidget* w) { return w->geometry(); }

TEST_F(DisposicionMesa, PantallaDe800x600) {
  const auto& d = juego.disp;
  EXPECT_EQ(d.AnchoPantalla, 800);
  EXPECT_EQ(d.AltoMesa, 600);
  // 710 leaves 90 pixels for the bar that the checks below place at x 710; the centres 355 and 300
  // are half of 710 and of 600.
  EXPECT_EQ(d.AnchoMesa, 710);
  EXPECT_EQ(d.CentroMesaX, 355);
  EXPECT_EQ(d.CentroMesaY, 300);
  EXPECT_EQ(d.CuadroFichasX, 228);
  EXPECT_EQ(d.CuadroFichasY, 109);
  EXPECT_EQ(d.AnalisisMinX, 550);
  EXPECT_EQ(d.AnalisisMinY, 570);
  // Index 0 is unused. The tops step by 60 from 5, but button 4 sits at 245 and button 5 at 185,
  // so the order on the bar differs from the index order.
  const int tops[9] = {0, 5, 65, 125, 245, 185, 305, 365, 425};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(d.PosicionBoton[i], tops[i]);
    EXPECT_EQ(Caja(mesa().Pic_Boton[i]), QRect(20, tops[i], 48, 48)) << i;
  }
  // 559 + 36 = 595, which leaves button 9 five pixels above the bar's bottom edge.
  EXPECT_EQ(Caja(mesa().Pic_Boton[9]), QRect(20, 559, 48, 36));
  EXPECT_EQ(Caja(mesa().Pic_Botonera), QRect(710, 0, 90, 600));
  EXPECT_EQ(Caja(mesa().Pic_BotContinuar), QRect(3, 499, 86, 36));
  // The recorder ends at x 705 and y 599, inside the 710 by 600 table.
  EXPECT_EQ(Caja(mesa().Pic_Grabadora), QRect(655, 524, 50, 75));
  EXPECT_EQ(Caja(mesa().Lis_Grabadora), QRect(0, 528, 165, 72));
  EXPECT_EQ(Caja(mesa().Pic_BotFicCol), QRect(683, 3, 24, 24));
  // One pixel taller than the saved size, which lays its inside out.
  EXPECT_EQ(Caja(mesa().Pic_Analisis), QRect(20, 20, 320, 241));
  EXPECT_EQ(Caja(mesa().Tex_Ana), QRect(4, 28, 312, 183));
  // No hand yet: seat 4 ends at 354, so the random-deal button is centred
  // between x 354 and the bar, below the triangle that ends at y 451.
  EXPECT_EQ(Caja(mesa().Pic_Pulsador(54)), QRect(467, 514, 130, 23));
  // Only the size of pulsadores 51 to 53 is checked, because their position is not fixed by this
  // layout.
  for (int i = 51; i <= 53; ++i) EXPECT_EQ(mesa().Pic_Pulsador(i)->size(), QSize(88, 23));
  // The marble is wider than the window, so its copy can cover the whole window surface.
  EXPECT_EQ(mesa().Pic_Marmol.size(), QSize(809, 602));
  EXPECT_EQ(mesa().size(), QSize(802, 602));
}

TEST_F(DisposicionMesa, PantallaMayorBajaLoDeAbajoYPantallaMenorSeTomaComo800x600) {
  DisponeMesa(mesa(), 1024, 768);
  const auto& d = juego.disp;
  // 934 = 1024 - 90 and 384 = 768 / 2. Buttons 1 and 8 keep their tops, while button 9 keeps its
  // 41-pixel gap from the bottom (768 - 41 = 727).
  EXPECT_EQ(d.AnchoMesa, 934);
  EXPECT_EQ(d.CentroMesaY, 384);
  EXPECT_EQ(mesa().Pic_Boton[1]->y(), 5);
  EXPECT_EQ(mesa().Pic_Boton[8]->y(), 425);
  EXPECT_EQ(mesa().Pic_Boton[9]->y(), 727);
  // The recorder keeps its distance from the right and bottom edges: 879 = 934 - 55 and 692 = 768
  // - 76.
  EXPECT_EQ(mesa().Pic_Grabadora->pos(), QPoint(879, 692));
  EXPECT_EQ(mesa().Lis_Grabadora->y(), 696);
  // 425 + 50 + (727 - 425 - 50 - 36) / 2
  EXPECT_EQ(mesa().Pic_BotContinuar->y(), 583);

  // A screen smaller than 800x600 is stored as 800x600 in every layout value.
  DisponeMesa(mesa(), 640, 480);
  EXPECT_EQ(d.AnchoPantalla, 800);
  EXPECT_EQ(d.AltoMesa, 600);
  EXPECT_EQ(d.AnchoMesa, 710);
}

// After a display switch that failed the screen stays narrower than the
// layout: the bar, with its exit button, must still be on the screen.
TEST_F(DisposicionMesa, EnPantallaEstrechaLaBarraQuedaDentro) {
  // The bar's right pixel at 639 puts it at x 550. The exit button, moved into window coordinates,
  // must fit inside 640x480.
  DisponeMesa(mesa(), 640, 480);
  const QRect barra = mesa().Pic_Botonera->geometry();
  EXPECT_EQ(barra.right(), 639);
  const QRect salida = mesa().Pic_Boton[8]->geometry().translated(barra.topLeft());
  EXPECT_TRUE(QRect(0, 0, 640, 480).contains(salida));
  // Laying out again at 800x600 returns the bar to 710, so the narrow-screen shift is not kept.
  DisponeMesa(mesa(), 800, 600);
  EXPECT_EQ(mesa().Pic_Botonera->x(), 710);
}

TEST_F(DisposicionMesa, LaBarraTieneMarcoYLuz) {
  const QImage& barra = mesa().Pic_Botonera->Lienzo();
  const QRgb marco = ColorBgr(0x2040E0), luz = ColorBgr(0x6080E0);
  ASSERT_EQ(barra.size(), QSize(90, 600));
  // The right column is checked from y 1 and the top row up to x 89, so the top-right pixel
  // belongs to the light edge. The interior must match neither colour.
  for (int y : {1, 300, 599}) EXPECT_EQ(barra.pixel(89, y), marco) << y;
  for (int x : {1, 45, 89}) EXPECT_EQ(barra.pixel(x, 599), marco) << x;
  for (int x : {0, 45, 89}) EXPECT_EQ(barra.pixel(x, 0), luz) << x;
  for (int y : {0, 300, 598}) EXPECT_EQ(barra.pixel(0, y), luz) << y;
  const QRgb dentro = barra.pixel(45, 300);
  EXPECT_NE(dentro, marco);
  EXPECT_NE(dentro, luz);
}

TEST_F(DisposicionMesa, CarasCopiadasDeLasHojas) {
  const QImage& botones = Hojas().BmpBoton;
  const QImage& vario = Hojas().BmpVario;
  // Buttons 1 to 8 sit 49 pixels apart on the sheet, 48 wide plus a one-pixel gap. Button 9
  // therefore starts at 8 × 49 = 392.
  for (int i = 1; i <= 8; ++i)
    EXPECT_TRUE(MismaZona(botones, QRect((i - 1) * 49, 0, 48, 48), mesa().Pic_Boton[i]->Lienzo(),
                          QPoint(0, 0)))
        << i;
  EXPECT_TRUE(MismaZona(botones, QRect(392, 6, 48, 36), mesa().Pic_Boton[9]->Lienzo(), {0, 0}));
  EXPECT_TRUE(MismaZona(vario, QRect(276, 65, 24, 24), mesa().Pic_BotFicCol->Lienzo(), {0, 0}));
  const PanelImagen* titulos[4] = {mesa().Pic_AnaBotCerrar, mesa().Pic_AnaBotMini,
                                   mesa().Pic_AnaBotMaxi, mesa().Pic_AnaBotSitu};
  // The four title buttons take 19-pixel cells side by side on row 75 of the sheet.
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(MismaZona(vario, QRect(19 * i, 75, 19, 19), titulos[i]->Lienzo(), {0, 0})) << i;
  EXPECT_TRUE(MismaZona(vario, QRect(0, 0, 50, 75), mesa().Pic_Grabadora->Lienzo(), {0, 0}));
  EXPECT_TRUE(mesa().Pic_AnaBotMaxi->isHidden());
  EXPECT_FALSE(mesa().Pic_AnaBotMini->isHidden());
  EXPECT_FALSE(mesa().Pic_BotFicCol->isHidden());
}

TEST_F(DisposicionMesa, AyudasEmergentesDeLaBarra) {
  const char* const consejos[10] = {"",
                                    " Comenzar una partida ",
                                    " Personalizar ",
                                    " Normas de juego ",
                                    " Tutor de juego ",
                                    " Estadísticas ",
                                    " Marcador ",
                                    " Ayuda de la aplicación ",
                                    " Salir de la aplicación ",
                                    " Mensajes en red "};
  // Index 0 of consejos is unused; each tip keeps its surrounding spaces.
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(mesa().Pic_Boton[i]->toolTip(), QString::fromUtf8(consejos[i])) << i;
    EXPECT_EQ(mesa().CursorBoton[i], 21) << i;
  }
}

TEST_F(DisposicionMesa, BotonDeColorearSegunLasPreferencias) {
  juego.cfg.ColorearFichas = Cierto;
  juego.cfg.MostrarColorear = Falso;
  DisponeMesa(mesa(), 800, 600);
  // With colouring on, the face comes from x 301 rather than the 276 used in the default test.
  EXPECT_TRUE(MismaZona(Hojas().BmpVario, QRect(301, 65, 24, 24), mesa().Pic_BotFicCol->Lienzo(),
                        {0, 0}));
  // Hidden, but still placed in the corner.
  EXPECT_TRUE(mesa().Pic_BotFicCol->isHidden());
  EXPECT_EQ(mesa().Pic_BotFicCol->pos(), QPoint(683, 3));
}

TEST_F(DisposicionMesa, LaDisposicionTerminaLasEsperas) {
  auto& p = juego.partida;
  // All four flags are set together, so the test shows that one layout call clears each of them.
  p.EsperandoUsuario = p.EsperandoExtremo = p.EligiendoSalida = p.PideSugerencia = Cierto;
  DisponeMesa(mesa(), 800, 600);
  EXPECT_FALSE(p.EsperandoUsuario);
  EXPECT_FALSE(p.EsperandoExtremo);
  EXPECT_FALSE(p.EligiendoSalida);
  EXPECT_FALSE(p.PideSugerencia);
}

// True when every pixel equals the one at the same place modulo 640x512. For example, (700, 520)
// must match (60, 8).
bool Periodica(const QImage& imagen) {
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if (imagen.pixel(x, y) != imagen.pixel(x % 640, y % 512)) return false;
  return true;
}

TEST_F(DisposicionMesa, FondoSinCosturasYCopiaLimpia) {
  const QImage& marmol = mesa().Pic_Marmol;
  const QImage& mesaOriginal = Hojas().Mesa;
  ASSERT_EQ(mesaOriginal.size(), QSize(640, 512));
  EXPECT_TRUE(MismaZona(mesaOriginal, QRect(0, 0, 640, 512), marmol, {0, 0}));
  // 640 + 169 = 809 and 512 + 90 = 602 give the marble's full size. Rows are sampled every 7 and
  // columns every 5.
  for (int y = 0; y < 512; y += 7)
    for (int x = 0; x < 169; ++x) ASSERT_EQ(marmol.pixel(640 + x, y), marmol.pixel(x, y));
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 809; x += 5) ASSERT_EQ(marmol.pixel(x, 512 + y), marmol.pixel(x, y));
  EXPECT_TRUE(Periodica(marmol));
  // The window's surface is the clean copy.
  const QImage& lienzo = mesa().Lienzo();
  EXPECT_TRUE(MismaZona(lienzo, lienzo.rect(), marmol, {0, 0}));
  // The table picture is not one plain colour, or none of this would show a seam.
  std::set<QRgb> colores;
  for (int x = 0; x < 640; x += 3) colores.insert(mesaOriginal.pixel(x, 200));
  EXPECT_GT(colores.size(), 1u);
}

TEST_F(DisposicionMesa, PantallasMayoresQue1280x1024TambienQuedanCubiertas) {
  QImage grande(2000, 1300, QImage::Format_RGB32);
  // Magenta marks any pixel that TeselaMesa leaves untouched, because Periodica compares that
  // pixel with the first tile.
  grande.fill(Qt::magenta);
  TeselaMesa(grande, Hojas().Mesa);
  EXPECT_TRUE(Periodica(grande));
  // The tile at (1280, 512) lies past the 1280x1024 area and still matches the original picture.
  EXPECT_TRUE(MismaZona(Hojas().Mesa, QRect(0, 0, 640, 512), grande, {1280, 1024 - 512}));
}

TEST_F(DisposicionMesa, BorrarCopiaDeLaMesaLimpia) {
  mesa().RectanguloLleno(100, 100, 50, 40, qRgb(1, 2, 3));
  // RestauraFondo copies only the given rectangle back from Pic_Marmol; the rest of the surface
  // was never changed.
  mesa().RestauraFondo(100, 100, 50, 40);
  EXPECT_TRUE(MismaZona(mesa().Lienzo(), mesa().Lienzo().rect(), mesa().Pic_Marmol, {0, 0}));
  mesa().RectanguloLleno(0, 0, 802, 602, qRgb(1, 2, 3));
  // LimpiaMesa restores the whole 802x602 surface in one call.
  ui.LimpiaMesa();
  EXPECT_TRUE(MismaZona(mesa().Lienzo(), mesa().Lienzo().rect(), mesa().Pic_Marmol, {0, 0}));
}

// Pixels of the button in a colour, within a box.
int CuentaColor(const QImage& imagen, const QRect& zona, QRgb color) {
  int n = 0;
  // Both bounds are inclusive, because QRect's bottom() and right() are the last pixel inside the
  // box.
  for (int y = zona.top(); y <= zona.bottom(); ++y)
    for (int x = zona.left(); x <= zona.right(); ++x)
      if ((imagen.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) ++n;
  return n;
}

class Marcador : public DisposicionMesa {
 protected:
  void Anota(int nosotros, int ellos) {
    auto& p = juego.partida;
    // Two entries make index 1 exist. Entry 0 stays default, and NumMano 1 points at the only
    // scored hand.
    p.Anotaciones.assign(2, Anotacion{});
    p.Anotaciones[1].DecenasNosotros = static_cast<int16_t>(nosotros);
    p.Anotaciones[1].DecenasEllos = static_cast<int16_t>(ellos);
    p.NumMano = 1;
  }
  // DibujaMarcador draws the score on button 6's face, so every check reads that image.
  const QImage& Cara() { return mesa().Pic_Boton[6]->Lienzo(); }
  const QRgb azul = ColorBgr(0xFF0000);
};

TEST_F(Marcador, ParejasConTotalesDeDosCifras) {
  Anota(7, 45);
  ui.DibujaMarcador();
  EXPECT_EQ(juego.partida.TotalNosotros, 7);
  EXPECT_EQ(juego.partida.TotalEllos, 45);
  // The two totals sit below the N and the E, left and right of the middle.
  EXPECT_GT(CuentaColor(Cara(), QRect(6, 28, 14, 16), azul), 0);
  EXPECT_GT(CuentaColor(Cara(), QRect(22, 28, 17, 16), azul), 0);
  EXPECT_EQ(CuentaColor(Cara(), QRect(0, 0, 48, 26), azul), 0);
}

TEST_F(Marcador, UnTotalDeTresCifrasCambiaLaCaraDeLasDos) {
  Anota(99, 100);
  ui.DibujaMarcador();
  // Both totals written from x 17, one per line.
  EXPECT_EQ(CuentaColor(Cara(), QRect(0, 0, 17, 48), azul), 0);
  EXPECT_GT(CuentaColor(Cara(), QRect(17, 11, 31, 14), azul), 0);
  EXPECT_GT(CuentaColor(Cara(), QRect(17, 27, 31, 14), azul), 0);
}

TEST_F(Marcador, IndividualSinElAsientoTres) {
  juego.cfg.ModoJuego = 2;
  juego.cfg.EstadoJugador[3] = 2;
  auto& p = juego.partida;
  p.Anotaciones.assign(2, Anotacion{});
  // Entry 0 of DecenasJugador is unused; seats 1 to 4 score 1 to 4. Seat 3 has a score but its box
  // must show no blue.
  p.Anotaciones[1].DecenasJugador = {0, 1, 2, 3, 4};
  p.NumMano = 1;
  ui.DibujaMarcador();
  EXPECT_GT(CuentaColor(Cara(), QRect(6, 16, 11, 11), azul), 0);   // seat 1
  EXPECT_GT(CuentaColor(Cara(), QRect(17, 6, 11, 10), azul), 0);   // seat 2
  EXPECT_EQ(CuentaColor(Cara(), QRect(28, 25, 12, 10), azul), 0);  // seat 3 is out
  EXPECT_GT(CuentaColor(Cara(), QRect(17, 35, 11, 11), azul), 0);  // seat 4
}

}  // namespace
}  // namespace quirvano
