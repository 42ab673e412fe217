/*
 * Reads the primary screen's size and logical dots per inch through Qt, falling back to 800 by 600
 * and 96 when Qt knows no screen, and turns Qt's scaling off through the environment.
 */
#include "platform/pantalla.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace quirvano {

void DesactivaEscaladoPantalla() {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // A factor forced from the environment would scale the picture just the same.
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

QSize TamanoPantalla() {
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  return pantalla != nullptr ? pantalla->geometry().size() : QSize(800, 600);
}

int PuntosPorPulgada() {
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  // Rounded to the nearest whole number, so 95.6 gives 96.
  return pantalla != nullptr ? static_cast<int>(std::lround(pantalla->logicalDotsPerInch()))
                             : 96;
}

ResultadoCambioPantalla CambiaResolucion800x600() { return ResultadoCambioPantalla::Fallo; }

}  // namespace quirvano
