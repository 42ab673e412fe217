// The tile sheets: blank large tiles with their masks, small face-up tiles,
// and the pip patterns that the table copies into the halves.

#include "fichas.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dibujo_comun.h"
#include "generador.h"

namespace quirvano::generador {

namespace {

// Felt green behind the corners of the small tiles, which are copied whole.
constexpr QRgb VerdeFondo = 0xFF1E6A38;
constexpr QRgb MarfilCanto = 0xFFEDE4CC;
constexpr QRgb MarfilLado = 0xFFD8CCAA;
constexpr QRgb DorsoCanto = 0xFF3A3632;
constexpr QRgb DorsoLado = 0xFF2A2724;
constexpr QRgb ContornoCanto = 0xFF4A4236;
constexpr QRgb CantoChico = 0xFFC8BEA0;

struct FormaFicha {
  QSize Celda;
  QRect Cara;     // the face, outline included
  QPoint Grosor;  // where the back of the tile lies, seen from the face
  int Paso;       // distance between the halves' corners along the long side
  bool Vertical;  // halves one above the other
};

// A rectangle without its four corner pixels: the tiles' rounded corners.
bool EnChaflan(const QRect& zona, int x, int y) {
  if (!zona.contains(x, y)) {
    return false;
  }
  const bool bordeX = x == zona.left() || x == zona.right();
  const bool bordeY = y == zona.top() || y == zona.bottom();
  return !(bordeX && bordeY);
}

QPoint Desplazamiento(QPoint grosor, int paso, int pasos) {
  return QPoint(static_cast<int>(std::lround(static_cast<double>(grosor.x()) * paso / pasos)),
                static_cast<int>(std::lround(static_cast<double>(grosor.y()) * paso / pasos)));
}

// The face: pure white halves closed by a dark outline and the dividing
// line, so that a fill from inside a half never leaves it, even a fill that
// also spreads diagonally (the inner corner pixels close the chamfers).
void DibujaCara(QImage& sprite, const FormaFicha& forma) {
  const QRect& cara = forma.Cara;
  for (int y = cara.top(); y <= cara.bottom(); ++y) {
    for (int x = cara.left(); x <= cara.right(); ++x) {
      if (!EnChaflan(cara, x, y)) {
        continue;
      }
      const bool borde = x == cara.left() || x == cara.right() || y == cara.top() ||
                         y == cara.bottom();
      const bool esquinaInterior =
          (x == cara.left() + 1 || x == cara.right() - 1) &&
          (y == cara.top() + 1 || y == cara.bottom() - 1);
      const bool divisoria = forma.Vertical ? y == cara.top() + forma.Paso - 1
                                            : x == cara.left() + forma.Paso - 1;
      sprite.setPixel(x, y, borde || esquinaInterior || divisoria ? CasiNegro : Blanco);
    }
  }
}

// A tile seen slightly from one side: the face, and behind it the edge
// (ivory, then the dark back for thick tiles) toward forma.Grosor.
QImage DibujaFicha(const FormaFicha& forma) {
  QImage sprite = LienzoTransparente(forma.Celda.width(), forma.Celda.height());
  const int pasos = std::max(std::abs(forma.Grosor.x()), std::abs(forma.Grosor.y()));
  const bool gruesa = pasos >= 3;
  QImage profundidad(sprite.size(), QImage::Format_Grayscale8);
  profundidad.fill(0);
  for (int y = 0; y < sprite.height(); ++y) {
    for (int x = 0; x < sprite.width(); ++x) {
      for (int paso = 1; paso <= pasos; ++paso) {
        const QRect trasera =
            forma.Cara.translated(Desplazamiento(forma.Grosor, paso, pasos));
        if (EnChaflan(trasera, x, y)) {
          profundidad.bits()[y * profundidad.bytesPerLine() + x] =
              static_cast<uchar>(paso);
          break;
        }
      }
    }
  }
  auto fondo = [&](int x, int y) {
    return !profundidad.valid(x, y) ||
           profundidad.constBits()[y * profundidad.bytesPerLine() + x] == 0;
  };
  for (int y = 0; y < sprite.height(); ++y) {
    for (int x = 0; x < sprite.width(); ++x) {
      const int paso = profundidad.constBits()[y * profundidad.bytesPerLine() + x];
      if (paso == 0) {
        continue;
      }
      const bool lateral = x < forma.Cara.left() || x > forma.Cara.right();
      const bool dorso = gruesa && paso > (pasos + 1) / 2;
      QRgb color = gruesa ? (dorso ? (lateral ? DorsoLado : DorsoCanto)
                                   : (lateral ? MarfilLado : MarfilCanto))
                          : CantoChico;
      const bool silueta = fondo(x - 1, y) || fondo(x + 1, y) || fondo(x, y - 1) ||
                           fondo(x, y + 1);
      if (gruesa && silueta) {
        color = ContornoCanto;
      }
      sprite.setPixel(x, y, color);
    }
  }
  DibujaCara(sprite, forma);
  return sprite;
}

// A face-down tile of a standing hand seen edge-on from above: the ivory
// layer toward its owner and the dark back toward the table centre.
QImage DibujaCanto(QSize celda, int ladoMarfil) {
  QImage sprite = LienzoTransparente(celda.width(), celda.height());
  const QRect zona(QPoint(0, 0), celda);
  const bool horizontal = celda.width() > celda.height();
  const int grueso = horizontal ? celda.height() : celda.width();
  const int capa = grueso * 2 / 5;
  for (int y = 0; y < celda.height(); ++y) {
    for (int x = 0; x < celda.width(); ++x) {
      if (!EnChaflan(zona, x, y)) {
        continue;
      }
      // Distance across the tile from the owner's side.
      int desdeDueno = 0;
      switch (ladoMarfil) {
        case 0: desdeDueno = x; break;
        case 1: desdeDueno = y; break;
        case 2: desdeDueno = celda.width() - 1 - x; break;
        default: desdeDueno = celda.height() - 1 - y; break;
      }
      QRgb color = 0;
      if (desdeDueno < capa) {
        color = desdeDueno == 1 ? 0xFFFFFCF0 : MarfilCanto;
      } else if (desdeDueno == capa) {
        color = 0xFF8A8070;
      } else {
        // A soft gloss runs along the middle of the back.
        const int medio = (capa + grueso) / 2;
        const int distancia = std::abs(desdeDueno - medio);
        color = distancia == 0 ? 0xFF6A6660 : (distancia == 1 ? 0xFF46423E : DorsoCanto);
      }
      const bool borde = x == 0 || y == 0 || x == celda.width() - 1 || y == celda.height() - 1;
      sprite.setPixel(x, y, borde ? ContornoCanto : color);
    }
  }
  return sprite;
}

// The pip pattern of one value on white, pips as hard-edged discs.
QImage PatronPuntos(int lado, int valor, bool tumbada, const double centros[3], double radio) {
  QImage patron = Lienzo(lado, lado, Blanco);
  for (const QPoint& punto : RejillaPuntos(valor, tumbada)) {
    DiscoNitido(patron, centros[punto.x()], centros[punto.y()], radio, Negro);
  }
  return patron;
}

}  // namespace

std::vector<QPoint> RejillaPuntos(int valor, bool tumbada) {
  std::vector<QPoint> puntos;
  switch (valor) {
    case 1: puntos = {{1, 1}}; break;
    case 2: puntos = {{2, 0}, {0, 2}}; break;
    case 3: puntos = {{2, 0}, {1, 1}, {0, 2}}; break;
    case 4: puntos = {{0, 0}, {2, 0}, {0, 2}, {2, 2}}; break;
    case 5: puntos = {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}; break;
    case 6: puntos = {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}}; break;
    default: break;
  }
  if (tumbada) {
    for (QPoint& punto : puntos) {
      punto = QPoint(2 - punto.y(), punto.x());
    }
  }
  return puntos;
}

QImage HojaDibujos() {
  QImage hoja = Lienzo(553, 157, Negro);
  // The bottom hand stands in perspective from its middle: the tiles left
  // of the middle show their right side, those right of it their left side.
  constexpr int ladoVisible[7] = {4, 3, 1, 0, -1, -3, -4};
  for (int k = 0; k < 7; ++k) {
    const FormaFicha dePie{{44, 77}, QRect(4, 4, 36, 73), {ladoVisible[k], -4}, 37, true};
    ColocaSprite(hoja, {44 * k, 0}, {44 * k, 80}, DibujaFicha(dePie));
  }
  // Tiles on the left half of the table show their edge on the right, those
  // on the right half on the left: the edge always faces the table centre.
  const FormaFicha verticalIzquierda{{40, 77}, QRect(0, 0, 36, 73), {4, 4}, 37, true};
  const FormaFicha verticalDerecha{{40, 77}, QRect(4, 0, 36, 73), {-4, 4}, 37, true};
  const FormaFicha tumbadaIzquierda{{77, 40}, QRect(0, 0, 73, 36), {4, 4}, 37, false};
  const FormaFicha tumbadaDerecha{{77, 40}, QRect(4, 0, 73, 36), {-4, 4}, 37, false};
  ColocaSprite(hoja, {310, 0}, {310, 80}, DibujaFicha(verticalIzquierda));
  ColocaSprite(hoja, {352, 0}, {352, 80}, DibujaFicha(verticalDerecha));
  ColocaSprite(hoja, {395, 0}, {395, 80}, DibujaFicha(tumbadaIzquierda));
  ColocaSprite(hoja, {474, 0}, {474, 80}, DibujaFicha(tumbadaDerecha));
  ColocaSprite(hoja, {395, 41}, {476, 41}, DibujaCanto({17, 38}, 0));
  ColocaSprite(hoja, {414, 41}, {495, 41}, DibujaCanto({36, 17}, 1));
  ColocaSprite(hoja, {414, 62}, {495, 62}, DibujaCanto({36, 17}, 3));
  ColocaSprite(hoja, {452, 41}, {533, 41}, DibujaCanto({17, 38}, 2));
  return hoja;
}

QImage HojaPuntitos() {
  QImage hoja = Lienzo(160, 43, Blanco);
  constexpr double centros[3] = {3.0, 8.0, 13.0};
  for (int valor = 1; valor <= 6; ++valor) {
    ColocaOpaco(hoja, {16 * (valor - 1), 0}, PatronPuntos(16, valor, true, centros, 2.0));
    ColocaOpaco(hoja, {16 * (valor - 1), 17}, PatronPuntos(16, valor, false, centros, 2.0));
  }
  // Small tiles are copied whole, so what the corners show is felt green.
  auto opaca = [](const FormaFicha& forma) {
    QImage cara = Lienzo(forma.Celda.width(), forma.Celda.height(), VerdeFondo);
    QPainter pintor(&cara);
    pintor.drawImage(0, 0, DibujaFicha(forma));
    return cara;
  };
  ColocaOpaco(hoja, {97, 0}, opaca({{42, 21}, QRect(1, 0, 41, 20), {-1, 1}, 21, false}));
  ColocaOpaco(hoja, {97, 22}, opaca({{42, 21}, QRect(0, 0, 41, 20), {1, 1}, 21, false}));
  ColocaOpaco(hoja, {140, 0}, opaca({{20, 42}, QRect(0, 0, 20, 41), {0, 1}, 21, true}));
  return hoja;
}

QImage HojaPunNeg() {
  QImage hoja = Lienzo(180, 60, Blanco);
  constexpr double centros[3] = {6.0, 15.0, 24.0};
  for (int valor = 1; valor <= 6; ++valor) {
    ColocaOpaco(hoja, {30 * (valor - 1), 0}, PatronPuntos(30, valor, true, centros, 3.45));
    ColocaOpaco(hoja, {30 * (valor - 1), 30}, PatronPuntos(30, valor, false, centros, 3.45));
  }
  return hoja;
}

void PintaFichaDecorativa(QPainter& pintor, QPointF centro, double grados, double ancho,
                          int arriba, int abajo) {
  pintor.save();
  pintor.translate(centro);
  pintor.rotate(grados);
  const double alto = 2 * ancho;
  const QRectF cara(-ancho / 2, -alto / 2, ancho, alto);
  const double radio = ancho * 0.13;
  const double grueso = ancho * 0.09;
  // Soft shadow on the table, then the dark back and the ivory edge.
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(0, 0, 0, 70));
  pintor.drawRoundedRect(cara.translated(grueso * 2.2, grueso * 2.6), radio, radio);
  pintor.setBrush(QColor(0x2A, 0x27, 0x24));
  pintor.drawRoundedRect(cara.translated(grueso * 1.6, grueso * 1.6), radio, radio);
  pintor.setBrush(QColor(MarfilLado));
  pintor.drawRoundedRect(cara.translated(grueso * 0.8, grueso * 0.8), radio, radio);
  QLinearGradient brillo(cara.topLeft(), cara.bottomRight());
  brillo.setColorAt(0, QColor(255, 255, 255));
  brillo.setColorAt(1, QColor(0xF0, 0xEB, 0xDC));
  pintor.setPen(QPen(QColor(0x30, 0x2C, 0x26), std::max(1.0, ancho / 30)));
  pintor.setBrush(brillo);
  pintor.drawRoundedRect(cara, radio, radio);
  pintor.setPen(QPen(QColor(0x30, 0x2C, 0x26), std::max(1.0, ancho / 22)));
  pintor.drawLine(QPointF(cara.left() + ancho * 0.1, 0), QPointF(cara.right() - ancho * 0.1, 0));
  // The brass pin that holds the dividing line.
  QRadialGradient laton(QPointF(-ancho * 0.02, -ancho * 0.02), ancho * 0.07);
  laton.setColorAt(0, QColor(0xFF, 0xF0, 0xA0));
  laton.setColorAt(1, QColor(0xA0, 0x78, 0x20));
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(laton);
  pintor.drawEllipse(QPointF(0, 0), ancho * 0.065, ancho * 0.065);
  pintor.setBrush(QColor(0x14, 0x14, 0x14));
  const int valores[2] = {arriba, abajo};
  for (int mitad = 0; mitad < 2; ++mitad) {
    const double y0 = mitad == 0 ? -alto / 2 : 0;
    for (const QPoint& punto : RejillaPuntos(valores[mitad], false)) {
      const QPointF centroPunto(cara.left() + ancho * (0.2 + 0.3 * punto.x()),
                                y0 + ancho * (0.2 + 0.3 * punto.y()));
      pintor.drawEllipse(centroPunto, ancho * 0.085, ancho * 0.085);
    }
  }
  pintor.restore();
}

}  // namespace quirvano::generador
