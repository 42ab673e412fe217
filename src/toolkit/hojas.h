#pragma once
// The sprite sheets, the table picture and the splash, loaded once from the
// program's resources as 24-bit pictures (QImage::Format_RGB32), ready for
// the pixel-exact copies of the table and the controls.

#include <QImage>

namespace quirvano {

struct HojasSprites {
  QImage Dibujos;   // large tiles
  QImage Puntitos;  // small tiles
  QImage PunNeg;    // pips of large tiles
  QImage BmpVario;  // table furniture
  QImage BmpBoton;  // 48 x 48 button faces
  QImage BmpContr;  // parts of the custom controls
  QImage Mesa;      // the 640 x 512 table picture
};

const HojasSprites& Hojas();

// The splash picture alone, so the splash can show before the sheets are read.
QImage ImagenCareta();

}  // namespace quirvano
