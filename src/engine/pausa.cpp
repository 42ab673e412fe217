#include "engine/pausa.h"

#include <cmath>

namespace quirvano {

namespace {
// Fixed point with four decimals, halves to the even digit.
double CuatroDecimales(double valor) { return std::nearbyint(valor * 10000.0) / 10000.0; }
}  // namespace

double FactorPausa(int velocidad) {
  double f = CuatroDecimales(std::pow((100.0 - velocidad) / 50.0, 1.5));
  if (f > 1) f = CuatroDecimales(f * f);
  return f;
}

void HacePausa(Juego& juego, int unidades) {
  const double duracion = CuatroDecimales(unidades * FactorPausa(juego.cfg.Velocidad));
  auto& inicio = juego.partida.InicioPausa;
  if (inicio == 0) inicio = static_cast<int32_t>(juego.reloj->Milisegundos());
  // Counted on the 64-bit clock from the 32-bit mark, so a wrap of the mark
  // cannot turn a pause into an endless one.
  const int64_t desde = inicio;
  while (static_cast<double>(juego.reloj->Milisegundos() - desde) <= duracion) {
  }
  inicio = 0;
}

}  // namespace quirvano
