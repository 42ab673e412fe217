#include "render/flechas_extremo.h"

#include <QBitmap>
#include <QPainter>
#include <QPolygon>
#include <array>

#include "platform/operaciones_raster.h"

namespace quirvano {

namespace {

constexpr QRgb Relleno = 0xFF00E0FFu;  // warm yellow
constexpr QRgb Borde = 0xFF402000u;

// The arrow of growing direction d (1 left, 2 up, 3 right, 4 down) points
// against it: right, down, left, up. Drawn once; the shape is its mask.
const QImage& PinturaFlecha(int d) {
  static const std::array<QImage, 5> flechas = [] {
    std::array<QImage, 5> hechas;
    // A right-pointing arrow turned a quarter at a time.
    const QPolygon derecha({QPoint(2, 11), QPoint(17, 11), QPoint(17, 3), QPoint(30, 16),
                            QPoint(17, 29), QPoint(17, 21), QPoint(2, 21)});
    const int giro[5] = {0, 0, 90, 180, 270};
    for (int dir = 1; dir <= 4; ++dir) {
      QImage imagen(32, 32, QImage::Format_ARGB32);
      imagen.fill(Qt::transparent);
      QPainter pintor(&imagen);
      pintor.translate(16, 16);
      pintor.rotate(giro[dir]);
      pintor.translate(-16, -16);
      pintor.setPen(QPen(QColor::fromRgb(Borde), 2));
      pintor.setBrush(QColor::fromRgb(Relleno));
      pintor.drawPolygon(derecha);
      pintor.end();
      hechas[static_cast<std::size_t>(dir)] = imagen;
    }
    return hechas;
  }();
  return flechas[static_cast<std::size_t>(d >= 1 && d <= 4 ? d : 1)];
}

void PonFlecha(PanelImagen& flecha, int d, int x, int y) {
  const QImage& pintura = PinturaFlecha(d);
  ColocaPanel(flecha, x, y, 32, 32);
  QImage& lienzo = flecha.Lienzo();
  lienzo.fill(Relleno);
  QPainter pintor(&lienzo);
  pintor.drawImage(0, 0, pintura);
  pintor.end();
  // Only the arrow's shape covers the table.
  flecha.setMask(QBitmap::fromImage(pintura.createAlphaMask()));
  flecha.update();
}

}  // namespace

void ColocaFlechas(VentanaMesa& mesa) {
  const auto& p = mesa.juego().partida;
  PanelImagen* flechas[3] = {nullptr, mesa.Ima_FlechaDer, mesa.Ima_FlechaIzq};
  for (int e = 1; e <= 2; ++e) {
    const int x = p.ExtremoX[static_cast<std::size_t>(e)];
    const int y = p.ExtremoY[static_cast<std::size_t>(e)];
    const int d = p.DireccionExtremo[static_cast<std::size_t>(e)];
    QPoint en;
    switch (d) {
      case 1:
        en = {x - 34, y + 2};
        break;
      case 2:
        en = {x + 4, y - 34};
        break;
      case 3:
        en = {x + 2, y + 2};
        break;
      default:
        en = {x + 6, y + 2};
        break;
    }
    PonFlecha(*flechas[e], d, en.x(), en.y());
  }
}

}  // namespace quirvano
