#pragma once
// Tiles drawn with smooth edges at any angle and size, for the pictures that
// are only looked at (the splash and the icon), and the pip layout that the
// sprite sheets share with them.

#include <QPainter>
#include <QPointF>
#include <QPoint>
#include <vector>

namespace quirvano::generador {

// Pips of a half on a 3 by 3 grid (column, row), for a half of an upright
// tile; a lying tile shows the same layout turned a quarter.
std::vector<QPoint> RejillaPuntos(int valor, bool tumbada);

// An upright tile of the given width (its height is twice that), centred at
// centro and turned by grados, showing arriba on the upper half and abajo
// on the lower one.
void PintaFichaDecorativa(QPainter& pintor, QPointF centro, double grados, double ancho,
                          int arriba, int abajo);

}  // namespace quirvano::generador
