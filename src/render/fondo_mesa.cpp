#include "render/fondo_mesa.h"

#include <algorithm>

#include "toolkit/hojas.h"

namespace quirvano {

void TeselaMesa(QImage& destino, const QImage& mesa) {
  const int anchoMesa = std::min(mesa.width(), destino.width());
  const int altoMesa = std::min(mesa.height(), destino.height());
  if (anchoMesa <= 0 || altoMesa <= 0) return;
  CopiaBits(destino, 0, 0, anchoMesa, altoMesa, mesa, 0, 0, ModoRaster::Copia);
  // Each copy doubles the covered band at most, so every pixel keeps the
  // picture's period: (x + 640, y) and (x, y + 512) equal (x, y).
  for (int cubierto = anchoMesa; cubierto < destino.width();) {
    const int ancho = std::min(cubierto, destino.width() - cubierto);
    CopiaBits(destino, cubierto, 0, ancho, altoMesa, destino, 0, 0, ModoRaster::Copia);
    cubierto += ancho;
  }
  for (int cubierto = altoMesa; cubierto < destino.height();) {
    const int alto = std::min(cubierto, destino.height() - cubierto);
    CopiaBits(destino, 0, cubierto, destino.width(), alto, destino, 0, 0, ModoRaster::Copia);
    cubierto += alto;
  }
}

void PreparaFondoMesa(VentanaMesa& mesa) {
  TeselaMesa(mesa.Pic_Marmol, Hojas().Mesa);
  QImage& lienzo = mesa.Lienzo();
  CopiaBits(lienzo, 0, 0, lienzo.width(), lienzo.height(), mesa.Pic_Marmol, 0, 0,
            ModoRaster::Copia);
  mesa.update();
}

}  // namespace quirvano
