/*
 * Lays out the table window for a screen size. It fills the shared Disposicion extents (table size
 * and centre, button tops, analysis and tile-box positions) and places and paints the bar's
 * buttons, the recorder, the analysis controls and the random-deal button, giving clickable panels
 * the hand cursor. CalculaPosicionesManos must run after the table's size and centre are set, and
 * the deal button is placed after it because it reads FinMano[4]. Last, the turn loop's waiting
 * flags are cleared.
 */
#include "render/disposicion_mesa.h"

#include <algorithm>
#include <cmath>

#include "engine/sonidos_cursores.h"
#include "render/posiciones_manos.h"
#include "table/analisis_visible.h"
#include "toolkit/cursores.h"
#include "toolkit/hojas.h"
#include "toolkit/pulsador.h"

namespace quirvano {

namespace {

// Colours of the button bar, as 0xBBGGRR.
constexpr uint32_t ColorBotonera = 0x102068;
constexpr uint32_t ColorMarcoBotonera = 0x2040E0;
constexpr uint32_t ColorLuzBotonera = 0x6080E0;

constexpr int AnchoBotonera = 90;

// std::nearbyint in the default rounding mode sends halves to the even neighbour: 709 gives 354
// and 711 gives 356.
int16_t Mitad(int valor) { return static_cast<int16_t>(std::nearbyint(valor / 2.0)); }

// The frame is drawn first, then the light lines along the top and left edges over it.
void DibujaBotonera(PanelImagen& barra) {
  const int w = barra.width(), h = barra.height();
  barra.ColorFondo(ColorBgr(ColorBotonera));
  barra.Rectangulo(0, 0, w - 1, h - 1, ColorBgr(ColorMarcoBotonera));
  barra.Linea(0, 0, w, 0, ColorBgr(ColorLuzBotonera));
  barra.Linea(0, 0, 0, h, ColorBgr(ColorLuzBotonera));
}

}  // namespace

void DisponeMesa(VentanaMesa& mesa, int anchoPantalla, int altoPantalla) {
  Juego& juego = mesa.juego();
  auto& d = juego.disp;
  const QImage& vario = Hojas().BmpVario;
  const QImage& botones = Hojas().BmpBoton;

  // A 1024 x 768 screen gives AnchoMesa 934 and centre (467, 384); anything smaller is treated as
  // 800 x 600.
  d.AnchoPantalla = static_cast<int16_t>(std::max(anchoPantalla, 800));
  d.AltoMesa = static_cast<int16_t>(std::max(altoPantalla, 600));
  // On a screen narrower than the layout the bar stays inside the screen, over
  // the table's right edge, so that its buttons, exit included, can be reached.
  const int bordeBotonera = std::min<int>(anchoPantalla, d.AnchoPantalla);
  // On a 640-wide screen the layout is 800 wide, but the bar starts at 640 - 90 = 550 rather than
  // 710.
  ColocaPanel(*mesa.Pic_Botonera, bordeBotonera - AnchoBotonera, 0, AnchoBotonera, d.AltoMesa);
  d.AnchoMesa = static_cast<int16_t>(d.AnchoPantalla - AnchoBotonera);
  d.CentroMesaX = Mitad(d.AnchoMesa);
  d.CentroMesaY = Mitad(d.AltoMesa);
  CalculaPosicionesManos(juego);
  DibujaBotonera(*mesa.Pic_Botonera);

  // Button 5 stands above button 4.
  constexpr int16_t Tops[9] = {0, 5, 65, 125, 245, 185, 305, 365, 425};
  for (int i = 1; i <= 8; ++i) {
    d.PosicionBoton[static_cast<std::size_t>(i)] = Tops[i];
    ColocaPanel(*mesa.Pic_Boton[static_cast<std::size_t>(i)], 20, Tops[i], 48, 48);
  }
  // Button 9 is 36 high and sits 41 pixels above the table's bottom.
  ColocaPanel(*mesa.Pic_Boton[9], 20, d.AltoMesa - 41, 48, 36);

  // Continuar sits centred in the gap between 50 pixels below button 8 and button 9.
  const int arriba8 = d.PosicionBoton[8];
  const int arriba9 = mesa.Pic_Boton[9]->y();
  const int altoContinuar = mesa.Pic_BotContinuar->height();
  // The height is read before the panel is resized to 36. For a table 600 high (button 9 at 559)
  // and a 36-high button, the top is 425 + 50 + (559 - 425 - 50 - 36) / 2 = 499.
  ColocaPanel(*mesa.Pic_BotContinuar, 3,
              static_cast<int>(
                  std::nearbyint(arriba8 + 50 + (arriba9 - arriba8 - 50 - altoContinuar) / 2.0)),
              86, 36);

  // Faces are 48-wide cells at a 49-pixel pitch on the button sheet, e.g. button 3 from x 98.
  for (int i = 1; i <= 8; ++i)
    mesa.Pic_Boton[static_cast<std::size_t>(i)]->Copia(0, 0, 48, 48, botones, (i - 1) * 49, 0);
  mesa.Pic_Boton[9]->Copia(0, 0, 48, 36, botones, 392, 6);
  for (int i = 1; i <= 9; ++i) {
    CambiaCursor(juego, mesa.Pic_Boton[static_cast<std::size_t>(i)], CursorMano);
    mesa.CursorBoton[static_cast<std::size_t>(i)] = CursorMano;
  }

  PanelImagen& colorear = *mesa.Pic_BotFicCol;
  // The colour toggle shows the cell at x 301 when colouring is on, 276 when it is off.
  colorear.Copia(0, 0, 24, 24, vario, juego.cfg.ColorearFichas ? 301 : 276, 65);
  colorear.update();
  colorear.setVisible(juego.cfg.MostrarColorear);
  CambiaCursor(juego, &colorear, CursorMano);

  ColocaPanel(*mesa.Pic_Grabadora, d.AnchoMesa - 55, d.AltoMesa - 76, 50, 75);
  d.AnchoAnalisisMin = 105;
  d.AltoAnalisisMin = 30;
  // The minimised analysis box sits 105 pixels left of the recorder, 30 pixels up from the bottom.
  d.AnalisisMinX = static_cast<int16_t>(mesa.Pic_Grabadora->x() - 105);
  d.AnalisisMinY = static_cast<int16_t>(d.AltoMesa - 30);

  mesa.Pic_AnaBotMaxi->hide();
  const int xTitulo[4] = {0, 19, 38, 57};
  PanelImagen* titulos[4] = {mesa.Pic_AnaBotCerrar, mesa.Pic_AnaBotMini, mesa.Pic_AnaBotMaxi,
                             mesa.Pic_AnaBotSitu};
  for (int i = 0; i < 4; ++i) titulos[i]->Copia(0, 0, 19, 19, vario, xTitulo[i], 75);
  for (int i = 51; i <= 53; ++i) {
    PanelImagen& seccion = *mesa.Pic_Pulsador(i);
    // Sections 51 to 53 keep their position; only their size becomes 88 x 23.
    ColocaPanel(seccion, seccion.x(), seccion.y(), 88, 23);
    DibujaPulsador(juego, seccion, static_cast<int16_t>(i), false, false);
  }

  mesa.Pic_Analisis->setVisible(DebeMostrarAnalisis(juego));
  const auto& cfg = juego.cfg;
  mesa.ColocaAnalisis(cfg.AnaIzq, cfg.AnaArriba, cfg.AnaAncho, cfg.AnaAlto + 1);
  for (PanelImagen* titulo : titulos) CambiaCursor(juego, titulo, CursorMano);

  // The marble picture is 9 pixels wider and 2 taller than the laid-out screen.
  mesa.Pic_Marmol = QImage(d.AnchoPantalla + 9, d.AltoMesa + 2, QImage::Format_RGB32);
  mesa.Pic_Marmol.fill(mesa.ColorDeFondo());

  // The list may round its height to whole rows: its top follows what it took.
  mesa.Lis_Grabadora->resize(165, 72);
  mesa.Lis_Grabadora->move(0, d.AltoMesa - mesa.Lis_Grabadora->height());

  colorear.move(d.AnchoMesa - colorear.width() - 3, 3);
  // Centres a 254 x 342 box, raised 20 pixels: for 934 x 768, X is 340 and Y is nearbyint(213 -
  // 20) = 193.
  d.CuadroFichasX = Mitad(d.AnchoMesa - 254);
  d.CuadroFichasY = static_cast<int16_t>(std::nearbyint((d.AltoMesa - 342) / 2.0 - 20));

  // The random-deal button, centred between seat 4's hand and the bar, below
  // the manual deal's triangle.
  PanelImagen& reparto = *mesa.Pic_Pulsador(54);
  ColocaPanel(reparto, reparto.x(), reparto.y(), 130, 23);
  DibujaPulsador(juego, reparto, 54, false, false);
  const int fin4 = d.FinMano[4];
  const int fondo = d.CuadroFichasY + 342;
  // With AnchoMesa 934, FinMano[4] 600 and CuadroFichasY 193, the button goes to x (334 - 130) / 2
  // + 600 = 702 and y nearbyint(535 + 104.5) = 640.
  reparto.move(static_cast<int>(std::nearbyint(((d.AnchoMesa - fin4) - 130) / 2.0 + fin4)),
               static_cast<int>(std::nearbyint(fondo + (d.AltoMesa - fondo - 24) / 2.0)));

  CambiaCursor(juego, mesa.Ima_FlechaIzq, CursorMano);
  CambiaCursor(juego, mesa.Ima_FlechaDer, CursorMano);

  auto& p = juego.partida;
  // Clears any wait set before the layout so the turn loop starts without one.
  p.EsperandoUsuario = Falso;
  p.EsperandoExtremo = Falso;
  p.EligiendoSalida = Falso;
  p.PideSugerencia = Falso;
}

}  // namespace quirvano
