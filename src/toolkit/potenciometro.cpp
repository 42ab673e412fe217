/*
 * Draws and drags the potentiometer. DibujaPotenciometro paints the base frame, the ruler from
 * BmpContr and the knob with its left edge at valor + 8. ArrastraPotenciometro moves the knob by
 * the pointer's travel while the closed-hand pointer is set, restoring the ruler under its old
 * place first, and switches the pointer between the open hand and the default.
 */
#include "toolkit/potenciometro.h"
#include "toolkit/colores.h"

#include <algorithm>

#include "engine/sonidos_cursores.h"
#include "toolkit/controles.h"
#include "toolkit/cursores.h"
#include "toolkit/hojas.h"
#include "toolkit/selector.h"

namespace quirvano {

namespace {

constexpr int AnchoMando = 13, AltoMando = 19;
constexpr int MandoY = 17;

}  // namespace

void DibujaMando(PanelImagen& panel, int x, int y) {
  // The ruler is drawn with sheet column = panel column - 5; the knob takes 11 columns starting
  // two past the one under its left edge and stretches them to 13.
  const QImage trozo = Hojas().BmpContr.copy(x - 3, 2, 11, AltoMando).scaled(AnchoMando, AltoMando);
  panel.Copia(x, y, AnchoMando, AltoMando, trozo, 0, 0);
  panel.Rectangulo(x, y, x + 12, y + 18, ColorBgr(ColorMarcoClaro));
  panel.Linea(x + 12, y, x + 12, y + 19, ColorBgr(ColorMarcoOscuro));
  panel.Linea(x, y + 18, x + 12, y + 18, ColorBgr(ColorMarcoOscuro));
  panel.Linea(x + 6, y + 1, x + 6, y + 17, ColorBgr(Rojo));
  panel.Refresca();
}

void DibujaPotenciometro(Juego& juego, PanelImagen& panel, int16_t indice, int16_t valor) {
  DibujaBaseControl(panel, TituloDeControl(juego, indice));
  panel.Copia(5, 15, 121, 23, Hojas().BmpContr, 0, 0);
  DibujaMando(panel, valor + 8, MandoY);
}

void ArrastraPotenciometro(Juego& juego, PanelImagen& panel, int16_t& valor, int16_t& arrastreX,
                           int x, int y) {
  if (juego.CursorActual == CursorManoCerrada) {
    // The step is clamped so valor stays within 0 to 100: at 95, a 10-pixel move gives d = 5 and
    // valor 100.
    const int d = std::clamp(x - arrastreX, -static_cast<int>(valor), 100 - valor);
    // The ruler under the knob comes back from the sheet before it moves.
    panel.Copia(valor + 8, MandoY, AnchoMando, AltoMando, Hojas().BmpContr, valor + 3, 2);
    valor = static_cast<int16_t>(valor + d);
    DibujaMando(panel, valor + 8, MandoY);
    arrastreX = static_cast<int16_t>(x);
  }
  // The knob's hit area is 13 pixels wide from valor + 8 and runs from y 17 to 35.
  const bool sobreMando = valor + 8 <= x && x <= valor + 20 && 17 <= y && y <= 35;
  if (sobreMando) {
    // Only the default pointer turns into the open hand, so the closed hand of a running drag
    // stays.
    if (juego.CursorActual == CursorNormal) CambiaCursor(juego, &panel, CursorManoAbierta);
  } else if (juego.CursorActual != CursorNormal) {
    CambiaCursor(juego, &panel, CursorNormal);
  }
}

}  // namespace quirvano
