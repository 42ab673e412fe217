/*
 * Draws a push button from BmpContr: the key's face, widened when needed by repeating one body
 * column, its two-column right end at the panel's edge, and the caption embossed on top. It then
 * refreshes the panel, sets the hand pointer, plays the press or release sound when asked, and
 * holds a pressed button on screen with a pause.
 */
#include "toolkit/pulsador.h"

#include <cmath>

#include "engine/pausa.h"
#include "engine/sonidos_cursores.h"
#include "toolkit/controles.h"
#include "toolkit/cursores.h"
#include "toolkit/hojas.h"
#include "toolkit/sonidos.h"

namespace quirvano {

namespace {

constexpr int AnchoCara = 131;
constexpr int AltoCara = 23;
constexpr int FilaSuelto = 46;
constexpr int FilaPulsado = 70;
constexpr int ColumnaCuerpo = 127;  // a plain column of the key's body
constexpr int ColumnaFinal = 129;   // the key's right end, two columns

}  // namespace

void DibujaPulsador(Juego& juego, PanelImagen& panel, int16_t indice, bool pulsado,
                    bool conSonido) {
  const QImage& hoja = Hojas().BmpContr;
  const int fila = pulsado ? FilaPulsado : FilaSuelto;
  const int ancho = panel.width();
  // A wide panel gets the first 129 columns, then body column 127 from x 27 to the width minus 3:
  // at width 200 that fills 27 to 197, leaving 198 and 199 for the end.
  if (ancho > AnchoCara) {
    panel.Copia(0, 0, ColumnaFinal, AltoCara, hoja, 0, fila);
    for (int x = 27; x <= ancho - 3; ++x) panel.Copia(x, 0, 1, AltoCara, hoja, ColumnaCuerpo, fila);
  } else {
    // A panel at most 131 wide gets the whole face; the end copied next overwrites its last two
    // columns.
    panel.Copia(0, 0, AnchoCara, AltoCara, hoja, 0, fila);
  }
  panel.Copia(ancho - 2, 0, 2, AltoCara, hoja, ColumnaFinal, fila);

  const auto& titulos = juego.tablas.TituloControl;
  // An index outside the table gives an empty caption.
  const QString titulo = (indice >= 0 && indice < static_cast<int>(titulos.size()))
                             ? QString::fromStdString(titulos[static_cast<std::size_t>(indice)])
                             : QString();
  const int anchoTexto = panel.AnchoTexto(titulo, FuenteControles());
  // Centred, then moved one pixel left.
  const int x = static_cast<int>(std::nearbyint((ancho - anchoTexto) / 2.0 - 1));
  EscribeConRelieve(panel, x, 5, titulo, true);

  panel.Refresca();
  CambiaCursor(juego, &panel, CursorMano);
  if (conSonido) ReproduceSonido(juego, 0, pulsado ? SonidoPulsar : SonidoSoltar);
  // The pause comes after the drawing, so the pressed face stays visible for 210 pause units.
  if (pulsado) HacePausa(juego, 210);
}

}  // namespace quirvano
