/*
 * Tests the raster helpers on 32-bit RGB images: BGR colour values, rectangle copies combined
 * under a raster mode, inversion, nearest-pixel scaling and region fill. Each test builds small
 * images, either of one colour (Lisa) or with distinct pixels (Patron). It runs one operation and
 * then compares every pixel with an expectation computed separately, so a wrong offset, clip or
 * mode fails at the exact pixel.
 */
#include <gtest/gtest.h>

#include "platform/operaciones_raster.h"

namespace quirvano {
namespace {

QImage Lisa(int w, int h, QRgb color) {
  QImage imagen(w, h, QImage::Format_RGB32);
  imagen.fill(color);
  return imagen;
}

// A picture whose every pixel is different, so a misplaced copy shows.
QImage Patron(int w, int h, uint32_t semilla) {
  QImage imagen(w, h, QImage::Format_RGB32);
  // Only the low 24 bits vary and alpha is always 0xFF, so the pixels compare equal to qRgb
  // values, which are opaque.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      imagen.setPixel(x, y, 0xFF000000u | ((semilla * 2654435761u + x * 40503u + y * 977u) & 0xFFFFFFu));
  return imagen;
}

QRgb Pixel(const QImage& imagen, int x, int y) { return imagen.pixel(x, y); }

// The value is read as 0xBBGGRR, so its low byte is red: 0x800000 gives blue 128 with red and
// green 0.
TEST(OperacionesRaster, ColorBgrInvierteElOrden) {
  EXPECT_EQ(ColorBgr(0x0000FF), qRgb(255, 0, 0));
  EXPECT_EQ(ColorBgr(0xFF0000), qRgb(0, 0, 255));
  EXPECT_EQ(ColorBgr(0x800000), qRgb(0, 0, 128));
  EXPECT_EQ(ColorBgr(0xC0C0C0), qRgb(192, 192, 192));
}

// Each mode is checked against a lambda that gives the expected pixel from the old destination d
// and the source s. XOR of two opaque pixels would clear alpha, so that expectation keeps the 24
// colour bits and sets alpha to 0xFF again; CopiaBits must leave results opaque.
TEST(OperacionesRaster, CadaModoCombinaBitABit) {
  const QImage origen = Patron(4, 3, 1);
  const QImage antes = Patron(4, 3, 2);
  const struct {
    ModoRaster modo;
    QRgb (*esperado)(QRgb d, QRgb s);
  } casos[] = {
      {ModoRaster::Copia, [](QRgb, QRgb s) { return s; }},
      {ModoRaster::Y, [](QRgb d, QRgb s) { return 0xFF000000u | (d & s); }},
      {ModoRaster::OExclusivo, [](QRgb d, QRgb s) { return 0xFF000000u | ((d ^ s) & 0xFFFFFFu); }},
      {ModoRaster::Invierte, [](QRgb d, QRgb) { return 0xFF000000u | (~d & 0xFFFFFFu); }},
  };
  for (const auto& caso : casos) {
    // Each mode starts from a fresh copy of antes, so results from one mode do not carry into the
    // next.
    QImage destino = antes;
    CopiaBits(destino, 0, 0, 4, 3, origen, 0, 0, caso.modo);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x)
        ASSERT_EQ(Pixel(destino, x, y), caso.esperado(Pixel(antes, x, y), Pixel(origen, x, y)))
            << "modo " << static_cast<int>(caso.modo) << " en " << x << "," << y;
  }
}

// The mask is white outside the shape and black inside it, and the picture is black outside the
// shape. AND with the mask clears only the shape's pixels. XOR with the picture then leaves the
// table unchanged outside the shape and puts the picture's colour onto the cleared pixels.
TEST(OperacionesRaster, SpriteConMascaraSobreOtroSprite) {
  const QRgb fondo = ColorBgr(0x206020);
  QImage mesa = Lisa(12, 12, fondo);
  // Sheet: picture at (0, 0), mask at (0, 6); the shape is a 3 x 3 square
  // at (1, 1) of a 6 x 6 cell.
  QImage hoja = Lisa(6, 12, qRgb(0, 0, 0));
  for (int y = 6; y < 12; ++y)
    for (int x = 0; x < 6; ++x) hoja.setPixel(x, y, qRgb(255, 255, 255));
  for (int y = 1; y < 4; ++y)
    for (int x = 1; x < 4; ++x) {
      hoja.setPixel(x, y, qRgb(200, 10 * x, 10 * y));
      hoja.setPixel(x, y + 6, qRgb(0, 0, 0));
    }
  // The AND must come first: XOR onto pixels that were not cleared would mix the picture with the
  // table.
  auto dibuja = [&](int x, int y) {
    CopiaBits(mesa, x, y, 6, 6, hoja, 0, 6, ModoRaster::Y);
    CopiaBits(mesa, x, y, 6, 6, hoja, 0, 0, ModoRaster::OExclusivo);
  };
  dibuja(0, 0);  // shape on (1..3, 1..3)
  // The second draw clears its own shape again, so where the two shapes overlap at (3,3) the later
  // sprite wins. This is why the second expectation overrides the first.
  dibuja(2, 2);  // shape on (3..5, 3..5), over the corner of the first
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      QRgb esperado = fondo;
      if (x >= 1 && x <= 3 && y >= 1 && y <= 3) esperado = qRgb(200, 10 * x, 10 * y);
      if (x >= 3 && x <= 5 && y >= 3 && y <= 5) esperado = qRgb(200, 10 * (x - 2), 10 * (y - 2));
      ASSERT_EQ(Pixel(mesa, x, y), esperado) << x << "," << y;
    }
}

TEST(OperacionesRaster, InvertirDosVecesDejaIgual) {
  const QImage antes = Patron(20, 10, 7);
  QImage imagen = antes;
  InvierteRectangulo(imagen, 3, 2, 9, 5);
  // This proves the first inversion changed something, so an operation that does nothing cannot
  // pass the final equality.
  EXPECT_NE(imagen, antes);
  EXPECT_NE(Pixel(imagen, 3, 2), Pixel(antes, 3, 2));
  // Column 2 lies just left of the rectangle and must keep its pixel.
  EXPECT_EQ(Pixel(imagen, 2, 2), Pixel(antes, 2, 2));
  EXPECT_EQ(Pixel(imagen, 12, 2), Pixel(antes, 12, 2));
  InvierteRectangulo(imagen, 3, 2, 9, 5);
  EXPECT_EQ(imagen, antes);
}

// Each destination pixel is copied only when it lies inside the w by h rectangle and its source
// point lies inside the 6 by 6 source. For example, in case {1,1,6,6,-2,3}, destination (3,1) has
// i=2 and takes source (0,3), while (2,1) would need source x -1 and stays.
TEST(OperacionesRaster, RecortaEnLosBordes) {
  const QImage origen = Patron(6, 6, 3);
  const QImage antes = Patron(8, 8, 4);
  const struct {
    int dx, dy, w, h, sx, sy;
  } casos[] = {
      {-2, -3, 6, 6, 0, 0},    // off the top left of the destination
      {5, 6, 6, 6, 0, 0},      // off the bottom right of the destination
      {1, 1, 6, 6, -2, 3},     // the source rectangle sticks out of the sheet
      {-10, 0, 4, 4, 0, 0},    // wholly outside
      {0, 0, 50, 50, 4, 4},    // larger than both
  };
  for (const auto& c : casos) {
    QImage destino = antes;
    CopiaBits(destino, c.dx, c.dy, c.w, c.h, origen, c.sx, c.sy, ModoRaster::Copia);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const int i = x - c.dx, j = y - c.dy;
        const int ox = c.sx + i, oy = c.sy + j;
        const bool copiado = i >= 0 && j >= 0 && i < c.w && j < c.h && ox >= 0 && oy >= 0 &&
                             ox < 6 && oy < 6;
        ASSERT_EQ(Pixel(destino, x, y), copiado ? Pixel(origen, ox, oy) : Pixel(antes, x, y))
            << "caso " << c.dx << "," << c.dy << " en " << x << "," << y;
      }
  }
  // The rectangle runs past the 8 by 8 image: (7,7) inside it gets its colour bits inverted with
  // alpha still opaque, and (5,7) outside it is untouched.
  QImage destino = antes;
  InvierteRectangulo(destino, 6, 6, 10, 10);
  EXPECT_EQ(Pixel(destino, 7, 7), 0xFF000000u | (~Pixel(antes, 7, 7) & 0xFFFFFFu));
  EXPECT_EQ(Pixel(destino, 5, 7), Pixel(antes, 5, 7));
}

// The shifts go both ways, so a copy that always runs in one direction would read
// already-overwritten pixels in one of the cases.
TEST(OperacionesRaster, CopiaDentroDeLaMismaImagenSolapada) {
  const QImage antes = Patron(10, 10, 5);
  for (const auto& [dx, dy] : {std::pair{2, 1}, std::pair{-1, -2}, std::pair{3, 0}}) {
    QImage imagen = antes;
    const QImage foto = antes;
    CopiaBits(imagen, 3 + dx, 3 + dy, 5, 5, imagen, 3, 3, ModoRaster::Copia);
    QImage esperada = antes;
    // foto.copy() has its own pixel buffer, so this reference copy reads from the original pixels
    // and cannot overlap.
    CopiaBits(esperada, 3 + dx, 3 + dy, 5, 5, foto.copy(), 3, 3, ModoRaster::Copia);
    EXPECT_EQ(imagen, esperada) << dx << "," << dy;
  }
}

TEST(OperacionesRaster, CopiaEscaladaAlPixelMasCercano) {
  const QImage origen = Patron(2, 2, 9);
  QImage destino = Lisa(6, 6, qRgb(1, 2, 3));
  // A 2 by 2 source stretched to 4 by 4 at (1,1) turns each source pixel into a 2 by 2 block. For
  // example, destination (3,2) takes source ((3-1)/2, (2-1)/2) = (1,0).
  CopiaEscalada(destino, 1, 1, 4, 4, origen, 0, 0, 2, 2);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      const bool dentro = x >= 1 && x <= 4 && y >= 1 && y <= 4;
      ASSERT_EQ(Pixel(destino, x, y),
                dentro ? Pixel(origen, (x - 1) / 2, (y - 1) / 2) : qRgb(1, 2, 3));
    }
}

TEST(OperacionesRaster, RellenoSeQuedaEnSuRegion) {
  const QRgb a = qRgb(10, 10, 10), b = qRgb(250, 250, 250), rojo = qRgb(255, 0, 0);
  // '.' is colour a, '#' colour b; the lone '.' at (1, 1) touches the big
  // region only at a corner, which a 4-connected fill does not cross.
  const char* mapa[] = {
      "#######",
      "#.#...#",
      "##....#",
      "#.....#",
      "#..#..#",
      "#.....#",
      "#######",
  };
  QImage imagen(7, 7, QImage::Format_RGB32);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) imagen.setPixel(x, y, mapa[y][x] == '.' ? a : b);
  const QImage antes = imagen;
  RellenaRegion(imagen, 3, 3, rojo);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) {
      // Every '.' except (1,1) turns red, and every '#' keeps its colour, including the inner one
      // at (3,4).
      const bool region = mapa[y][x] == '.' && !(x == 1 && y == 1);
      ASSERT_EQ(Pixel(imagen, x, y), region ? rojo : antes.pixel(x, y)) << x << "," << y;
    }

  // None of these three calls may change anything: a fill with the colour already there, a seed
  // left of the image, and a seed one row below the last row.
  QImage igual = antes;
  RellenaRegion(igual, 1, 1, a);      // already that colour
  RellenaRegion(igual, -1, 3, rojo);  // outside the picture
  RellenaRegion(igual, 3, 7, rojo);
  EXPECT_EQ(igual, antes);
}

TEST(OperacionesRaster, RellenoDeUnaRegionGrandeSinRecursion) {
  QImage imagen = Lisa(1500, 1500, qRgb(0, 0, 0));
  // Dots go only on even rows, one per row at x = 7y mod 1500, so each dot stands alone and none
  // splits the black region.
  for (int y = 0; y < 1500; y += 2) imagen.setPixel((y * 7) % 1500, y, qRgb(9, 9, 9));
  RellenaRegion(imagen, 1, 1, qRgb(0, 255, 0));
  EXPECT_EQ(imagen.pixel(1499, 1499), qRgb(0, 255, 0));
  // Row 1 has no dot, so (7,1) is filled; (14,2) is the dot of row 2 and keeps its colour.
  EXPECT_EQ(imagen.pixel(7, 1), qRgb(0, 255, 0));
  EXPECT_EQ(imagen.pixel(14, 2), qRgb(9, 9, 9));
}

}  // namespace
}  // namespace quirvano
