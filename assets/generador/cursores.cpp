// The nine hand cursors, 32 by 32 with transparency.

#include <QPainterPath>
#include <cmath>

#include "dibujo_comun.h"
#include "generador.h"
#include "manos.h"

namespace quirvano::generador {

namespace {

// Each hand gets a light tone and a dark tone from one of these pairs, and PunoAzul as its third
// colour.
const QColor GuanteBlanco(0xFF, 0xFF, 0xFF);
const QColor GuanteGris(0xD4, 0xD4, 0xDC);
const QColor GuanteVerde(0x8C, 0xF0, 0x80);
const QColor GuanteVerdeOscuro(0x28, 0xA0, 0x30);
const QColor GuanteRojo(0xFF, 0x90, 0x88);
const QColor GuanteRojoOscuro(0xC8, 0x28, 0x28);
const QColor PunoAzul(0x38, 0x5C, 0xC8);

// The exchange mark of the dragging hands: two opposed arrows on a yellow
// disc at the bottom right, clear of the palm where the hot spot is.
void PintaIntercambio(QPainter& pintor) {
  // The disc, centred at (25.5, 25.5) with radius 6, covers 19.5 to 31.5. That keeps it inside the
  // 32 px cursor and away from the catalogue's hot spots at (16, 18) and (16, 19). It is drawn
  // after the hand, so it covers the hand there.
  const QColor contorno(0x10, 0x10, 0x10);
  pintor.setPen(QPen(contorno, 1.1));
  pintor.setBrush(QColor(0xFF, 0xD8, 0x40));
  pintor.drawEllipse(QPointF(25.5, 25.5), 6, 6);
  QPainterPath flechas;
  // The upper arrow points right along y 23.8, and the lower one points left along y 27.4.
  flechas.moveTo(21.8, 23.8);
  flechas.lineTo(28.8, 23.8);
  flechas.moveTo(27, 22);
  flechas.lineTo(28.8, 23.8);
  flechas.lineTo(27, 25.6);
  flechas.moveTo(29.2, 27.4);
  flechas.lineTo(22.2, 27.4);
  flechas.moveTo(24, 25.6);
  flechas.lineTo(22.2, 27.4);
  flechas.lineTo(24, 29.2);
  pintor.setPen(QPen(contorno, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  pintor.setBrush(Qt::NoBrush);
  pintor.drawPath(flechas);
}

// A curved arrow round a small tile: the tiles of the hand turn over.
void PintaGiro(QPainter& pintor) {
  // The arc sweeps 290 degrees counterclockwise from 70 degrees, which leaves a 70-degree gap at
  // the top right. It ends at 360 degrees, the circle's rightmost point (26, 15.5).
  const QRectF circulo(5, 5, 21, 21);
  QPainterPath arco;
  arco.arcMoveTo(circulo, 70);
  arco.arcTo(circulo, 70, 290);
  const QPointF fin = arco.currentPosition();
  pintor.setBrush(Qt::NoBrush);
  // The dark 5.6 px stroke under the blue 3.2 px stroke leaves 1.2 px of border on each side. Flat
  // caps end the arc square where the head is placed.
  pintor.setPen(QPen(QColor(0x10, 0x10, 0x10), 5.6, Qt::SolidLine, Qt::FlatCap));
  pintor.drawPath(arco);
  pintor.setPen(QPen(QColor(0x40, 0xA0, 0xF0), 3.2, Qt::SolidLine, Qt::FlatCap));
  pintor.drawPath(arco);
  // The head points along the arc at its end (it turns counterclockwise).
  const double angulo = (70 + 290) * M_PI / 180;
  // At 360 degrees the tangent is (0, -1), straight up, and the normal is (-1, 0). The head's tip
  // is therefore 6.5 px above the arc's end, and its base runs 5.2 px to each side horizontally.
  const QPointF tangente(-std::sin(angulo), -std::cos(angulo));
  const QPointF normal(tangente.y(), -tangente.x());
  QPainterPath cabeza;
  cabeza.moveTo(fin + tangente * 6.5);
  cabeza.lineTo(fin + normal * 5.2);
  cabeza.lineTo(fin - normal * 5.2);
  cabeza.closeSubpath();
  PintaFigura(pintor, cabeza, QColor(0x40, 0xA0, 0xF0), QColor(0x10, 0x10, 0x10), 1.2);
  QPainterPath ficha;
  // A small upright tile inside the arc, with a dividing line and one pip in each half.
  ficha.addRoundedRect(QRectF(12.5, 10, 6, 11), 1.2, 1.2);
  PintaFigura(pintor, ficha, QColor(0xFF, 0xFF, 0xF4), QColor(0x10, 0x10, 0x10), 1.0);
  pintor.setPen(QPen(QColor(0x10, 0x10, 0x10), 0.9));
  pintor.drawLine(QPointF(13, 15.5), QPointF(18, 15.5));
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(0x10, 0x10, 0x10));
  pintor.drawEllipse(QPointF(15.5, 12.8), 0.9, 0.9);
  pintor.drawEllipse(QPointF(15.5, 18.3), 0.9, 0.9);
}

}  // namespace

QImage Cursor(int numero) {
  // The numbers follow the catalogue's Cursores table. Any number not in the switch returns the
  // fully transparent canvas.
  QImage cursor = LienzoTransparente(32, 32);
  QPainter pintor(&cursor);
  PreparaPintor(pintor);
  switch (numero) {
    case 21: PintaMano(pintor, Postura::Senala, GuanteBlanco, GuanteGris, PunoAzul); break;
    case 22: PintaMano(pintor, Postura::Abierta, GuanteVerde, GuanteVerdeOscuro, PunoAzul); break;
    case 23: PintaMano(pintor, Postura::Abierta, GuanteRojo, GuanteRojoOscuro, PunoAzul); break;
    case 25: PintaGiro(pintor); break;
    case 26: PintaMano(pintor, Postura::Cerrada, GuanteBlanco, GuanteGris, PunoAzul); break;
    case 27: PintaMano(pintor, Postura::Abierta, GuanteBlanco, GuanteGris, PunoAzul); break;
    case 30:
      PintaMano(pintor, Postura::Cerrada, GuanteBlanco, GuanteGris, PunoAzul);
      PintaIntercambio(pintor);
      break;
    case 31:
      PintaMano(pintor, Postura::Cerrada, GuanteRojo, GuanteRojoOscuro, PunoAzul);
      PintaIntercambio(pintor);
      break;
    case 32:
      PintaMano(pintor, Postura::Cerrada, GuanteVerde, GuanteVerdeOscuro, PunoAzul);
      PintaIntercambio(pintor);
      break;
    default: break;
  }
  return cursor;
}

}  // namespace quirvano::generador
