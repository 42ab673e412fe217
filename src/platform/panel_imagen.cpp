#include "platform/panel_imagen.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace quirvano {

namespace {

// Pixels are compared in tests and blitted by the table: text is never smoothed.
QFont SinSuavizado(const QFont& fuente) {
  QFont f = fuente;
  f.setStyleStrategy(static_cast<QFont::StyleStrategy>(f.styleStrategy() | QFont::NoAntialias));
  return f;
}

}  // namespace

PanelImagen::PanelImagen(QWidget* padre) : QWidget(padre), fondo_(ColorBgr(0xFFFFFF)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The table's pointer follows every move, not only drags.
  setMouseTracking(true);
  // A window starts at 640x480 and is sized at once by its owner; the surface
  // is made at its real size on first use, not filled twice.
  lienzo_ = QImage(1, 1, QImage::Format_RGB32);
  lienzo_.fill(fondo_);
}

void PanelImagen::AjustaLienzo() const {
  const QSize tamano = size().expandedTo(lienzo_.size());
  if (tamano == lienzo_.size()) return;
  QImage nuevo(tamano, QImage::Format_RGB32);
  nuevo.fill(fondo_);
  CopiaBits(nuevo, 0, 0, lienzo_.width(), lienzo_.height(), lienzo_, 0, 0, ModoRaster::Copia);
  lienzo_ = std::move(nuevo);
}

void PanelImagen::ColorFondo(QRgb color) {
  fondo_ = 0xFF000000u | color;
  Limpia();
}

void PanelImagen::Limpia() { Lienzo().fill(fondo_); }

void PanelImagen::EscribeTexto(int x, int y, const QString& texto, const QFont& fuente,
                               QRgb color, bool fondoTransparente) {
  const QFont f = SinSuavizado(fuente);
  QImage& lienzo = Lienzo();
  const QFontMetrics medidas(f, &lienzo);
  QPainter pintor(&lienzo);
  if (!fondoTransparente)
    pintor.fillRect(x, y, medidas.horizontalAdvance(texto), medidas.height(), QColor(fondo_));
  pintor.setFont(f);
  pintor.setPen(QColor(color));
  pintor.drawText(QPoint(x, y + medidas.ascent()), texto);
}

int PanelImagen::AnchoTexto(const QString& texto, const QFont& fuente) const {
  return QFontMetrics(SinSuavizado(fuente), &Lienzo()).horizontalAdvance(texto);
}

int PanelImagen::AltoTexto(const QFont& fuente) const {
  return QFontMetrics(SinSuavizado(fuente), &Lienzo()).height();
}

void PanelImagen::Linea(int x1, int y1, int x2, int y2, QRgb color, int grosor) {
  // Bresenham from the first point up to, not including, the last one; a
  // thick pen stamps a grosor x grosor square centred on each point.
  AjustaLienzo();
  const QRgb tinta = 0xFF000000u | color;
  const int g = std::max(1, grosor);
  const int desplazamiento = g / 2;
  auto punto = [&](int px, int py) {
    for (int j = 0; j < g; ++j) {
      const int yy = py - desplazamiento + j;
      if (yy < 0 || yy >= lienzo_.height()) continue;
      QRgb* fila = reinterpret_cast<QRgb*>(lienzo_.scanLine(yy));
      for (int i = 0; i < g; ++i) {
        const int xx = px - desplazamiento + i;
        if (xx >= 0 && xx < lienzo_.width()) fila[xx] = tinta;
      }
    }
  };
  const int ax = std::abs(x2 - x1), ay = std::abs(y2 - y1);
  const int pasoX = x1 < x2 ? 1 : -1, pasoY = y1 < y2 ? 1 : -1;
  int error = ax - ay;
  int x = x1, y = y1;
  while (x != x2 || y != y2) {
    punto(x, y);
    const int doble = 2 * error;
    if (doble > -ay) {
      error -= ay;
      x += pasoX;
    }
    if (doble < ax) {
      error += ax;
      y += pasoY;
    }
  }
}

void PanelImagen::Rectangulo(int x1, int y1, int x2, int y2, QRgb color, int grosor) {
  // Each side leaves out its last point, which is where the next one starts,
  // so the four corners are all drawn; a box of one point is that point.
  if (x1 == x2 && y1 == y2) {
    Linea(x1, y1, x1 + 1, y1, color, grosor);
    return;
  }
  Linea(x1, y1, x2, y1, color, grosor);
  Linea(x2, y1, x2, y2, color, grosor);
  Linea(x2, y2, x1, y2, color, grosor);
  Linea(x1, y2, x1, y1, color, grosor);
}

void PanelImagen::RectanguloLleno(int x, int y, int w, int h, QRgb color) {
  const QRect zona = QRect(x, y, w, h).intersected(Lienzo().rect());
  const QRgb tinta = 0xFF000000u | color;
  for (int j = zona.top(); j <= zona.bottom(); ++j) {
    QRgb* fila = reinterpret_cast<QRgb*>(lienzo_.scanLine(j));
    for (int i = zona.left(); i <= zona.right(); ++i) fila[i] = tinta;
  }
}

void PanelImagen::Copia(int dx, int dy, int w, int h, const QImage& origen, int sx, int sy,
                        ModoRaster modo) {
  CopiaBits(Lienzo(), dx, dy, w, h, origen, sx, sy, modo);
}

void PanelImagen::Refresca() { repaint(); }

void PanelImagen::paintEvent(QPaintEvent* /*evento*/) {
  QPainter pintor(this);
  pintor.drawImage(0, 0, Lienzo());
}

void PanelImagen::mousePressEvent(QMouseEvent* evento) {
  const QPoint p = evento->position().toPoint();
  emit Pulsado(p.x(), p.y(), evento->button(), evento->modifiers());
}

void PanelImagen::mouseMoveEvent(QMouseEvent* evento) {
  const QPoint p = evento->position().toPoint();
  emit Movido(p.x(), p.y(), evento->buttons(), evento->modifiers());
}

void PanelImagen::mouseReleaseEvent(QMouseEvent* evento) {
  const QPoint p = evento->position().toPoint();
  emit Soltado(p.x(), p.y(), evento->button(), evento->modifiers());
}

void PanelImagen::mouseDoubleClickEvent(QMouseEvent* evento) {
  const QPoint p = evento->position().toPoint();
  emit DobleClic(p.x(), p.y());
}

}  // namespace quirvano
