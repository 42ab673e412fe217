/*
 * Loads pictures from the program's resources, converted to RGB32. The sheets are read once, on
 * the first call to Hojas(); each call to ImagenCareta reads the splash picture again.
 */
#include "toolkit/hojas.h"

namespace quirvano {

namespace {

QImage Carga(const char* ruta) {
  const QImage imagen(QString::fromLatin1(ruta));
  // A picture that cannot be read stays a null QImage instead of failing.
  return imagen.isNull() ? imagen : imagen.convertToFormat(QImage::Format_RGB32);
}

HojasSprites CargaHojas() {
  HojasSprites hojas;
  hojas.Dibujos = Carga(":/sprites/dibujos.png");
  hojas.Puntitos = Carga(":/sprites/puntitos.png");
  hojas.PunNeg = Carga(":/sprites/punneg.png");
  hojas.BmpVario = Carga(":/sprites/bmpvario.png");
  hojas.BmpBoton = Carga(":/sprites/bmpboton.png");
  hojas.BmpContr = Carga(":/sprites/bmpcontr.png");
  hojas.Mesa = Carga(":/sprites/mesa.png");
  return hojas;
}

}  // namespace

const HojasSprites& Hojas() {
  // A function-local static, so the first caller pays the load and every later caller shares the
  // same pictures.
  static const HojasSprites hojas = CargaHojas();
  return hojas;
}

QImage ImagenCareta() { return Carga(":/sprites/careta.png"); }

}  // namespace quirvano
