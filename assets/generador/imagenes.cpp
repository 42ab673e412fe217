// The table picture, the splash and the program's icon.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "azar.h"
#include "dibujo_comun.h"
#include "fichas.h"
#include "generador.h"

namespace quirvano::generador {

namespace {

// The noises below assume these sizes: each cell size used (128, 64, 32, 8) divides both, e.g. 640
// / 128 = 5 columns and 512 / 128 = 4 rows, so the wrap in Valor meets the picture's edge.
constexpr int AnchoMesa = 640;
constexpr int AltoMesa = 512;

// Smooth noise that repeats exactly every AnchoMesa by AltoMesa pixels:
// random values on a lattice whose cells divide the picture, joined with
// smooth steps, the last cell wrapping to the first.
class RuidoPeriodico {
 public:
  // Takes one value per lattice point from azar in turn, so the order in which the noises are
  // built decides which values each one gets.
  RuidoPeriodico(int celda, Azar& azar)
      : celda_(celda), columnas_(AnchoMesa / celda), filas_(AltoMesa / celda),
        valores_(static_cast<size_t>(columnas_ * filas_)) {
    for (double& valor : valores_) {
      valor = azar.Simetrico();
    }
  }

  // Blends the four lattice values around (x, y), with the fractions passed through Suave. For
  // celda 128 and x = 200: fx = 1.5625, c0 = 1 and tx = Suave(0.5625) ≈ 0.593. x and y must not be
  // negative, because the modulo in Valor does not wrap negatives.
  double En(int x, int y) const {
    const double fx = static_cast<double>(x) / celda_;
    const double fy = static_cast<double>(y) / celda_;
    const int c0 = static_cast<int>(fx);
    const int f0 = static_cast<int>(fy);
    const double tx = Suave(fx - c0);
    const double ty = Suave(fy - f0);
    const double arriba = Valor(c0, f0) * (1 - tx) + Valor(c0 + 1, f0) * tx;
    const double abajo = Valor(c0, f0 + 1) * (1 - tx) + Valor(c0 + 1, f0 + 1) * tx;
    return arriba * (1 - ty) + abajo * ty;
  }

 private:
  // Goes from 0 at 0 to 1 at 1 with zero slope at both ends, so neighbouring cells meet without a
  // crease.
  static double Suave(double t) { return t * t * (3 - 2 * t); }
  double Valor(int columna, int fila) const {
    // The modulo turns column columnas_ back into column 0, and likewise for rows, which is what
    // makes the right edge match the left.
    return valores_[static_cast<size_t>((fila % filas_) * columnas_ + columna % columnas_)];
  }

  int celda_;
  int columnas_;
  int filas_;
  std::vector<double> valores_;
};

int Limita(double valor) { return std::clamp(static_cast<int>(std::lround(valor)), 0, 255); }

}  // namespace

QImage Mesa() {
  // A fixed seed gives the same table on every run; the four noises and the nap all draw from this
  // one stream, so reordering them changes the picture.
  Azar azar(0x5EED7AB1);
  const RuidoPeriodico manchas(128, azar);
  const RuidoPeriodico nubes(64, azar);
  const RuidoPeriodico vetas(32, azar);
  const RuidoPeriodico grano(8, azar);
  // The nap of the felt: a fine grain blurred across its neighbours, with
  // the blur wrapping round the edges so the picture stays seamless.
  std::vector<double> pelo(static_cast<size_t>(AnchoMesa * AltoMesa));
  for (double& valor : pelo) {
    valor = azar.Simetrico();
  }
  std::vector<double> peloSuave(pelo.size());
  // Each nap value averages a box of neighbours 5 wide and 3 tall (15 values, hence the division);
  // adding the size before the modulo keeps the index positive at the edges.
  for (int y = 0; y < AltoMesa; ++y) {
    for (int x = 0; x < AnchoMesa; ++x) {
      double suma = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          const int xx = (x + dx + AnchoMesa) % AnchoMesa;
          const int yy = (y + dy + AltoMesa) % AltoMesa;
          suma += pelo[static_cast<size_t>(yy * AnchoMesa + xx)];
        }
      }
      peloSuave[static_cast<size_t>(y * AnchoMesa + x)] = suma / 15;
    }
  }
  QImage mesa(AnchoMesa, AltoMesa, QImage::Format_RGB32);
  for (int y = 0; y < AltoMesa; ++y) {
    for (int x = 0; x < AnchoMesa; ++x) {
      const size_t i = static_cast<size_t>(y * AnchoMesa + x);
      // Brightness is 1 plus the noise layers weighted from coarse to fine, and it scales a base
      // felt green: luz 1.1 gives (29, 117, 62) after rounding.
      const double luz = 1 + 0.07 * manchas.En(x, y) + 0.045 * nubes.En(x, y) +
                         0.03 * vetas.En(x, y) + 0.02 * grano.En(x, y) + 0.13 * peloSuave[i] +
                         0.025 * pelo[i];
      mesa.setPixel(x, y, qRgb(Limita(26 * luz), Limita(106 * luz), Limita(56 * luz)));
    }
  }
  return mesa;
}

QImage Careta() {
  // A 404 by 188 window of the table, which Guarda checks against the catalogue entry for the
  // splash.
  QImage careta = Mesa().copy(96, 64, 404, 188);
  QPainter pintor(&careta);
  PreparaPintor(pintor);
  // A lamp over the middle of the table, darker toward the edges.
  QRadialGradient sombra(QPointF(202, 90), 260);
  sombra.setColorAt(0, QColor(255, 255, 220, 40));
  sombra.setColorAt(0.5, QColor(0, 0, 0, 30));
  sombra.setColorAt(1, QColor(0, 0, 0, 150));
  pintor.fillRect(careta.rect(), sombra);

  PintaFichaDecorativa(pintor, QPointF(62, 132), -24, 30, 6, 6);
  PintaFichaDecorativa(pintor, QPointF(98, 124), -2, 30, 5, 4);
  PintaFichaDecorativa(pintor, QPointF(134, 134), 22, 30, 3, 1);

  QFont titulo = Fuente("Liberation Serif", 54, true);
  titulo.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  QPainterPath letras;
  letras.addText(0, 0, titulo, "QUIRVANO");
  const QRectF medida = letras.boundingRect();
  // Centres the title on x = 202 by its measured outline, with its baseline at y = 66.
  letras.translate(202 - medida.center().x(), 66);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(0, 0, 0, 120));
  // The shadow is the same path shifted by 3 pixels and painted first, so the gold letters hide
  // all of it except a lower right rim.
  pintor.drawPath(letras.translated(3, 3));
  QLinearGradient oro(QPointF(0, 20), QPointF(0, 68));
  oro.setColorAt(0, QColor(0xFF, 0xF4, 0xB0));
  oro.setColorAt(0.45, QColor(0xF0, 0xC0, 0x30));
  oro.setColorAt(0.55, QColor(0xC8, 0x90, 0x10));
  oro.setColorAt(1, QColor(0xFF, 0xE0, 0x70));
  PintaFigura(pintor, letras, oro, QColor(0x40, 0x24, 0x00), 1.6);

  pintor.setPen(QPen(QColor(0xF0, 0xC8, 0x50, 200), 1.2));
  pintor.drawLine(QPointF(70, 80.5), QPointF(334, 80.5));

  QFont subtitulo = Fuente("Liberation Serif", 36, true);
  subtitulo.setItalic(true);
  QPainterPath domino;
  domino.addText(0, 0, subtitulo, QString::fromUtf8("Dominó"));
  domino.translate(290 - domino.boundingRect().center().x(), 128);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(0, 0, 0, 110));
  pintor.drawPath(domino.translated(2, 2));
  PintaFigura(pintor, domino, QColor(0xFF, 0xFC, 0xEC), QColor(0x20, 0x18, 0x10), 1.0);

  pintor.setFont(Fuente("Liberation Sans", 14, true));
  pintor.setPen(QColor(0xF0, 0xE0, 0xB0));
  pintor.drawText(QRectF(200, 150, 180, 22), Qt::AlignHCenter | Qt::AlignVCenter,
                  QString::fromUtf8("Versión 3.4"));

  // A gilded frame round the picture.
  pintor.setRenderHint(QPainter::Antialiasing, false);
  pintor.setBrush(Qt::NoBrush);
  pintor.setPen(QColor(0x50, 0x38, 0x08));
  pintor.drawRect(0, 0, 403, 187);
  pintor.setPen(QColor(0xF0, 0xD0, 0x70));
  pintor.drawRect(1, 1, 401, 185);
  pintor.setPen(QColor(0xB0, 0x88, 0x20));
  pintor.drawRect(2, 2, 399, 183);
  pintor.setPen(QColor(0x40, 0x2C, 0x08));
  pintor.drawRect(3, 3, 397, 181);
  return careta;
}

QImage Icono() {
  QImage icono = LienzoTransparente(64, 64);
  QPainter pintor(&icono);
  PreparaPintor(pintor);
  // A tile 26 wide and 52 tall, turned 20 degrees and centred a little above and left of the
  // middle of the 64 by 64 canvas.
  PintaFichaDecorativa(pintor, QPointF(30, 30), -20, 26, 6, 3);
  return icono;
}

}  // namespace quirvano::generador
