/*
 * Implements the raster operations on RGB32 QImages, each pixel one 32-bit word written with the
 * top byte 0xFF. CopiaBits clips a rectangle to both pictures and combines each pixel through
 * Combina; InvierteRectangulo is CopiaBits with no source, CopiaEscalada copies nearest pixels and
 * RellenaRegion floods a single-colour area. Destinations are converted in place, sources read
 * through a converted copy.
 */
#include "platform/operaciones_raster.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quirvano {

namespace {

constexpr QRgb Opaco = 0xFF000000u;
constexpr QRgb SoloColor = 0x00FFFFFFu;

// Pictures handed to these operations are RGB32; anything else is converted
// once so that every pixel is one 32-bit word.
void AseguraFormato(QImage& imagen) {
  if (!imagen.isNull() && imagen.format() != QImage::Format_RGB32)
    imagen = imagen.convertToFormat(QImage::Format_RGB32);
}

// Returns the picture itself when already RGB32 or null, else converts into `copia`, which the
// caller must keep alive while it uses the returned reference.
const QImage& FormatoLectura(const QImage& imagen, QImage& copia) {
  if (imagen.isNull() || imagen.format() == QImage::Format_RGB32) return imagen;
  copia = imagen.convertToFormat(QImage::Format_RGB32);
  return copia;
}

// Works on the colour bits only; for example Y of 0xFF00FF and 0x00FFFF gives 0xFF0000FF.
QRgb Combina(QRgb destino, QRgb origen, ModoRaster modo) {
  switch (modo) {
    case ModoRaster::Copia:
      return Opaco | (origen & SoloColor);
    case ModoRaster::Y:
      return Opaco | (destino & origen & SoloColor);
    case ModoRaster::OExclusivo:
      return Opaco | ((destino ^ origen) & SoloColor);
    case ModoRaster::Invierte:
      return Opaco | (~destino & SoloColor);
  }
  return destino;
}

}  // namespace

// Swaps red and blue: 0x0000FF, red in the low byte, gives 0xFFFF0000.
QRgb ColorBgr(uint32_t bgr) {
  const uint32_t rojo = bgr & 0xFFu;
  const uint32_t verde = (bgr >> 8) & 0xFFu;
  const uint32_t azul = (bgr >> 16) & 0xFFu;
  return Opaco | (rojo << 16) | (verde << 8) | azul;
}

void CopiaBits(QImage& destino, int dx, int dy, int w, int h, const QImage& origen, int sx,
               int sy, ModoRaster modo) {
  AseguraFormato(destino);
  if (destino.isNull() || w <= 0 || h <= 0) return;
  const bool conOrigen = modo != ModoRaster::Invierte;
  QImage copia;
  const QImage& fuente = conOrigen ? FormatoLectura(origen, copia) : origen;
  if (conOrigen && fuente.isNull()) return;

  // Clip the rectangle against the destination and, when used, the source:
  // a pixel is drawn only when both ends of its copy lie inside a picture.
  int x0 = 0, y0 = 0, x1 = w, y1 = h;  // offsets within the rectangle
  // Example: dx = -3 and w = 10 on a destination 5 wide give x0 = 3 and x1 = min(10, 5 + 3) = 8,
  // so offsets 3 to 7 land on columns 0 to 4.
  x0 = std::max(x0, -dx);
  y0 = std::max(y0, -dy);
  x1 = std::min(x1, destino.width() - dx);
  y1 = std::min(y1, destino.height() - dy);
  if (conOrigen) {
    x0 = std::max(x0, -sx);
    y0 = std::max(y0, -sy);
    x1 = std::min(x1, fuente.width() - sx);
    y1 = std::min(y1, fuente.height() - sy);
  }
  if (x0 >= x1 || y0 >= y1) return;

  // A copy within one picture may overlap: read the source rows first.
  const bool mismaImagen = conOrigen && fuente.constBits() == destino.constBits();
  std::vector<QRgb> fila;
  for (int j = y0; j < y1; ++j) {
    // When the source lies above, rows go bottom-up so each source row is read before a copy lower
    // down overwrites it.
    const int jj = (mismaImagen && sy < dy) ? (y1 - 1 - (j - y0)) : j;
    QRgb* d = reinterpret_cast<QRgb*>(destino.scanLine(dy + jj)) + dx;
    if (!conOrigen) {
      for (int i = x0; i < x1; ++i) d[i] = Combina(d[i], 0, modo);
      continue;
    }
    const QRgb* s = reinterpret_cast<const QRgb*>(fuente.constScanLine(sy + jj)) + sx;
    // Copying the row into `fila` first lets a sideways overlap read old pixels; `s` is shifted
    // back by x0 so s[i] still indexes by offset.
    if (mismaImagen) {
      fila.assign(s + x0, s + x1);
      s = fila.data() - x0;
    }
    for (int i = x0; i < x1; ++i) d[i] = Combina(d[i], s[i], modo);
  }
}

void InvierteRectangulo(QImage& destino, int x, int y, int w, int h) {
  CopiaBits(destino, x, y, w, h, QImage(), 0, 0, ModoRaster::Invierte);
}

void CopiaEscalada(QImage& destino, int dx, int dy, int dw, int dh, const QImage& origen, int sx,
                   int sy, int sw, int sh) {
  AseguraFormato(destino);
  QImage copia;
  const QImage& fuente = FormatoLectura(origen, copia);
  if (destino.isNull() || fuente.isNull() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  // Taken first, so a scaled copy within one picture reads the old pixels.
  const QImage trozo = fuente.copy(sx, sy, sw, sh);
  for (int j = 0; j < dh; ++j) {
    const int y = dy + j;
    if (y < 0 || y >= destino.height()) continue;
    // Nearest pixel: the source row is j * sh / dh, computed in 64 bits so the product cannot
    // overflow; dh = 4 and sh = 2 give rows 0, 0, 1, 1.
    const int fuenteY = static_cast<int>(static_cast<int64_t>(j) * sh / dh);
    const int oy = sy + fuenteY;
    // Destination pixels whose source falls outside the picture are left as they were.
    if (oy < 0 || oy >= fuente.height()) continue;
    const QRgb* s = reinterpret_cast<const QRgb*>(trozo.constScanLine(fuenteY));
    QRgb* d = reinterpret_cast<QRgb*>(destino.scanLine(y));
    for (int i = 0; i < dw; ++i) {
      const int x = dx + i;
      if (x < 0 || x >= destino.width()) continue;
      const int fuenteX = static_cast<int>(static_cast<int64_t>(i) * sw / dw);
      const int ox = sx + fuenteX;
      if (ox < 0 || ox >= fuente.width()) continue;
      d[x] = Opaco | (s[fuenteX] & SoloColor);
    }
  }
}

void RellenaRegion(QImage& imagen, int x, int y, QRgb relleno) {
  AseguraFormato(imagen);
  if (imagen.isNull() || x < 0 || y < 0 || x >= imagen.width() || y >= imagen.height()) return;
  const QRgb objetivo = reinterpret_cast<const QRgb*>(imagen.constScanLine(y))[x] & SoloColor;
  const QRgb nuevo = Opaco | (relleno & SoloColor);
  // Required: were the fill colour the target colour, filled pixels would still match and the loop
  // would never end.
  if (objetivo == (nuevo & SoloColor)) return;

  auto pixel = [&imagen](int px, int py) -> QRgb& {
    return reinterpret_cast<QRgb*>(imagen.scanLine(py))[px];
  };
  // Scan-line fill with an explicit stack: a large region cannot overflow
  // the call stack.
  std::vector<std::pair<int, int>> pendientes{{x, y}};
  while (!pendientes.empty()) {
    auto [px, py] = pendientes.back();
    pendientes.pop_back();
    if ((pixel(px, py) & SoloColor) != objetivo) continue;
    int izq = px;
    while (izq > 0 && (pixel(izq - 1, py) & SoloColor) == objetivo) --izq;
    int der = px;
    while (der + 1 < imagen.width() && (pixel(der + 1, py) & SoloColor) == objetivo) ++der;
    for (int i = izq; i <= der; ++i) pixel(i, py) = nuevo;
    // Only the first pixel of each run of target colour above and below is pushed; its own pass
    // then extends the run.
    for (int vecina : {py - 1, py + 1}) {
      if (vecina < 0 || vecina >= imagen.height()) continue;
      bool enTramo = false;
      for (int i = izq; i <= der; ++i) {
        const bool igual = (pixel(i, vecina) & SoloColor) == objetivo;
        if (igual && !enTramo) pendientes.emplace_back(i, vecina);
        enTramo = igual;
      }
    }
  }
}

}  // namespace quirvano
