// Table furniture: the move recorder, the seat markers and other 32 by 32
// signs, the Continuar key, the colour-tiles key and the analysis window's
// title buttons.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

#include "dibujo_comun.h"
#include "generador.h"
#include "manos.h"

namespace quirvano::generador {

namespace {

// Colours for the recorder panel's body gradient, dark at the bottom and lighter at the top; both
// keep full alpha, as the leading FF shows.
constexpr QRgb MetalClaro = 0xFF6A7284;
constexpr QRgb MetalOscuro = 0xFF363B48;
const QColor TintaOscura(0x20, 0x24, 0x2C);
const QColor LuzAmbar(0xFF, 0xD0, 0x40);

// Makes a transparent canvas of the given size, prepares a painter on it and lets pinta draw in
// the sprite's own pixel coordinates; each 32 by 32 sign below is built this way.
QImage Dibuja(int ancho, int alto, const std::function<void(QPainter&)>& pinta) {
  QImage sprite = LienzoTransparente(ancho, alto);
  QPainter pintor(&sprite);
  PreparaPintor(pintor);
  pinta(pintor);
  return sprite;
}

// One key of the recorder: a small metal key, lit keys glow behind their
// symbol; simbolo draws the symbol in the key's 21 by 13 box.
void PintaTeclaGrabadora(QImage& panel, QRect zona, bool encendida,
                         const std::function<void(QPainter&, QColor)>& simbolo) {
  // The lit key takes a darker gradient and its frame colours in the reverse order of the unlit
  // key's, dark first and light second, so it reads as sunk in.
  if (encendida) {
    Degradado(panel, zona, QColor(0x50, 0x58, 0x40), QColor(0x30, 0x34, 0x28));
    Marco(panel, zona, 0xFF202020, 0xFF9098A8);
  } else {
    Degradado(panel, zona, QColor(0xA8, 0xB0, 0xC0), QColor(0x70, 0x78, 0x88));
    Marco(panel, zona, 0xFFE0E4EC, 0xFF202430);
  }
  QPainter pintor(&panel);
  PreparaPintor(pintor);
  // Moves the origin to the key's corner, so simbolo draws in the key's own 21 by 13 coordinates;
  // a lit key's symbol also shifts one pixel right and down to follow the sunken look.
  pintor.translate(zona.topLeft() + QPoint(encendida ? 1 : 0, encendida ? 1 : 0));
  simbolo(pintor, encendida ? LuzAmbar : TintaOscura);
}

// Fills a triangle 7 pixels tall centred on medio and ancho wide; derecha puts the point on the
// right. Example: x 6, ancho 6, derecha true gives a point at 12 and a base at 6.
void Triangulo(QPainter& pintor, QColor color, double x, double medio, double ancho, bool derecha) {
  QPainterPath figura;
  const double punta = derecha ? x + ancho : x;
  const double base = derecha ? x : x + ancho;
  figura.moveTo(punta, medio);
  figura.lineTo(base, medio - 3.5);
  figura.lineTo(base, medio + 3.5);
  figura.closeSubpath();
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(color);
  pintor.drawPath(figura);
}

// Builds a 50 by 75 panel and places it opaque at origenX, row 0; HojaVario places the off panel
// at 0 and the on panel at 51, one pixel apart.
void PintaGrabadora(QImage& hoja, int origenX, bool encendida) {
  QImage panel = Lienzo(50, 75, MetalOscuro);
  Degradado(panel, QRect(0, 0, 50, 75), QColor(MetalClaro), QColor(MetalOscuro));
  Marco(panel, QRect(0, 0, 50, 75), 0xFFB8C0D0, 0xFF181C24);
  // A second frame one pixel inside the first gives the panel a double edge.
  Marco(panel, QRect(1, 1, 48, 73), 0xFF8890A0, 0xFF282C38);
  // The switch: a slot with a knob and a lamp, red when off, green when on.
  const QRect interruptor(6, 6, 42, 13);
  Degradado(panel, interruptor, QColor(0x22, 0x24, 0x2A), QColor(0x3A, 0x3E, 0x48));
  Marco(panel, interruptor, 0xFF181A20, 0xFFA0A8B8);
  {
    QPainter pintor(&panel);
    PreparaPintor(pintor);
    // The knob sits to the right when on and to the left when off, and the lamp sits on the other
    // side, so the knob never covers it.
    const QRectF mando = encendida ? QRectF(25, 7.5, 20, 10) : QRectF(8.5, 7.5, 20, 10);
    QLinearGradient metal(mando.topLeft(), mando.bottomLeft());
    metal.setColorAt(0, QColor(0xE8, 0xEC, 0xF4));
    metal.setColorAt(1, QColor(0x88, 0x90, 0xA0));
    pintor.setPen(QPen(QColor(0x18, 0x1A, 0x20), 1));
    pintor.setBrush(metal);
    pintor.drawRoundedRect(mando, 2, 2);
    pintor.setPen(QPen(QColor(0x50, 0x58, 0x68), 1));
    // Three grip lines, at the knob's centre and 3 pixels to either side.
    for (double x = mando.center().x() - 3; x <= mando.center().x() + 3; x += 3) {
      pintor.drawLine(QPointF(x, mando.top() + 2.5), QPointF(x, mando.bottom() - 2.5));
    }
    const QPointF lampara = encendida ? QPointF(14, 12.5) : QPointF(39.5, 12.5);
    QRadialGradient luz(lampara, 3.5);
    luz.setColorAt(0, encendida ? QColor(0xD0, 0xFF, 0xC0) : QColor(0x90, 0x20, 0x20));
    luz.setColorAt(1, encendida ? QColor(0x20, 0xC0, 0x20) : QColor(0x40, 0x08, 0x08));
    pintor.setPen(QPen(QColor(0x10, 0x10, 0x10), 0.8));
    pintor.setBrush(luz);
    pintor.drawEllipse(lampara, 3, 3);
  }
  // A single step: a triangle beside a bar. Forward, the triangle runs 6 to 12 pointing right and
  // the bar fills 13 to 15; backward, it points left from 7 to 13 and the bar fills 5 to 7.
  auto paso = [](bool adelante) {
    return [adelante](QPainter& pintor, QColor color) {
      Triangulo(pintor, color, adelante ? 6 : 7, 6.5, 6, adelante);
      pintor.fillRect(adelante ? QRectF(13, 3, 2, 7) : QRectF(5, 3, 2, 7), color);
    };
  };
  // A run to the end: two triangles side by side, starting at 4.5 and 10.5, both pointing the same
  // way.
  auto carrera = [](bool adelante) {
    return [adelante](QPainter& pintor, QColor color) {
      Triangulo(pintor, color, 4.5, 6.5, 6, adelante);
      Triangulo(pintor, color, 10.5, 6.5, 6, adelante);
    };
  };
  auto restaura = [](QPainter& pintor, QColor color) {
    // A turning arrow back to the start of the hand.
    QPainterPath arco;
    const QRectF circulo(6.5, 2.5, 8, 8);
    // The arc starts at 150 degrees and sweeps 270 degrees the other way, leaving a quarter of the
    // circle open where the arrowhead is drawn.
    arco.arcMoveTo(circulo, 150);
    arco.arcTo(circulo, 150, -270);
    pintor.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::FlatCap));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawPath(arco);
    QPainterPath cabeza;
    cabeza.moveTo(5, 3.5);
    cabeza.lineTo(9.5, 5.5);
    cabeza.lineTo(5, 8.5);
    cabeza.closeSubpath();
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(color);
    pintor.drawPath(cabeza);
  };
  // Two rows of two keys, the columns meeting at x 25, and the fifth key centred beneath them.
  PintaTeclaGrabadora(panel, QRect(4, 25, 21, 13), encendida, paso(false));
  PintaTeclaGrabadora(panel, QRect(25, 25, 21, 13), encendida, paso(true));
  PintaTeclaGrabadora(panel, QRect(4, 41, 21, 13), encendida, carrera(false));
  PintaTeclaGrabadora(panel, QRect(25, 41, 21, 13), encendida, carrera(true));
  PintaTeclaGrabadora(panel, QRect(14, 57, 21, 13), encendida, restaura);
  ColocaOpaco(hoja, {origenX, 0}, panel);
}

QImage ManoAsiento(int asiento) {
  return Dibuja(32, 32, [asiento](QPainter& pintor) {
    // The drawing points up, as seat 4 at the bottom needs; the others
    // turn it a quarter at a time to point at the table centre.
    constexpr int giro[5] = {0, 90, 180, 270, 0};
    // Translating to the centre, rotating and translating back turns the drawing about the
    // sprite's middle; seat 2, for example, turns 180 degrees.
    pintor.translate(16, 16);
    pintor.rotate(giro[asiento]);
    pintor.translate(-16, -16);
    PintaMano(pintor, Postura::Senala, QColor(0xFF, 0xFF, 0xFF), QColor(0xCC, 0xCC, 0xD8),
              QColor(0x38, 0x5C, 0xC8));
  });
}

QImage ManoVictoria() {
  return Dibuja(32, 32, [](QPainter& pintor) {
    // Golden sparks round the raised fingers.
    pintor.setPen(QPen(QColor(0x10, 0x10, 0x10), 0.8));
    pintor.setBrush(QColor(0xFF, 0xD8, 0x30));
    // Each spark alternates 8 points between radius 3.6 and 1.3, 45 degrees apart and starting
    // straight up, which gives a four-pointed star.
    for (const QPointF& centro : {QPointF(4.5, 5), QPointF(27.5, 4.5), QPointF(28, 13)}) {
      QPainterPath estrella;
      for (int i = 0; i < 8; ++i) {
        const double radio = i % 2 == 0 ? 3.6 : 1.3;
        const double angulo = i * M_PI / 4 - M_PI / 2;
        const QPointF punto = centro + QPointF(std::cos(angulo), std::sin(angulo)) * radio;
        i == 0 ? estrella.moveTo(punto) : estrella.lineTo(punto);
      }
      estrella.closeSubpath();
      pintor.drawPath(estrella);
    }
    // The hand is drawn after the sparks, so it covers them where they overlap.
    PintaMano(pintor, Postura::Victoria, QColor(0xFF, 0xFF, 0xFF), QColor(0xCC, 0xCC, 0xD8),
              QColor(0xC8, 0x30, 0x30));
  });
}

QImage CaraTriste() {
  return Dibuja(32, 32, [](QPainter& pintor) {
    QRadialGradient piel(QPointF(12, 10), 18);
    piel.setColorAt(0, QColor(0xFF, 0xF4, 0x90));
    piel.setColorAt(1, QColor(0xE8, 0xB0, 0x10));
    pintor.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.3));
    pintor.setBrush(piel);
    pintor.drawEllipse(QPointF(16, 16), 14.2, 14.2);
    pintor.setPen(QPen(QColor(0x20, 0x18, 0x08), 1.6, Qt::SolidLine, Qt::RoundCap));
    pintor.drawLine(QPointF(8.5, 12), QPointF(13, 10));  // brows raised in the middle
    pintor.drawLine(QPointF(23.5, 12), QPointF(19, 10));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0x20, 0x18, 0x08));
    pintor.drawEllipse(QPointF(11.5, 15), 1.7, 2.2);
    pintor.drawEllipse(QPointF(20.5, 15), 1.7, 2.2);
    QPainterPath boca;
    boca.moveTo(10, 24.5);
    // The control point lies above both ends, so the mouth bows upward into a frown.
    boca.quadTo(16, 18.5, 22, 24.5);
    pintor.setPen(QPen(QColor(0x20, 0x18, 0x08), 1.8, Qt::SolidLine, Qt::RoundCap));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawPath(boca);
    QPainterPath lagrima;
    lagrima.moveTo(22, 17.5);
    lagrima.quadTo(24.8, 21.5, 22, 22.5);
    lagrima.quadTo(19.2, 21.5, 22, 17.5);
    // The tear is drawn last, over the eye and cheek.
    PintaFigura(pintor, lagrima, QColor(0x60, 0xB8, 0xFF), QColor(0x10, 0x40, 0x90), 0.8);
  });
}

QImage Bombilla() {
  return Dibuja(32, 32, [](QPainter& pintor) {
    pintor.setPen(QPen(QColor(0xFF, 0xC8, 0x20), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Seven rays in 30 degree steps from pi to 2 pi; with y pointing down this fans them over the
    // top of the glass, between radius 11.5 and 14.5, just outside its radius of 8.
    for (int i = 0; i < 7; ++i) {
      const double angulo = M_PI + i * M_PI / 6;
      const QPointF direccion(std::cos(angulo), std::sin(angulo));
      pintor.drawLine(QPointF(16, 12) + direccion * 11.5, QPointF(16, 12) + direccion * 14.5);
    }
    QPainterPath cristal;
    cristal.addEllipse(QPointF(16, 12), 8, 8);
    QPainterPath cuello;
    cuello.moveTo(11, 16);
    cuello.lineTo(21, 16);
    cuello.lineTo(19.5, 23);
    cuello.lineTo(12.5, 23);
    cuello.closeSubpath();
    QRadialGradient luz(QPointF(14, 9), 11);
    luz.setColorAt(0, QColor(0xFF, 0xFF, 0xF0));
    luz.setColorAt(0.5, QColor(0xFF, 0xF0, 0x70));
    luz.setColorAt(1, QColor(0xF0, 0xB0, 0x10));
    // Uniting the glass and the neck gives one outline, so the stroke has no seam where they meet.
    PintaFigura(pintor, cristal.united(cuello), luz, QColor(0x30, 0x24, 0x08), 1.2);
    pintor.setPen(QPen(QColor(0xC0, 0x80, 0x10), 1));
    pintor.drawLine(QPointF(14, 16), QPointF(15, 12));  // the glowing wire
    pintor.drawLine(QPointF(15, 12), QPointF(17, 12));
    pintor.drawLine(QPointF(17, 12), QPointF(18, 16));
    QPainterPath rosca;
    rosca.addRoundedRect(QRectF(12, 22.5, 8, 6.5), 1.5, 1.5);
    // A horizontal gradient across the cap's 8 pixel width gives it a rounded, cylindrical shine.
    QLinearGradient metal(QPointF(12, 0), QPointF(20, 0));
    metal.setColorAt(0, QColor(0x90, 0x90, 0x98));
    metal.setColorAt(0.4, QColor(0xF0, 0xF0, 0xF4));
    metal.setColorAt(1, QColor(0x70, 0x70, 0x78));
    PintaFigura(pintor, rosca, metal, QColor(0x20, 0x20, 0x28), 1.0);
    pintor.setPen(QPen(QColor(0x40, 0x40, 0x48), 0.8));
    pintor.drawLine(QPointF(12.5, 24.8), QPointF(19.5, 24.8));
    pintor.drawLine(QPointF(12.5, 26.8), QPointF(19.5, 26.8));
    // The lambda is called at once, so the tip's path is built inline as an argument.
    PintaFigura(pintor, [] {
      QPainterPath punta;
      punta.addEllipse(QPointF(16, 29.6), 2, 1.4);
      return punta;
    }(), QColor(0x30, 0x30, 0x38), QColor(0x10, 0x10, 0x10), 0.6);
  });
}

// The Continuar key: dark blue and rounded, the game writes yellow text
// over it. Pressed, it sinks and its light falls from the other side.
QImage TeclaContinuar(bool pulsada) {
  QImage cara = Lienzo(86, 36, 0xFF101828);
  QPainter pintor(&cara);
  PreparaPintor(pintor);
  const QRectF borde(0.5, 0.5, 85, 35);
  QLinearGradient cuerpo(borde.topLeft(), borde.bottomLeft());
  // The gradient runs light to dark from the top when raised and is reversed when pressed, so the
  // light seems to come from the other side.
  cuerpo.setColorAt(0, pulsada ? QColor(0x10, 0x20, 0x48) : QColor(0x40, 0x60, 0xB0));
  cuerpo.setColorAt(0.5, pulsada ? QColor(0x18, 0x2C, 0x60) : QColor(0x20, 0x38, 0x80));
  cuerpo.setColorAt(1, pulsada ? QColor(0x28, 0x40, 0x80) : QColor(0x10, 0x1C, 0x48));
  pintor.setPen(QPen(QColor(0x08, 0x0C, 0x18), 1));
  pintor.setBrush(cuerpo);
  pintor.drawRoundedRect(borde, 7, 7);
  // The inner ring is a light highlight when raised; when pressed it becomes a dark translucent
  // ring shifted down and right, deepening the sunken look.
  const QRectF brillo = pulsada ? QRectF(3, 4, 80, 29) : QRectF(2.5, 2.5, 81, 31);
  pintor.setPen(QPen(pulsada ? QColor(0x00, 0x00, 0x10, 160) : QColor(0xA0, 0xC0, 0xFF, 150), 1));
  pintor.setBrush(Qt::NoBrush);
  pintor.drawRoundedRect(brillo, 5.5, 5.5);
  return cara;
}

// The colour-tiles key: a small tile, white when off, its halves in the
// players' colours when on.
QImage TeclaColores(bool encendida) {
  QImage cara = Lienzo(24, 24, GrisControl);
  Bisel(cara, QRect(0, 0, 24, 24), encendida);
  QPainter pintor(&cara);
  PreparaPintor(pintor);
  // d moves every part of the tile one pixel down and right when the key is on.
  const double d = encendida ? 1 : 0;
  QPainterPath ficha;
  ficha.addRoundedRect(QRectF(7.5 + d, 3.5 + d, 9, 16), 1.5, 1.5);
  PintaFigura(pintor, ficha, QColor(0xFF, 0xFF, 0xFF), QColor(0x10, 0x10, 0x10), 1);
  if (encendida) {
    // The halves fill 4 to 11.5 and 11.5 to 19, inside the tile's one-pixel outline. The dividing
    // line and the pips are drawn after them, so they stay on top.
    pintor.fillRect(QRectF(8 + d, 4 + d, 8, 7.5), QColor(0xE0, 0x40, 0x40));
    pintor.fillRect(QRectF(8 + d, 11.5 + d, 8, 7.5), QColor(0x40, 0x70, 0xE0));
  }
  pintor.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
  pintor.drawLine(QPointF(8 + d, 11.5 + d), QPointF(16 + d, 11.5 + d));
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(0x10, 0x10, 0x10));
  pintor.drawEllipse(QPointF(12 + d, 7.7 + d), 1.3, 1.3);
  pintor.drawEllipse(QPointF(10 + d, 14 + d), 1.2, 1.2);
  pintor.drawEllipse(QPointF(14 + d, 17 + d), 1.2, 1.2);
  return cara;
}

// The analysis window's title buttons: grey keys with a black sign.
QImage BotonTitulo(int cual) {
  QImage cara = Lienzo(19, 19, GrisControl);
  Bisel(cara, QRect(0, 0, 19, 19), false);
  switch (cual) {
    case 0:  // close: a cross
      // Two diagonals of 8 points each, every point doubled one pixel to the right for thickness.
      // For i 0 this sets (5,5), (6,5), (12,5) and (13,5); for i 7 it sets (12,12), (13,12),
      // (5,12) and (6,12).
      for (int i = 0; i < 8; ++i) {
        for (int grueso = 0; grueso < 2; ++grueso) {
          PintaPunto(cara, 5 + i + grueso, 5 + i, Negro);
          PintaPunto(cara, 12 - i + grueso, 5 + i, Negro);
        }
      }
      break;
    case 1:  // minimise: a bar at the bottom
      Rellena(cara, QRect(5, 12, 8, 2), Negro);
      break;
    case 2:  // maximise: a window with its title bar
      // The filled 2 pixel strip is the title bar; the frame outlines the 10 by 10 window under
      // it.
      Rellena(cara, QRect(4, 4, 10, 2), Negro);
      Marco(cara, QRect(4, 4, 10, 10), Negro, Negro);
      break;
    default:  // adjust position: four arrows out of a centre
      LineaHorizontal(cara, 4, 14, 9, Negro);
      LineaVertical(cara, 9, 4, 14, Negro);
      // Each pass draws short segments across the arms that widen going inward: at i 1 they span 8
      // to 10, at i 2 they span 7 to 11. This gives a head at each of the four tips, at 4 and at
      // 14.
      for (int i = 1; i <= 2; ++i) {
        LineaVertical(cara, 4 + i, 9 - i, 9 + i, Negro);
        LineaVertical(cara, 14 - i, 9 - i, 9 + i, Negro);
        LineaHorizontal(cara, 9 - i, 9 + i, 4 + i, Negro);
        LineaHorizontal(cara, 9 - i, 9 + i, 14 - i, Negro);
      }
      break;
  }
  return cara;
}

}  // namespace

QImage HojaVario() {
  // Lays out the 329 by 103 sheet: the recorder panels on the left, then a row of 32 pixel signs,
  // then the keys and the title buttons further down.
  QImage hoja = Lienzo(329, 103, Negro);
  PintaGrabadora(hoja, 0, false);
  PintaGrabadora(hoja, 51, true);
  for (int asiento = 1; asiento <= 4; ++asiento) {
    // Seat 1 lands at x 102, just right of the second recorder panel, which ends at 101; the next
    // seats follow 32 pixels apart, up to 198.
    const int x = 32 * asiento + 70;
    // Each sign gets two positions in the same column, one in row 0 and one in row 32.
    ColocaSprite(hoja, {x, 0}, {x, 32}, ManoAsiento(asiento));
  }
  ColocaSprite(hoja, {230, 0}, {230, 32}, ManoVictoria());
  ColocaSprite(hoja, {263, 0}, {263, 32}, CaraTriste());
  ColocaSprite(hoja, {296, 0}, {296, 32}, Bombilla());
  ColocaOpaco(hoja, {102, 65}, TeclaContinuar(false));
  // Each key sits one pixel after the one before it, at 86 plus a gap.
  ColocaOpaco(hoja, {189, 65}, TeclaContinuar(true));
  ColocaOpaco(hoja, {276, 65}, TeclaColores(false));
  ColocaOpaco(hoja, {301, 65}, TeclaColores(true));
  for (int cual = 0; cual < 4; ++cual) {
    // The title buttons sit edge to edge, 19 pixels apart, starting at row 75 just below the
    // recorder panels.
    ColocaOpaco(hoja, {19 * cual, 75}, BotonTitulo(cual));
  }
  return hoja;
}

}  // namespace quirvano::generador
