#pragma once
// Pixel-exact operations on 24-bit pictures, the way the table draws: sprites
// are an AND of the mask followed by an XOR of the picture, a selection is an
// inversion, and every erase is a plain copy from the clean background.
// Pictures are QImage::Format_RGB32; the top byte is ignored and kept 0xFF.

#include <QColor>
#include <QImage>
#include <cstdint>

namespace quirvano {

enum class ModoRaster { Copia, Y, OExclusivo, Invierte };

// Colour written as the original wrote it: 0xBBGGRR (blue in the high byte).
QRgb ColorBgr(uint32_t bgr);

// Copies the w x h rectangle at (sx, sy) of origen onto destino at (dx, dy),
// combining as the mode says; Invierte ignores origen. Clipped to both pictures.
void CopiaBits(QImage& destino, int dx, int dy, int w, int h, const QImage& origen, int sx,
               int sy, ModoRaster modo);
void InvierteRectangulo(QImage& destino, int x, int y, int w, int h);
// Scaled copy of a rectangle (nearest pixel, no smoothing).
void CopiaEscalada(QImage& destino, int dx, int dy, int dw, int dh, const QImage& origen, int sx,
                   int sy, int sw, int sh);
// Fills with `relleno` the 4-connected region of pixels of the colour found at (x, y).
void RellenaRegion(QImage& imagen, int x, int y, QRgb relleno);

}  // namespace quirvano
