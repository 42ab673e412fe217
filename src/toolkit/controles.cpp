/*
 * Draws the shared look of the custom controls onto PanelImagen panels: etched frames with a
 * centred caption, embossed text and the raised border of a window. DibujaBaseControl and
 * EnmarcaControl both write their captions through EscribeConRelieve in the font FuenteControles
 * returns. None of these functions calls Refresca, so the caller decides when the drawing reaches
 * the screen.
 */
#include "toolkit/controles.h"

#include <cmath>

#include "platform/texto_utf8.h"
#include "toolkit/fuentes.h"

namespace quirvano {

QFont FuenteControles() { return FuenteSistema(8.25); }

void EscribeConRelieve(PanelImagen& destino, int x, int y, const QString& texto,
                       bool transparente) {
  const QFont fuente = FuenteControles();
  destino.EscribeTexto(x, y, texto, fuente, ColorBgr(ColorMarcoClaro), transparente);
  destino.EscribeTexto(x + 1, y + 1, texto, fuente, ColorBgr(ColorRelieve), true);
}

void DibujaBaseControl(PanelImagen& control, const std::string& titulo) {
  control.ColorFondo(ColorBgr(ColorBaseControl));
  const std::string limpio = Recorta(titulo);
  // With a caption the frame starts 6 pixels down, so the caption written at y -2 sits across the
  // frame's top line.
  const int y0 = limpio.empty() ? 0 : 6;
  const int ancho = control.width();
  const int alto = control.height();
  // Two rectangles one pixel apart, light then dark, give the etched groove; the dark one drawn
  // second covers the light one where they meet.
  control.Rectangulo(0, y0, ancho - 2, alto - 2, ColorBgr(ColorMarcoClaro));
  control.Rectangulo(1, y0 + 1, ancho - 1, alto - 1, ColorBgr(ColorMarcoOscuro));
  if (limpio.empty()) return;
  // The opaque cell of the caption hides the frame's top line behind it.
  const QString texto = QString::fromStdString(" " + limpio + "  ");
  const int anchoTexto = control.AnchoTexto(texto, FuenteControles());
  // The caption is centred and rounded down: on a panel 121 wide, a 40-pixel caption starts at
  // floor(40.5) = 40.
  const int x = static_cast<int>(std::floor((ancho - anchoTexto) / 2.0));
  EscribeConRelieve(control, x, -2, texto, false);
}

void EnmarcaControl(PanelImagen& ventana, QWidget& control, int x, int y,
                    const std::string& titulo) {
  ventana.Rectangulo(x, y, x + 145, y + 30, ColorBgr(ColorMarcoClaro));
  ventana.Rectangulo(x + 1, y + 1, x + 146, y + 31, ColorBgr(ColorMarcoOscuro));
  const QString texto = QString::fromStdString(titulo);
  const int anchoTexto = ventana.AnchoTexto(texto, FuenteControles());
  // Centred in the 145-pixel frame: a 45-pixel caption at x = 10 starts at 50 + 10 = 60.
  const int textoX = static_cast<int>(std::nearbyint((145 - anchoTexto) / 2.0 + x));
  EscribeConRelieve(ventana, textoX, y - 8, texto, false);
  // The control sits one pixel right of the frame's centre and 8 pixels below its top line.
  const int controlX = static_cast<int>(std::nearbyint((145 - control.width()) / 2.0 + x + 1));
  control.move(controlX, y + 8);
  control.setVisible(true);
}

void DibujaBordeVentana(PanelImagen& ventana) {
  const int ancho = ventana.width();
  const int alto = ventana.height();
  // The whole 2-pixel border is drawn white first; the two grey lines then cover its right and
  // bottom sides.
  ventana.Rectangulo(1, 1, ancho - 1, alto - 1, ColorBgr(ColorMarcoClaro), 2);
  ventana.Linea(ancho - 1, alto - 1, ancho - 1, 1, ColorBgr(ColorMarcoOscuro), 2);
  ventana.Linea(ancho - 1, alto - 1, 1, alto - 1, ColorBgr(ColorMarcoOscuro), 2);
}

}  // namespace quirvano
