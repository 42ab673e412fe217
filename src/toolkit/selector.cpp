/*
 * Selector and on/off controls, plus the lookups of control captions and value texts in
 * juego.tablas. DibujaSelector draws the base frame, the knob, the slot and the value's text
 * centred with a shadow. AvanzaSelector steps the value, wrapping at the first blank text, shows
 * the pressed knob for a pause, then redraws the selector. DibujaBuleano draws a mark with the
 * caption beside it.
 */
#include "toolkit/selector.h"

#include <cmath>

#include "engine/pausa.h"
#include "engine/sonidos_cursores.h"
#include "platform/texto_utf8.h"
#include "toolkit/controles.h"
#include "toolkit/cursores.h"
#include "toolkit/hojas.h"
#include "toolkit/sonidos.h"

namespace quirvano {

namespace {

constexpr int AnchoMando = 29, AltoMando = 20;
constexpr int MandoX = 4, RanuraY = 14;
constexpr uint32_t ColorSombraValor = 0x759575;

}  // namespace

// An index or value outside the table returns a static empty string, so the returned reference
// stays valid.
const std::string& TextoDeValor(const Juego& juego, int indice, int valor) {
  static const std::string vacio;
  const auto& textos = juego.tablas.TextoValor;
  if (indice < 0 || indice >= static_cast<int>(textos.size())) return vacio;
  const auto& fila = textos[static_cast<std::size_t>(indice)];
  if (valor < 0 || valor >= static_cast<int>(fila.size())) return vacio;
  return fila[static_cast<std::size_t>(valor)];
}

// Returns a copy; an index outside the table gives an empty string.
std::string TituloDeControl(const Juego& juego, int indice) {
  const auto& titulos = juego.tablas.TituloControl;
  if (indice < 0 || indice >= static_cast<int>(titulos.size())) return {};
  return titulos[static_cast<std::size_t>(indice)];
}

void DibujaRanura(PanelImagen& panel) {
  const QImage& hoja = Hojas().BmpContr;
  panel.Copia(35, RanuraY, 5, AltoMando, hoja, 60, 24);
  // The slot's left end is 5 columns wide at x 35; sheet column 64 is repeated to the panel's
  // width minus 5.
  for (int x = 40; x <= panel.width() - 5; ++x) panel.Copia(x, RanuraY, 1, AltoMando, hoja, 64, 24);
}

void DibujaSelector(Juego& juego, PanelImagen& panel, int16_t indice, int16_t valor) {
  DibujaBaseControl(panel, TituloDeControl(juego, indice));
  panel.Copia(MandoX, RanuraY, AnchoMando, AltoMando, Hojas().BmpContr, 0, 24);
  DibujaRanura(panel);
  const QString texto = QString::fromStdString(Recorta(TextoDeValor(juego, indice, valor)));
  const QFont fuente = FuenteControles();
  // The text is centred in the area from x 35 to the width minus 2: at width 145, a 50-pixel text
  // starts at (145 - 37 - 50) / 2 + 35 = 64.
  const int x = static_cast<int>(
      std::nearbyint((panel.width() - 37 - panel.AnchoTexto(texto, fuente)) / 2.0 + 35));
  // The green shadow is written one pixel down and right first, and the black text over it.
  panel.EscribeTexto(x + 1, 20, texto, fuente, ColorBgr(ColorSombraValor));
  panel.EscribeTexto(x, 19, texto, fuente, ColorBgr(0x000000));
  panel.Refresca();
}

void AvanzaSelector(Juego& juego, PanelImagen& panel, int16_t indice, int16_t& valor) {
  ReproduceSonido(juego, 0, SonidoPulsar);
  // The options list their values first and leave the rest blank, so the
  // first blank text marks the end of the list.
  ++valor;
  // The wrap goes to 1, not 0: with texts at 1 to 3, stepping past 3 finds 4 blank and returns to
  // 1.
  if (Recorta(TextoDeValor(juego, indice, valor)).empty()) valor = 1;
  // The pressed knob face is sheet column 30, shown through the pause before the released face is
  // drawn back.
  panel.Copia(MandoX, RanuraY, AnchoMando, AltoMando, Hojas().BmpContr, 30, 24);
  DibujaRanura(panel);
  panel.Refresca();
  HacePausa(juego, 210);
  DibujaSelector(juego, panel, indice, valor);
  ReproduceSonido(juego, 0, SonidoSoltar);
}

void DibujaBuleano(Juego& juego, PanelImagen& panel, int16_t indice, bool valor) {
  DibujaBaseControl(panel, "");
  // Sheet column 120 is the mark for true, 102 for false.
  panel.Copia(4, 3, 17, 17, Hojas().BmpContr, valor ? 120 : 102, 24);
  EscribeConRelieve(panel, 24, 4, QString::fromStdString(Recorta(TituloDeControl(juego, indice))),
                    false);
  CambiaCursor(juego, &panel, CursorMano);
  panel.Refresca();
}

}  // namespace quirvano
