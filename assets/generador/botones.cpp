// The 48 by 48 faces of the button bar and of the dialog windows: raised
// light keys with a clear coloured picture in the middle.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "dibujo_comun.h"
#include "generador.h"

namespace quirvano::generador {

namespace {

// Outline colour shared by the pictures on every key, so all faces carry the same dark edge.
const QColor Tinta(0x14, 0x14, 0x18);

using Pintura = std::function<void(QPainter&)>;

// A key with its picture; the picture is drawn in the 48 by 48 box.
QImage Tecla(const Pintura& pinta, QRect zona = QRect(0, 0, 48, 48)) {
  // The whole face is first filled with GrisControl, and then the gradient and the raised bevel
  // are laid over zona alone. The default zona covers the full face, while a narrower one leaves
  // grey rows outside it. The picture is painted last and is not clipped to zona, so it lies over
  // the bevel wherever it reaches the edge.
  QImage cara = Lienzo(48, 48, GrisControl);
  Degradado(cara, zona, QColor(0xEE, 0xF0, 0xF6), QColor(0xB4, 0xBA, 0xC8));
  Bisel(cara, zona, false);
  QPainter pintor(&cara);
  PreparaPintor(pintor);
  pinta(pintor);
  return cara;
}

QPainterPath Rectangulo(QRectF zona, double radio = 0) {
  // A radio of zero or less gives sharp corners. A positive radio rounds every corner by the same
  // amount in x and y.
  QPainterPath figura;
  if (radio > 0) {
    figura.addRoundedRect(zona, radio, radio);
  } else {
    figura.addRect(zona);
  }
  return figura;
}

QPainterPath Poligono(std::initializer_list<QPointF> puntos) {
  // The first point opens the figure with moveTo and each later one joins it with a line.
  // closeSubpath adds the last edge back to the start, so callers list each corner only once.
  QPainterPath figura;
  bool primero = true;
  for (const QPointF& punto : puntos) {
    primero ? figura.moveTo(punto) : figura.lineTo(punto);
    primero = false;
  }
  figura.closeSubpath();
  return figura;
}

QLinearGradient Vertical(QRectF zona, QColor arriba, QColor abajo) {
  // Only the top and bottom of zona matter, which is why callers often pass a rectangle one pixel
  // wide. With Qt's default pad spread, points above or below zona take the end colours.
  QLinearGradient degradado(zona.topLeft(), zona.bottomLeft());
  degradado.setColorAt(0, arriba);
  degradado.setColorAt(1, abajo);
  return degradado;
}

void BanderaCuadros(QPainter& pintor) {
  // The pole is a thin rounded bar from y 7 to 42 with a yellow knob on top, and the cloth hangs
  // from x 13.5, just right of it.
  PintaFigura(pintor, Rectangulo(QRectF(10, 7, 3.5, 35), 1.5),
              Vertical(QRectF(10, 7, 3.5, 35), QColor(0xC8, 0x96, 0x50), QColor(0x70, 0x48, 0x18)),
              Tinta);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(0xFF, 0xD0, 0x30));
  pintor.drawEllipse(QPointF(11.75, 6.5), 2.6, 2.6);
  // The cloth waves: each square follows a sine along the flag.
  auto onda = [](double x) { return 2.6 * std::sin((x - 13.5) / 24.0 * 2 * M_PI); };
  // The cloth is 5 columns of 5 px by 4 rows of 4.6 px, running from x 13.5 to 38.5 and from y 9
  // to 27.4 before the wave. The wave has a period of 24 px and an amplitude of 2.6, and it is
  // zero at x 13.5. At x 19.5 the offset is 2.6 down, and at x 31.5 it is 2.6 up.
  constexpr int columnas = 5;
  constexpr int filas = 4;
  constexpr double ancho = 5.0;
  constexpr double alto = 4.6;
  for (int c = 0; c < columnas; ++c) {
    for (int f = 0; f < filas; ++f) {
      const double x0 = 13.5 + c * ancho;
      const double x1 = x0 + ancho;
      const double y0 = 9 + f * alto;
      // Each corner is shifted by the wave at its own x. Neighbouring squares share those x
      // values, so their edges meet with no gap or overlap.
      const QPainterPath cuadro = Poligono({{x0, y0 + onda(x0)}, {x1, y0 + onda(x1)},
                                            {x1, y0 + alto + onda(x1)}, {x0, y0 + alto + onda(x0)}});
      // The pen is still NoPen from the knob, so the squares are filled without edges. An even c +
      // f gives black, so the top-left square is black.
      pintor.setBrush((c + f) % 2 == 0 ? QColor(0x18, 0x18, 0x1C) : QColor(0xFF, 0xFF, 0xFF));
      pintor.drawPath(cuadro);
    }
  }
  // A single outline is traced around the whole cloth instead of one per square. It runs along the
  // top edge in 0.5 px steps, then back along the bottom edge at y 9 + 4 × 4.6 = 27.4. Steps of
  // 0.5 add up without rounding error, so both loops land exactly on 38.5 and 13.5.
  QPainterPath borde;
  const double derecha = 13.5 + columnas * ancho;
  borde.moveTo(13.5, 9 + onda(13.5));
  for (double x = 13.5; x <= derecha; x += 0.5) {
    borde.lineTo(x, 9 + onda(x));
  }
  for (double x = derecha; x >= 13.5; x -= 0.5) {
    borde.lineTo(x, 9 + filas * alto + onda(x));
  }
  borde.closeSubpath();
  pintor.setPen(QPen(Tinta, 1));
  // With the brush cleared, the outline does not paint over the squares.
  pintor.setBrush(Qt::NoBrush);
  pintor.drawPath(borde);
}

void Engranaje(QPainter& pintor, QPointF centro, double radio) {
  QPainterPath rueda;
  constexpr int dientes = 8;
  // The rim has 32 points, 11.25 degrees apart. In each group of four, steps 0 and 1 lie on the
  // full radius and steps 2 and 3 on 0.74 of it, which makes 8 flat-topped teeth. For radio 8.5,
  // the teeth reach 8.5 and the gaps 6.29.
  for (int i = 0; i < dientes * 4; ++i) {
    const double angulo = i * M_PI * 2 / (dientes * 4);
    const double r = (i % 4 == 0 || i % 4 == 1) ? radio : radio * 0.74;
    const QPointF punto = centro + QPointF(std::cos(angulo), std::sin(angulo)) * r;
    i == 0 ? rueda.moveTo(punto) : rueda.lineTo(punto);
  }
  rueda.closeSubpath();
  QPainterPath hueco;
  // The hub of 0.3 radio is removed from the path with subtracted, so what lies under the gear
  // shows through the hole instead of being painted over.
  hueco.addEllipse(centro, radio * 0.3, radio * 0.3);
  // The gradient spans the gear's full height, from centro.y() - radio to centro.y() + radio.
  PintaFigura(pintor, rueda.subtracted(hueco),
              Vertical(QRectF(centro.x() - radio, centro.y() - radio, 1, 2 * radio),
                       QColor(0xE0, 0xE4, 0xEC), QColor(0x80, 0x88, 0x98)),
              Tinta, 1.1);
}

void Persona(QPainter& pintor) {
  QPainterPath hombros;
  // The shoulders form one closed shape from two curves that meet at (21, 26), just under where
  // the head is drawn.
  hombros.moveTo(8, 42);
  hombros.cubicTo(8, 28, 14, 26, 21, 26);
  hombros.cubicTo(28, 26, 34, 28, 34, 42);
  hombros.closeSubpath();
  PintaFigura(pintor, hombros,
              Vertical(QRectF(0, 26, 1, 16), QColor(0x50, 0x80, 0xE0), QColor(0x20, 0x40, 0x98)),
              Tinta, 1.2);
  QPainterPath cabeza;
  cabeza.addEllipse(QPointF(21, 17), 7.5, 8.5);
  // The skin gradient's centre lies up and left of the head's centre, which gives a highlight
  // there.
  QRadialGradient piel(QPointF(19, 14), 10);
  piel.setColorAt(0, QColor(0xFF, 0xE4, 0xC8));
  piel.setColorAt(1, QColor(0xE0, 0xA8, 0x78));
  PintaFigura(pintor, cabeza, piel, Tinta, 1.2);
  QPainterPath pelo;
  pelo.moveTo(13.5, 16);
  pelo.cubicTo(13, 7, 29, 6, 28.5, 16);
  pelo.cubicTo(25, 11, 18, 11, 13.5, 16);
  PintaFigura(pintor, pelo, QColor(0x5A, 0x38, 0x18), Tinta, 1);
  // The gear is drawn last, so it sits over the shoulders at the bottom right. With centre (35,
  // 34) and radius 8.5 it reaches x 43.5 and y 42.5, inside the 48 px face.
  Engranaje(pintor, QPointF(35, 34), 8.5);
}

void Libro(QPainter& pintor) {
  // Pages seen from the front edge, then the red cover over them.
  PintaFigura(pintor, Poligono({{13, 9}, {38, 7}, {40, 38}, {15, 41}}),
              QColor(0xFF, 0xFC, 0xF0), Tinta, 1.1);
  pintor.setPen(QPen(QColor(0xB0, 0xA8, 0x98), 0.8));
  // Three short lines near the right edge of the pages stand for their edges, each starting a
  // little further right and lower than the one before.
  for (int i = 1; i <= 3; ++i) {
    pintor.drawLine(QPointF(38 + i * 0.45, 8 + i * 2.2), QPointF(39.5, 36 - i));
  }
  // The cover is the pages' shape moved 4 px left and about 1 px up, so only a strip of pages
  // stays visible on the right.
  const QPainterPath tapa = Poligono({{9, 10}, {34, 8}, {36, 38.5}, {11, 41}});
  QLinearGradient cuero(QPointF(9, 10), QPointF(36, 40));
  cuero.setColorAt(0, QColor(0xE0, 0x38, 0x30));
  cuero.setColorAt(1, QColor(0x88, 0x10, 0x10));
  PintaFigura(pintor, tapa, cuero, Tinta, 1.2);
  // The dark line near the cover's left edge marks the spine.
  pintor.setPen(QPen(QColor(0x60, 0x08, 0x08), 2));
  pintor.drawLine(QPointF(12.5, 10.5), QPointF(14.5, 40.5));
  pintor.setPen(QPen(QColor(0xFF, 0xD8, 0x50), 1.6, Qt::SolidLine, Qt::RoundCap));
  pintor.drawLine(QPointF(18, 16), QPointF(30, 15));
  pintor.drawLine(QPointF(18.5, 20), QPointF(30.3, 19));
  pintor.drawLine(QPointF(19.5, 33), QPointF(31.5, 32));
  // A small diamond sits between the second and third gold lines.
  PintaFigura(pintor, Poligono({{24.8, 21.5}, {28.5, 25.5}, {25.2, 29.5}, {21.5, 25.7}}),
              QColor(0xFF, 0xD8, 0x50), QColor(0x70, 0x30, 0x00), 0.8);
}

void Birrete(QPainter& pintor) {
  // The base of the cap is drawn first, so the board drawn later covers its top.
  const QPainterPath base = Poligono({{13, 23}, {35, 23}, {34, 33}, {14, 33}});
  PintaFigura(pintor, base,
              Vertical(QRectF(0, 23, 1, 10), QColor(0x40, 0x40, 0x50), QColor(0x10, 0x10, 0x18)),
              Tinta, 1.2);
  QPainterPath banda;
  banda.moveTo(14, 33);
  // The band is an open curve. Because a brush is set, drawPath also fills the area between the
  // curve and its chord under the base.
  banda.quadTo(24, 37.5, 34, 33);
  pintor.setPen(QPen(Tinta, 1.2));
  pintor.setBrush(QColor(0x20, 0x20, 0x28));
  pintor.drawPath(banda);
  // The board is a rhombus 40 wide and 18 tall, centred on (24, 18). The cord starts from that
  // point, and the button drawn last covers it.
  const QPainterPath tabla = Poligono({{24, 9}, {44, 18}, {24, 27}, {4, 18}});
  PintaFigura(pintor, tabla,
              Vertical(QRectF(0, 9, 1, 18), QColor(0x58, 0x58, 0x68), QColor(0x18, 0x18, 0x20)),
              Tinta, 1.2);
  pintor.setPen(QPen(QColor(0xFF, 0xC8, 0x20), 1.6, Qt::SolidLine, Qt::RoundCap));
  // The cord runs from the board's centre to (37, 22) and then straight down to the top of the
  // tassel at y 32.
  pintor.drawLine(QPointF(24, 18), QPointF(37, 22));
  pintor.drawLine(QPointF(37, 22), QPointF(37, 33));
  PintaFigura(pintor, Rectangulo(QRectF(35.5, 32, 3, 7), 1), QColor(0xFF, 0xC8, 0x20),
              QColor(0x80, 0x58, 0x00), 0.8);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(0xFF, 0xC8, 0x20));
  pintor.drawEllipse(QPointF(24, 18), 1.8, 1.3);
}

void Graficos(QPainter& pintor) {
  PintaFigura(pintor, Rectangulo(QRectF(7, 7, 34, 34), 2), QColor(0xFF, 0xFF, 0xFF), Tinta, 1);
  pintor.setPen(QPen(QColor(0xD0, 0xD8, 0xE8), 0.8));
  // Grid lines are drawn at y 13, 19, 25 and 31.
  for (int y = 13; y <= 31; y += 6) {
    pintor.drawLine(QPointF(10, y), QPointF(39, y));
  }
  const QColor colores[4] = {{0xE0, 0x40, 0x30}, {0x30, 0xA0, 0x40}, {0x30, 0x60, 0xD0},
                             {0xF0, 0xB0, 0x20}};
  const double altos[4] = {12, 20, 15, 25};
  // The bars stand on y 37, 7 px apart from x 11, each 5 wide. Bar 3 spans x 32 to 37 and rises 25
  // px to y 12. Each gradient runs from 35 percent lighter at the top to the given colour at the
  // foot.
  for (int i = 0; i < 4; ++i) {
    const QRectF barra(11 + i * 7, 37 - altos[i], 5, altos[i]);
    PintaFigura(pintor, Rectangulo(barra), Vertical(barra, colores[i].lighter(135), colores[i]),
                Tinta, 0.9);
  }
  pintor.setPen(QPen(Tinta, 1.2));
  pintor.drawLine(QPointF(9.5, 9), QPointF(9.5, 38.5));
  pintor.drawLine(QPointF(9.5, 38.5), QPointF(39, 38.5));
  // The trend line is drawn last, so it crosses over the bars and the grid.
  QPainterPath linea;
  linea.moveTo(12, 29);
  linea.lineTo(19, 21);
  linea.lineTo(26, 24);
  linea.lineTo(36, 10);
  pintor.setPen(QPen(QColor(0xC0, 0x10, 0x80), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  pintor.setBrush(Qt::NoBrush);
  pintor.drawPath(linea);
}

// The score pad: a plain sheet over most of the face, where the totals go.
void Marcador(QPainter& pintor) {
  // The translucent shadow (alpha 110) goes down first, 1.5 px right of and below the sheet, so a
  // strip of it shows along the sheet's right and bottom edges.
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(0x60, 0x60, 0x70, 110));
  pintor.drawRect(QRectF(6, 6, 38, 38));
  pintor.setPen(QPen(QColor(0x70, 0x70, 0x78), 1));
  pintor.setBrush(QColor(0xFF, 0xFE, 0xF0));
  pintor.drawRect(QRectF(4.5, 4.5, 38, 38));
}

void Interrogacion(QPainter& pintor) {
  // The highlight's centre at (19, 16) lies up and left of the disc's centre at (24, 24).
  QRadialGradient esfera(QPointF(19, 16), 22);
  esfera.setColorAt(0, QColor(0x80, 0xB8, 0xFF));
  esfera.setColorAt(1, QColor(0x10, 0x38, 0xB0));
  QPainterPath circulo;
  circulo.addEllipse(QPointF(24, 24), 17, 17);
  PintaFigura(pintor, circulo, esfera, Tinta, 1.3);
  QPainterPath signo;
  // The mark is turned into a path so that it can be filled white and outlined like the other
  // shapes. Its baseline is at y 35.
  signo.addText(QPointF(15.5, 35), Fuente("Liberation Serif", 30, true), "?");
  PintaFigura(pintor, signo, QColor(0xFF, 0xFF, 0xFF), QColor(0x08, 0x18, 0x60), 1.2);
}

void Puerta(QPainter& pintor) {
  // The dark doorway is drawn first. The leaf drawn over it has a right side shorter than its left
  // (9 to 40 against 6 to 43), so it reads as an opened door.
  PintaFigura(pintor, Rectangulo(QRectF(9, 6, 22, 37)), QColor(0x20, 0x18, 0x10), Tinta, 1.2);
  const QPainterPath hoja = Poligono({{9, 6}, {22, 9}, {22, 40}, {9, 43}});
  QLinearGradient madera(QPointF(9, 0), QPointF(22, 0));
  madera.setColorAt(0, QColor(0xD8, 0x98, 0x50));
  madera.setColorAt(1, QColor(0x88, 0x50, 0x18));
  PintaFigura(pintor, hoja, madera, Tinta, 1.2);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(0xFF, 0xD8, 0x40));
  pintor.drawEllipse(QPointF(19.5, 25), 1.5, 1.5);
  const QPainterPath flecha = Poligono(
      {{25, 21}, {33, 21}, {33, 16}, {42, 24.5}, {33, 33}, {33, 28}, {25, 28}});
  PintaFigura(pintor, flecha,
              Vertical(QRectF(0, 16, 1, 17), QColor(0x70, 0xE0, 0x60), QColor(0x18, 0x90, 0x20)),
              Tinta, 1.1);
}

void Sobre(QPainter& pintor) {
  const QRectF sobre(8.5, 12.5, 31, 21);
  PintaFigura(pintor, Rectangulo(sobre, 1.5),
              Vertical(sobre, QColor(0xFF, 0xFF, 0xFF), QColor(0xE4, 0xE0, 0xD0)), Tinta, 1.2);
  pintor.setPen(QPen(QColor(0x60, 0x60, 0x68), 1));
  // The two lower fold lines run from the bottom corners toward the middle.
  pintor.drawLine(QPointF(9, 33), QPointF(20, 23));
  pintor.drawLine(QPointF(39, 33), QPointF(28, 23));
  // The flap's tip is at (24, 25), and the red seal is centred on it at (24, 24.5).
  PintaFigura(pintor, Poligono({{9, 13}, {24, 25}, {39, 13}}), QColor(0xF4, 0xF0, 0xE4), Tinta, 1.1);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(0xC8, 0x20, 0x20));
  pintor.drawEllipse(QPointF(24, 24.5), 3, 3);
}

void Visto(QPainter& pintor) {
  // A 9 px dark stroke under a 6 px green stroke on the same path leaves 1.5 px of outline on each
  // side. Round caps and joins keep that edge even around the ends and the bend.
  QPainterPath trazo;
  trazo.moveTo(11, 25);
  trazo.lineTo(20, 34);
  trazo.lineTo(37, 13);
  pintor.setBrush(Qt::NoBrush);
  pintor.setPen(QPen(Tinta, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  pintor.drawPath(trazo);
  pintor.setPen(QPen(QColor(0x30, 0xB8, 0x30), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  pintor.drawPath(trazo);
}

void Aspa(QPainter& pintor, QPointF centro, double medio) {
  // The two moveTo calls make two separate strokes that cross at centro. Widths grow with medio:
  // the outline is 0.75 medio and the inner stroke 0.48 medio, leaving 0.135 medio of border on
  // each side. For medio 12 they are 9 and 5.76 px, and for medio 7 they are 5.25 and 3.36 px.
  QPainterPath trazo;
  trazo.moveTo(centro + QPointF(-medio, -medio));
  trazo.lineTo(centro + QPointF(medio, medio));
  trazo.moveTo(centro + QPointF(medio, -medio));
  trazo.lineTo(centro + QPointF(-medio, medio));
  pintor.setBrush(Qt::NoBrush);
  pintor.setPen(QPen(Tinta, medio * 0.75, Qt::SolidLine, Qt::RoundCap));
  pintor.drawPath(trazo);
  pintor.setPen(QPen(QColor(0xE0, 0x28, 0x20), medio * 0.48, Qt::SolidLine, Qt::RoundCap));
  pintor.drawPath(trazo);
}

void Carpeta(QPainter& pintor, QPointF origen, double escala) {
  // save and restore enclose the transform, so later drawing is neither moved nor scaled.
  pintor.save();
  pintor.translate(origen);
  pintor.scale(escala, escala);
  // Pen widths are divided by escala, so the scaled outlines still measure 1.1 and 0.8 px. The
  // back with its tab is drawn first, then the white sheet, then the front panel, which is 32
  // units wide at its top.
  PintaFigura(pintor, Poligono({{0, 3}, {9, 3}, {12, 6}, {28, 6}, {28, 24}, {0, 24}}),
              QColor(0xD8, 0xA0, 0x20), Tinta, 1.1 / escala);
  PintaFigura(pintor, Rectangulo(QRectF(2, 6.5, 24, 2)), QColor(0xFF, 0xFF, 0xFF), Tinta,
              0.8 / escala);
  PintaFigura(pintor, Poligono({{0, 24}, {4, 10}, {32, 10}, {28, 24}}),
              Vertical(QRectF(0, 10, 1, 14), QColor(0xFF, 0xE0, 0x70), QColor(0xE8, 0xB0, 0x28)),
              Tinta, 1.1 / escala);
  pintor.restore();
}

void Cargar(QPainter& pintor) {
  // At scale 1.1 the folder's front reaches x 41.2 and y 42.4. The arrow drawn after it overlaps
  // the folder's upper part and points up from y 26 to 6.
  Carpeta(pintor, QPointF(6, 16), 1.1);
  const QPainterPath flecha = Poligono(
      {{20, 26}, {20, 17}, {15, 17}, {24, 6}, {33, 17}, {28, 17}, {28, 26}});
  PintaFigura(pintor, flecha,
              Vertical(QRectF(0, 6, 1, 20), QColor(0x70, 0xE0, 0x60), QColor(0x18, 0x90, 0x20)),
              Tinta, 1.1);
}

void Disquete(QPainter& pintor) {
  // The body's top-right corner is cut off from (37, 7) to (41, 11).
  PintaFigura(pintor, Poligono({{8, 7}, {37, 7}, {41, 11}, {41, 41}, {8, 41}}),
              Vertical(QRectF(0, 7, 1, 34), QColor(0x50, 0x70, 0xD8), QColor(0x20, 0x30, 0x90)),
              Tinta, 1.2);
  PintaFigura(pintor, Rectangulo(QRectF(15, 7.5, 18, 11)),
              Vertical(QRectF(0, 7, 1, 11), QColor(0xF0, 0xF0, 0xF4), QColor(0xA0, 0xA4, 0xB0)),
              Tinta, 1);
  // The dark opening is filled inside the shutter drawn just before it.
  pintor.fillRect(QRectF(27, 9.5, 3.5, 7), QColor(0x30, 0x34, 0x40));
  // The label is drawn after the body, with one red line and two blue lines below it.
  PintaFigura(pintor, Rectangulo(QRectF(12.5, 24, 24, 17), 1), QColor(0xFF, 0xFF, 0xF8), Tinta, 1);
  pintor.setPen(QPen(QColor(0xC0, 0x40, 0x40), 1));
  pintor.drawLine(QPointF(15, 28.5), QPointF(34, 28.5));
  pintor.setPen(QPen(QColor(0x90, 0xA0, 0xC0), 0.9));
  pintor.drawLine(QPointF(15, 32.5), QPointF(34, 32.5));
  pintor.drawLine(QPointF(15, 36.5), QPointF(34, 36.5));
}

void Borrar(QPainter& pintor) {
  // The smaller folder, up and to the right, is drawn first so the larger one covers it. The cross
  // is drawn last, over both, at the bottom right.
  Carpeta(pintor, QPointF(13, 8), 0.9);
  Carpeta(pintor, QPointF(6, 15), 1.05);
  Aspa(pintor, QPointF(31, 32), 7);
}

void Archivador(QPainter& pintor) {
  const QRectF mueble(11, 5, 26, 38);
  PintaFigura(pintor, Rectangulo(mueble, 1.5),
              Vertical(mueble, QColor(0xB8, 0xC0, 0xA0), QColor(0x70, 0x78, 0x58)), Tinta, 1.2);
  // The three drawers are 10 tall on an 11.8 pitch and start at y 7.5, 19.3 and 31.1. The last one
  // ends at 41.1, inside the cabinet's bottom at 43. Each drawer gets a label card and a handle
  // below it.
  for (int i = 0; i < 3; ++i) {
    const QRectF cajon(13.5, 7.5 + i * 11.8, 21, 10);
    PintaFigura(pintor, Rectangulo(cajon, 1),
                Vertical(cajon, QColor(0xD8, 0xE0, 0xC0), QColor(0x90, 0x98, 0x78)), Tinta, 1);
    PintaFigura(pintor, Rectangulo(QRectF(20, cajon.top() + 2, 8, 3)), QColor(0xFF, 0xFF, 0xF8),
                QColor(0x50, 0x50, 0x50), 0.7);
    PintaFigura(pintor, Rectangulo(QRectF(20.5, cajon.top() + 6.2, 7, 1.8), 0.9),
                QColor(0x50, 0x50, 0x58), Tinta, 0.6);
  }
}

void Calculadora(QPainter& pintor) {
  const QRectF caja(11, 5, 26, 38);
  PintaFigura(pintor, Rectangulo(caja, 3),
              Vertical(caja, QColor(0x58, 0x5C, 0x68), QColor(0x28, 0x2A, 0x32)), Tinta, 1.2);
  PintaFigura(pintor, Rectangulo(QRectF(14, 8, 20, 8), 1), QColor(0xA8, 0xC8, 0x98), Tinta, 0.9);
  pintor.setFont(Fuente("Liberation Mono", 7, true));
  pintor.setPen(QColor(0x20, 0x30, 0x20));
  // The text box is 1 px narrower than the display, so the right-aligned digits keep a margin from
  // its edge.
  pintor.drawText(QRectF(14, 8, 19, 8), Qt::AlignRight | Qt::AlignVCenter, "123");
  // The 4 by 4 keys on a 5.2 by 5.6 pitch fill x 14 to 33.6 and y 19.5 to 40.5. Only the right
  // column (columna 3) is orange.
  for (int fila = 0; fila < 4; ++fila) {
    for (int columna = 0; columna < 4; ++columna) {
      const bool operacion = columna == 3;
      const QRectF tecla(14 + columna * 5.2, 19.5 + fila * 5.6, 4, 4.2);
      PintaFigura(pintor, Rectangulo(tecla, 0.8),
                  operacion ? QColor(0xF0, 0x90, 0x30) : QColor(0xE8, 0xEA, 0xF0), Tinta, 0.6);
    }
  }
}

}  // namespace

QImage HojaBotones() {
  // The sheet is nine 49 px slots wide and two 49 px rows tall (441 by 98), so each 48 px key is
  // followed by 1 px of GrisControl. The top row holds the eight bar keys at x 0 to 343 and then
  // the network key at 392. The second row holds nine dialog faces at y 49.
  QImage hoja = Lienzo(441, 98, GrisControl);
  // std::function lets plain functions and the lambda below share one array. Interrogacion and
  // Puerta are painted again in the second row.
  const Pintura barra[8] = {BanderaCuadros, Persona, Libro,  Birrete,
                            Graficos,       Marcador, Interrogacion, Puerta};
  for (int i = 0; i < 8; ++i) {
    // ColocaOpaco replaces the sheet's pixels, so each key's own grey background is copied as it
    // is.
    ColocaOpaco(hoja, {49 * i, 0}, Tecla(barra[i]));
  }
  // Only the band (0, 6) 48 by 36 of the network key is shown.
  ColocaOpaco(hoja, {392, 0}, Tecla(Sobre, QRect(0, 6, 48, 36)));
  // Aspa needs a centre and a size, so a lambda supplies them. The large cross spans 12 to 36 on
  // both axes.
  const Pintura dialogos[9] = {Visto,         [](QPainter& p) { Aspa(p, {24, 24}, 12); },
                               Cargar,        Disquete,
                               Borrar,        Archivador,
                               Interrogacion, Puerta,
                               Calculadora};
  for (int i = 0; i < 9; ++i) {
    ColocaOpaco(hoja, {49 * i, 49}, Tecla(dialogos[i]));
  }
  return hoja;
}

}  // namespace quirvano::generador
