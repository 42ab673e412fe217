// The parts of the custom controls of the settings and scoreboard windows:
// ruler, selector key and slot, spin arrows, lamps, push button and the
// page buttons. They are copied onto the controls' grey base (C0C0C0).

#include <QPainterPath>
#include <QRadialGradient>

#include "dibujo_comun.h"
#include "generador.h"

namespace quirvano::generador {

namespace {

// The slot of a selector looks like a small liquid-crystal display; the
// game writes the value in black over a shadow of 759575 (a darker green).
constexpr QRgb FondoPantalla = 0xFFB4CCA4;
constexpr QRgb SombraPantalla = 0xFF98B088;

// The ruler: marks every tenth of the range, labels 0, 5 and 10, and the
// groove the knob runs in. Value v lies on column v + 9.
void PintaRegla(QImage& hoja) {
  const QRect zona(0, 0, 121, 23);
  Rellena(hoja, zona, GrisControl);
  QPainter pintor(&hoja);
  pintor.setFont(Fuente("Liberation Sans", 9, true, true));
  pintor.setPen(QColor(0x00, 0x00, 0x80));
  const char* etiquetas[3] = {"0", "5", "10"};
  for (int i = 0; i < 3; ++i) {
    const int x = 9 + 50 * i;
    pintor.drawText(QRect(x - 10, 0, 21, 10), Qt::AlignHCenter | Qt::AlignTop, etiquetas[i]);
  }
  pintor.end();
  for (int marca = 0; marca <= 10; ++marca) {
    const int x = 9 + 10 * marca;
    const int alto = marca % 5 == 0 ? 5 : 3;
    LineaVertical(hoja, x, 15 - alto, 14, Negro);
    LineaVertical(hoja, x + 1, 15 - alto, 14, Blanco);
  }
  const QRect surco(7, 16, 105, 5);
  Rellena(hoja, surco, 0xFF303030);
  Marco(hoja, surco, GrisSombra, Blanco);
  LineaHorizontal(hoja, 8, 110, 17, 0xFF101010);
}

// The selector's key: a grey key with a turning arrow, pushed in when
// pulsada (frame reversed and the sign one pixel down and right).
QImage LlaveSelector(bool pulsada) {
  QImage cara = Lienzo(29, 20, GrisControl);
  Bisel(cara, QRect(0, 0, 29, 20), pulsada);
  QPainter pintor(&cara);
  PreparaPintor(pintor);
  const double d = pulsada ? 1 : 0;
  QPainterPath flecha;
  flecha.moveTo(8.5 + d, 9.5 + d);
  flecha.lineTo(17.5 + d, 9.5 + d);
  flecha.lineTo(17.5 + d, 6 + d);
  flecha.lineTo(22.5 + d, 10 + d);
  flecha.lineTo(17.5 + d, 14 + d);
  flecha.lineTo(17.5 + d, 10.5 + d);
  flecha.lineTo(8.5 + d, 10.5 + d);
  flecha.closeSubpath();
  PintaFigura(pintor, flecha, QColor(0x10, 0x40, 0xA0), QColor(0x10, 0x20, 0x50), 1);
  return cara;
}

// The recessed slot: its left end (columns 60 to 63) and its body column
// (64), which the selector repeats to the slot's width.
void PintaRanura(QImage& hoja) {
  for (int x = 60; x <= 64; ++x) {
    LineaVertical(hoja, x, 24, 43, FondoPantalla);
    PintaPunto(hoja, x, 24, GrisSombra);
    PintaPunto(hoja, x, 25, GrisOscuro);
    PintaPunto(hoja, x, 26, SombraPantalla);
    PintaPunto(hoja, x, 42, 0xFFDFDFDF);
    PintaPunto(hoja, x, 43, Blanco);
  }
  LineaVertical(hoja, 60, 24, 42, GrisSombra);
  LineaVertical(hoja, 61, 25, 41, GrisOscuro);
  LineaVertical(hoja, 62, 26, 41, SombraPantalla);
}

// The spin's up and down arrows, ten rows each, and a shadow row below.
QImage FlechasSpin(bool encendidas) {
  QImage cara = Lienzo(17, 21, GrisControl);
  const QRgb tinta = encendidas ? 0xFFE00000 : Negro;
  for (int mitad = 0; mitad < 2; ++mitad) {
    const QRect tecla(0, 10 * mitad, 17, 10);
    if (encendidas) {
      Rellena(cara, tecla, 0xFFFFF0A0);
    }
    Bisel(cara, tecla, encendidas);
    const int d = encendidas ? 1 : 0;
    for (int fila = 0; fila < 4; ++fila) {
      const int y = mitad == 0 ? 3 + fila : 6 - fila + 10;
      LineaHorizontal(cara, 8 - fila + d, 8 + fila + d, y + d, tinta);
    }
  }
  LineaHorizontal(cara, 0, 16, 20, GrisSombra);
  return cara;
}

QImage Lampara(bool encendida) {
  QImage cara = Lienzo(17, 17, GrisControl);
  QPainter pintor(&cara);
  PreparaPintor(pintor);
  QLinearGradient aro(QPointF(0, 0), QPointF(17, 17));
  aro.setColorAt(0, QColor(0x70, 0x70, 0x70));
  aro.setColorAt(1, QColor(0xFF, 0xFF, 0xFF));
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(aro);
  pintor.drawEllipse(QRectF(0.5, 0.5, 16, 16));
  QRadialGradient luz(QPointF(6.5, 6), 9);
  if (encendida) {
    luz.setColorAt(0, QColor(0xF0, 0xFF, 0xE0));
    luz.setColorAt(0.35, QColor(0x60, 0xFF, 0x50));
    luz.setColorAt(1, QColor(0x10, 0xA0, 0x10));
  } else {
    luz.setColorAt(0, QColor(0x50, 0x80, 0x50));
    luz.setColorAt(0.4, QColor(0x18, 0x48, 0x18));
    luz.setColorAt(1, QColor(0x08, 0x20, 0x08));
  }
  pintor.setPen(QPen(QColor(0x10, 0x18, 0x10), 1));
  pintor.setBrush(luz);
  pintor.drawEllipse(QRectF(2.5, 2.5, 12, 12));
  return cara;
}

// The wide key. Every column from 2 to 128 is the same plain body, so the
// game can stretch the key by repeating column 127; 129 and 130 close it.
QImage Pulsador(bool pulsado) {
  QImage cara = Lienzo(131, 23, GrisControl);
  const QRect zona(0, 0, 131, 23);
  if (pulsado) {
    Degradado(cara, zona, QColor(0xA8, 0xA8, 0xB0), QColor(0xC8, 0xC8, 0xD0));
  } else {
    Degradado(cara, zona, QColor(0xE4, 0xE6, 0xEC), QColor(0xB0, 0xB4, 0xBC));
  }
  Bisel(cara, zona, pulsado);
  return cara;
}

// One page button: first, previous, next or last page.
QImage BotonPagina(int cual, bool pulsado) {
  QImage cara = Lienzo(24, 24, GrisControl);
  Bisel(cara, QRect(0, 0, 24, 24), pulsado);
  const int d = pulsado ? 1 : 0;
  const bool atras = cual < 2;
  const bool extremo = cual == 0 || cual == 3;
  const QRgb tinta = 0xFF103080;
  for (int fila = 0; fila < 6; ++fila) {
    const int largo = 6 - fila;
    const int y1 = 12 - largo + d;
    const int y2 = 11 + largo + d;
    const int x = atras ? 14 - fila : 9 + fila;
    LineaVertical(cara, x + d, y1, y2, tinta);
  }
  if (extremo) {
    const int x = atras ? 6 : 16;
    Rellena(cara, QRect(x + d, 6 + d, 2, 12), tinta);
  }
  return cara;
}

}  // namespace

QImage HojaControles() {
  QImage hoja = Lienzo(138, 200, GrisControl);
  PintaRegla(hoja);
  ColocaOpaco(hoja, {0, 24}, LlaveSelector(false));
  ColocaOpaco(hoja, {30, 24}, LlaveSelector(true));
  PintaRanura(hoja);
  ColocaOpaco(hoja, {66, 24}, FlechasSpin(false));
  ColocaOpaco(hoja, {84, 24}, FlechasSpin(true));
  ColocaOpaco(hoja, {102, 24}, Lampara(false));
  ColocaOpaco(hoja, {120, 24}, Lampara(true));
  ColocaOpaco(hoja, {0, 46}, Pulsador(false));
  ColocaOpaco(hoja, {0, 70}, Pulsador(true));
  // The page strip is a shallow tray holding the four buttons.
  Marco(hoja, QRect(0, 94, 113, 26), GrisSombra, Blanco);
  for (int cual = 0; cual < 4; ++cual) {
    const int x = 1 + 29 * cual;
    ColocaOpaco(hoja, {x, 95}, BotonPagina(cual, false));
    ColocaOpaco(hoja, {x, 121}, BotonPagina(cual, true));
  }
  return hoja;
}

}  // namespace quirvano::generador
