/*
 * Implements the table's drawing primitives by writing straight into a QImage. Sprites and pip
 * patterns are blits from the sheets through CopiaBits with a raster mode, while the small
 * face-down tile is built pixel by pixel from clipped lines. The refresh helpers then push what
 * was drawn to the screen, either one rectangle through a synchronous repaint or the whole table
 * through its own Refresca.
 */
#include "render/dibujo_fichas.h"

#include <QRect>

#include "platform/operaciones_raster.h"
#include "table/ventana_mesa.h"
#include "toolkit/hojas.h"

namespace quirvano {

namespace {

constexpr QRgb Negro = 0xFF000000u;
constexpr QRgb Blanco = 0xFFFFFFFFu;

// Writes one raw 32-bit pixel and silently drops any point outside the image, so lines may run
// past its edges; the scan line is read as QRgb, so the image must have 32 bits per pixel.
void Punto(QImage& imagen, int x, int y, QRgb color) {
  if (x >= 0 && y >= 0 && x < imagen.width() && y < imagen.height())
    reinterpret_cast<QRgb*>(imagen.scanLine(y))[x] = color;
}

// Both ends included.
void Vertical(QImage& imagen, int x, int y1, int y2, QRgb color) {
  for (int y = y1; y <= y2; ++y) Punto(imagen, x, y, color);
}

// Like Vertical, both ends are drawn; with x2 below x1 nothing is drawn.
void Horizontal(QImage& imagen, int x1, int x2, int y, QRgb color) {
  for (int x = x1; x <= x2; ++x) Punto(imagen, x, y, color);
}

}  // namespace

void DibujaSprite(QImage& destino, int x, int y, int w, int h, const QImage& hoja, int px, int py,
                  int mx, int my) {
  // The AND must come first: it clears the sprite's shape and keeps the ground elsewhere, so the
  // XOR then lays the picture's colours only where the mask cleared.
  CopiaBits(destino, x, y, w, h, hoja, mx, my, ModoRaster::Y);
  CopiaBits(destino, x, y, w, h, hoja, px, py, ModoRaster::OExclusivo);
}

void DibujaIconoVario(QImage& destino, int x, int y, int celdaX) {
  DibujaSprite(destino, x, y, 32, 32, Hojas().BmpVario, celdaX, 0, celdaX, 32);
}

void DibujaReverso(QImage& destino, int lado, int x, int y, bool vertical) {
  const int w = vertical ? 20 : 42;
  const int h = vertical ? 42 : 21;
  // Fills all rows but the last and all columns but the outer two; e.g. lying at (0, 0), x 1..40
  // and y 0..19 go black, leaving columns 0 and 41 and row 20 to the edges.
  for (int fila = y; fila <= y + h - 2; ++fila) Horizontal(destino, x + 1, x + w - 2, fila, Negro);
  // The side edges leave their top pixel, which rounds the tile's top corners.
  Vertical(destino, x + w - 1, y + 1, y + h - 2, lado == 1 ? Blanco : Negro);
  Vertical(destino, x, y + 1, y + h - 2, lado == 3 ? Blanco : Negro);
  Horizontal(destino, x + 1, x + w - 2, y + h - 1, Blanco);
}

void DibujaPuntosChicos(QImage& destino, int numero, int x, int y, int variante) {
  // Cells are 16 pixels wide, so value n starts at x 16 * (n - 1), e.g. 4 at x 48; the variant
  // picks the row at 17 * variante.
  if (numero <= 0 || numero > 6) return;
  CopiaBits(destino, x + 2, y + 2, 16, 16, Hojas().Puntitos, 16 * (numero - 1), 17 * variante,
            ModoRaster::Copia);
}

void DibujaPuntosGrandes(QImage& destino, int numero, int x, int y, int variante) {
  if (numero <= 0 || numero > 6) return;
  // Cells are 30 x 30, e.g. a 6 starts at x 150 and variant 1 at y 30.
  CopiaBits(destino, x + 3, y + 3, 30, 30, Hojas().PunNeg, 30 * (numero - 1), 30 * variante,
            ModoRaster::Copia);
}

void DibujaFichaChica(QImage& destino, int x, int y, int palo1, int palo2, bool vertical,
                      bool varianteB, int desfase) {
  const QImage& puntitos = Hojas().Puntitos;
  if (vertical) {
    // The blank upright tile comes from x 140 of the pip sheet; its halves' pips go 21 pixels
    // apart vertically.
    CopiaBits(destino, x, y, 20, 42, puntitos, 140, 0, ModoRaster::Copia);
    DibujaPuntosChicos(destino, palo1, x, y, 1);
    DibujaPuntosChicos(destino, palo2, x, y + 21, 1);
    return;
  }
  CopiaBits(destino, x, y, 42, 21, puntitos, 97, varianteB ? 22 : 0, ModoRaster::Copia);
  DibujaPuntosChicos(destino, palo1, x + desfase, y, 0);
  DibujaPuntosChicos(destino, palo2, x + desfase + 21, y, 0);
}

void RefrescaZona(VentanaMesa& mesa, int x, int y, int ancho, int alto) {
  // An empty or inverted rectangle is skipped rather than handed to repaint.
  if (ancho <= 0 || alto <= 0) return;
  mesa.repaint(QRect(x, y, ancho, alto));
}

void RefrescaMesa(VentanaMesa& mesa) { mesa.Refresca(); }

}  // namespace quirvano
