/*
 * Maps the Windows family names to Liberation families and builds unantialiased fonts at pixel
 * sizes, so measured text matches the game's pixel layout; FuenteSistema is FuentePixeles with "MS
 * Sans Serif".
 */
#include "toolkit/fuentes.h"

#include <cmath>

namespace quirvano {

void PreparaFuentes() {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

QFont FuentePixeles(const QString& familia, double puntos, bool negrita) {
  QFont fuente(familia);
  // Points become pixels at 96 DPI and are rounded: 9 pt gives 9 × 96 / 72 = 12 px.
  fuente.setPixelSize(static_cast<int>(std::nearbyint(puntos * 96.0 / 72.0)));
  fuente.setBold(negrita);
  fuente.setStyleStrategy(QFont::NoAntialias);
  return fuente;
}

QFont FuenteSistema(double puntos, bool negrita) {
  return FuentePixeles(QStringLiteral("MS Sans Serif"), puntos, negrita);
}

}  // namespace quirvano
