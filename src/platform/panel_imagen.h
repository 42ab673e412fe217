#pragma once
// A picture panel: a widget whose drawing surface persists (a 24-bit buffer),
// with text output at a position, lines, boxes and pixel-exact blits. Hidden
// panels (sprite sheets, the clean table copy) are plain QImages.

#include <QFont>
#include <QImage>
#include <QWidget>

#include "platform/operaciones_raster.h"

namespace quirvano {

class PanelImagen : public QWidget {
  Q_OBJECT
 public:
  explicit PanelImagen(QWidget* padre = nullptr);

  // The persistent drawing surface; it grows with the widget (also while
  // hidden, when Qt holds the resize event back) and never shrinks with it, so
  // a widget made smaller and then larger again shows what was drawn.
  QImage& Lienzo() {
    AjustaLienzo();
    return lienzo_;
  }
  const QImage& Lienzo() const {
    AjustaLienzo();
    return lienzo_;
  }

  void ColorFondo(QRgb color);   // sets the background colour and clears to it
  QRgb ColorDeFondo() const { return fondo_; }
  void Limpia();                 // clears to the background colour
  // Text with its top-left corner at (x, y). With an opaque background the text
  // cell is first painted with the panel's background colour.
  void EscribeTexto(int x, int y, const QString& texto, const QFont& fuente, QRgb color,
                    bool fondoTransparente = true);
  int AnchoTexto(const QString& texto, const QFont& fuente) const;
  int AltoTexto(const QFont& fuente) const;
  // A line leaves out its last point, as the original toolkit drew lines; a box
  // (Rectangulo) outlines x1..x2, y1..y2 with both corners included.
  void Linea(int x1, int y1, int x2, int y2, QRgb color, int grosor = 1);
  void Rectangulo(int x1, int y1, int x2, int y2, QRgb color, int grosor = 1);
  void RectanguloLleno(int x, int y, int w, int h, QRgb color);
  void Copia(int dx, int dy, int w, int h, const QImage& origen, int sx, int sy,
             ModoRaster modo = ModoRaster::Copia);
  // Shows the surface now, even inside a busy wait (synchronous repaint).
  void Refresca();

 signals:
  void Pulsado(int x, int y, Qt::MouseButton boton, Qt::KeyboardModifiers teclas);
  void Movido(int x, int y, Qt::MouseButtons botones, Qt::KeyboardModifiers teclas);
  void Soltado(int x, int y, Qt::MouseButton boton, Qt::KeyboardModifiers teclas);
  void DobleClic(int x, int y);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;

 private:
  void AjustaLienzo() const;

  mutable QImage lienzo_;
  QRgb fondo_;
};

}  // namespace quirvano
