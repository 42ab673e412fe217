/*
 * Shared drawing helpers for the picture generators, in two styles that are used side by side.
 * Pixel helpers write exact colours with setPixel and quietly drop any pixel outside the image.
 * QPainter helpers set up antialiased path and text drawing. Faces are painted on opaque RGB32 or
 * transparent ARGB32 canvases and then copied onto a sheet, either replacing pixels outright or,
 * for sprites, split into a colour picture plus a black-and-white mask.
 */
#include "dibujo_comun.h"

#include <QPen>
#include <algorithm>
#include <cmath>

namespace quirvano::generador {

// RGB32 carries no alpha, so the fill gives every pixel of the canvas an opaque background.
QImage Lienzo(int ancho, int alto, QRgb fondo) {
  QImage imagen(ancho, alto, QImage::Format_RGB32);
  imagen.fill(fondo);
  return imagen;
}

// ARGB32 keeps alpha, so anything not painted later stays fully transparent.
QImage LienzoTransparente(int ancho, int alto) {
  QImage imagen(ancho, alto, QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  return imagen;
}

void Rellena(QImage& imagen, const QRect& zona, QRgb color) {
  // Clipping first means a zona partly or wholly outside the image only touches the overlap. An
  // empty overlap gives no iterations. QRect right and bottom are inclusive, hence the <= bounds.
  const QRect recorte = zona.intersected(imagen.rect());
  for (int y = recorte.top(); y <= recorte.bottom(); ++y) {
    for (int x = recorte.left(); x <= recorte.right(); ++x) {
      imagen.setPixel(x, y, color);
    }
  }
}

void PintaPunto(QImage& imagen, int x, int y, QRgb color) {
  // Coordinates outside the image are skipped without error, which lets every line and disc helper
  // run past the edges.
  if (imagen.valid(x, y)) {
    imagen.setPixel(x, y, color);
  }
}

void LineaHorizontal(QImage& imagen, int x1, int x2, int y, QRgb color) {
  // Both ends are drawn, and the ends may be given in either order.
  for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
    PintaPunto(imagen, x, y, color);
  }
}

void LineaVertical(QImage& imagen, int x, int y1, int y2, QRgb color) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    PintaPunto(imagen, x, y, color);
  }
}

// A pixel is set only when its centre (x + 0.5, y + 0.5) lies within radio, with no antialiasing.
// For example, cx = cy = 5 and radio 1 set a 2 by 2 block at columns and rows 4 and 5, since each
// of those centres is 0.5 away on both axes.
void DiscoNitido(QImage& imagen, double cx, double cy, double radio, QRgb color) {
  const int x0 = static_cast<int>(std::floor(cx - radio));
  const int x1 = static_cast<int>(std::ceil(cx + radio));
  const int y0 = static_cast<int>(std::floor(cy - radio));
  const int y1 = static_cast<int>(std::ceil(cy + radio));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double dx = x + 0.5 - cx;
      const double dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= radio * radio) {
        PintaPunto(imagen, x, y, color);
      }
    }
  }
}

void Marco(QImage& imagen, const QRect& zona, QRgb luz, QRgb sombra) {
  // The light edges go first, so the shadow drawn after them wins the top-right and bottom-left
  // corner pixels.
  LineaHorizontal(imagen, zona.left(), zona.right(), zona.top(), luz);
  LineaVertical(imagen, zona.left(), zona.top(), zona.bottom(), luz);
  LineaHorizontal(imagen, zona.left(), zona.right(), zona.bottom(), sombra);
  LineaVertical(imagen, zona.right(), zona.top(), zona.bottom(), sombra);
}

void Bisel(QImage& imagen, const QRect& zona, bool hundido) {
  // The frame has two layers, the outer one on zona and the inner one a pixel inside it. A sunken
  // frame puts the dark colours top-left and the light ones bottom-right, and a raised frame does
  // the reverse.
  if (hundido) {
    Marco(imagen, zona, GrisOscuro, Blanco);
    Marco(imagen, zona.adjusted(1, 1, -1, -1), GrisSombra, 0xFFDFDFDF);
  } else {
    Marco(imagen, zona, Blanco, GrisOscuro);
    Marco(imagen, zona.adjusted(1, 1, -1, -1), 0xFFE8E8E8, GrisSombra);
  }
}

void Degradado(QImage& imagen, const QRect& zona, QColor arriba, QColor abajo) {
  // The divisor is height - 1, so the top row gets arriba exactly and the bottom row gets abajo.
  // For a 48-row zona, row 47 has t = 1. The divisor is held at 1 or more, so a one-row zona gets
  // arriba alone.
  const int alto = std::max(1, zona.height() - 1);
  for (int y = zona.top(); y <= zona.bottom(); ++y) {
    const double t = static_cast<double>(y - zona.top()) / alto;
    const QColor color = QColor::fromRgbF(
        static_cast<float>(arriba.redF() + (abajo.redF() - arriba.redF()) * t),
        static_cast<float>(arriba.greenF() + (abajo.greenF() - arriba.greenF()) * t),
        static_cast<float>(arriba.blueF() + (abajo.blueF() - arriba.blueF()) * t));
    LineaHorizontal(imagen, zona.left(), zona.right(), y, color.rgb());
  }
}

void ColocaSprite(QImage& hoja, QPoint dibujo, QPoint mascara, const QImage& sprite) {
  // The sprite's alpha splits each pixel into inside (alpha 128 or more) and outside. The opaque
  // colour goes to the drawing area and the mask area gets Negro for inside and Blanco for
  // outside.
  const QImage fuente = sprite.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < fuente.height(); ++y) {
    for (int x = 0; x < fuente.width(); ++x) {
      const QRgb pixel = fuente.pixel(x, y);
      const bool dentro = qAlpha(pixel) >= 128;
      QRgb color = Negro;
      if (dentro) {
        color = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
        // An inside pixel whose RGB is all zero is changed to CasiNegro, so no inside pixel has
        // that value.
        if ((color & 0xFFFFFF) == 0) {
          color = CasiNegro;
        }
      }
      hoja.setPixel(dibujo.x() + x, dibujo.y() + y, color);
      hoja.setPixel(mascara.x() + x, mascara.y() + y, dentro ? Negro : Blanco);
    }
  }
}

void ColocaOpaco(QImage& hoja, QPoint destino, const QImage& cara) {
  QPainter pintor(&hoja);
  // Source mode copies the face's pixels over the sheet instead of blending them, so whatever was
  // underneath is fully replaced.
  pintor.setCompositionMode(QPainter::CompositionMode_Source);
  pintor.drawImage(destino, cara);
}

void PreparaPintor(QPainter& pintor) {
  pintor.setRenderHint(QPainter::Antialiasing, true);
  pintor.setRenderHint(QPainter::TextAntialiasing, true);
  pintor.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QFont Fuente(const QString& familia, int pixeles, bool negrita, bool nitida) {
  QFont fuente(familia);
  // Size is set in pixels rather than points, so text is the same size in the generated picture on
  // any screen. nitida turns antialiasing off for hard-edged text.
  fuente.setPixelSize(pixeles);
  fuente.setBold(negrita);
  fuente.setHintingPreference(QFont::PreferFullHinting);
  if (nitida) {
    fuente.setStyleStrategy(QFont::NoAntialias);
  }
  return fuente;
}

void PintaFigura(QPainter& pintor, const QPainterPath& figura, const QBrush& relleno,
                 QColor contorno, double grosor) {
  // Round joins and caps keep thick outlines even at sharp corners and at the ends of open paths.
  QPen pluma(contorno, grosor);
  pluma.setJoinStyle(Qt::RoundJoin);
  pluma.setCapStyle(Qt::RoundCap);
  pintor.setPen(pluma);
  pintor.setBrush(relleno);
  pintor.drawPath(figura);
}

}  // namespace quirvano::generador
