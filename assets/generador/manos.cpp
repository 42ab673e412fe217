/*
 * Builds cartoon glove hands as vector paths and paints them. DibujoMano lays out each posture in
 * a 32 by 32 box from capsule shapes, some of them turned about their own centre, and merges the
 * glove pieces into one outline. PintaMano then fills the cuff, lays the shaded glove over it and
 * strokes the creases on top. The paths are in box coordinates, so any turn or scale comes from
 * the painter that the caller passes in.
 */
#include "manos.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

#include "dibujo_comun.h"

namespace quirvano::generador {

namespace {

// Makes a capsule: the corner radius is half the shorter side, so the short ends are full half
// circles; 5.5 by 18 gives a radius of 2.75.
QPainterPath Redondeado(double x, double y, double ancho, double alto) {
  QPainterPath figura;
  const double radio = std::min(ancho, alto) / 2;
  figura.addRoundedRect(QRectF(x, y, ancho, alto), radio, radio);
  return figura;
}

// A finger of the given size centred at (cx, cy) and leaning by grados.
QPainterPath Dedo(double cx, double cy, double ancho, double alto, double grados) {
  // Builds the capsule around the origin, turns it there and then moves it, so the finger turns
  // about its own centre and (cx, cy) stays its centre.
  QTransform giro;
  giro.translate(cx, cy);
  giro.rotate(grados);
  return giro.map(Redondeado(-ancho / 2, -alto / 2, ancho, alto));
}

// Merging the pieces into one path means the outline is stroked only around the whole glove and
// not where fingers overlap the palm.
QPainterPath Une(std::initializer_list<QPainterPath> piezas) {
  QPainterPath figura;
  for (const QPainterPath& pieza : piezas) {
    figura = figura.united(pieza);
  }
  return figura.simplified();
}

struct Dibujo {
  QPainterPath Guante;
  QPainterPath Puno;
  QPainterPath Pliegues;  // creases between fingers, drawn as thin lines
};

Dibujo DibujoMano(Postura postura) {
  Dibujo dibujo;
  // Covers the four postures; any other value leaves all three paths empty.
  switch (postura) {
    case Postura::Senala:
      dibujo.Guante = Une({Redondeado(9, 1, 5.5, 18), Redondeado(13.8, 10, 5, 9.5),
                           Redondeado(18.4, 11, 5, 9.5), Redondeado(22.8, 12.5, 4.6, 8.5),
                           Redondeado(8, 14, 19.5, 13.5), Dedo(7.2, 17.5, 4.6, 10, -40)});
      dibujo.Puno = Redondeado(10, 26, 15, 5.5);
      dibujo.Pliegues.moveTo(18.6, 13.5);
      dibujo.Pliegues.lineTo(18.6, 18.5);
      dibujo.Pliegues.moveTo(23.1, 14.5);
      dibujo.Pliegues.lineTo(23.1, 19.5);
      dibujo.Pliegues.moveTo(10.2, 21.5);
      dibujo.Pliegues.lineTo(13.5, 19.5);
      break;
    case Postura::Abierta:
      dibujo.Guante = Une({Redondeado(8.5, 4, 4.4, 14), Redondeado(12.9, 2, 4.4, 15),
                           Redondeado(17.3, 3, 4.4, 14), Redondeado(21.5, 6.5, 4, 12),
                           Redondeado(8.5, 13, 17, 14), Dedo(6.4, 18, 4.4, 10.5, -38)});
      dibujo.Puno = Redondeado(10, 26, 14, 5.5);
      dibujo.Pliegues.moveTo(11.5, 20.5);
      dibujo.Pliegues.quadTo(13.5, 23.5, 17.5, 22.5);
      break;
    case Postura::Cerrada:
      dibujo.Guante = Une({Redondeado(8.4, 8, 4.5, 8), Redondeado(12.7, 7.2, 4.5, 8),
                           Redondeado(17, 7.8, 4.5, 8), Redondeado(21.2, 9, 4.2, 7.5),
                           Redondeado(8, 11, 17.4, 15), Dedo(7, 17, 4.2, 8.5, -25)});
      dibujo.Puno = Redondeado(10, 25, 14, 5.5);
      dibujo.Pliegues.moveTo(12.8, 10.5);
      dibujo.Pliegues.lineTo(12.8, 14.5);
      dibujo.Pliegues.moveTo(17.1, 10.5);
      dibujo.Pliegues.lineTo(17.1, 14.5);
      dibujo.Pliegues.moveTo(21.3, 11.5);
      dibujo.Pliegues.lineTo(21.3, 15);
      break;
    case Postura::Victoria:
      dibujo.Guante = Une({Dedo(11.2, 9.5, 4.6, 15, -15), Dedo(19.2, 9.5, 4.6, 15, 15),
                           Redondeado(19.5, 14, 4.6, 7), Redondeado(23, 15, 4.2, 7),
                           Redondeado(9, 14, 17, 13)});
      dibujo.Puno = Redondeado(10.5, 26, 14, 5.5);
      dibujo.Pliegues.moveTo(10, 19.5);
      dibujo.Pliegues.quadTo(14, 22, 20.5, 18.5);
      dibujo.Pliegues.moveTo(23.2, 17);
      dibujo.Pliegues.lineTo(23.2, 20.5);
      break;
  }
  return dibujo;
}

}  // namespace

void PintaMano(QPainter& pintor, Postura postura, QColor guanteClaro, QColor guanteOscuro,
               QColor puno) {
  const Dibujo dibujo = DibujoMano(postura);
  const QColor contorno(0x10, 0x10, 0x10);
  // The gradient is fixed in box coordinates, light at the upper left and dark at the lower right,
  // whatever the posture.
  QLinearGradient sombreado(QPointF(6, 2), QPointF(26, 28));
  sombreado.setColorAt(0, guanteClaro);
  sombreado.setColorAt(1, guanteOscuro);
  // The cuff goes first so that the glove, which reaches below the cuff's top edge, covers the
  // seam.
  PintaFigura(pintor, dibujo.Puno, puno, contorno, 1.2);
  PintaFigura(pintor, dibujo.Guante, sombreado, contorno, 1.2);
  // The creases are an open path, so they get no brush, only a half-transparent pen with round
  // ends.
  pintor.setPen(QPen(QColor(0x10, 0x10, 0x10, 150), 0.9, Qt::SolidLine, Qt::RoundCap));
  pintor.setBrush(Qt::NoBrush);
  pintor.drawPath(dibujo.Pliegues);
}

}  // namespace quirvano::generador
