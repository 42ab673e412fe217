#pragma once
// The cartoon glove hands of the cursors and of the table's seat markers,
// drawn in a 32 by 32 box with the fingers (or the knuckles) up.

#include <QColor>
#include <QPainter>

namespace quirvano::generador {

enum class Postura {
  Senala,    // index finger pointing up, fingertip near (11.5, 1)
  Abierta,   // open hand, palm centre near (16, 19)
  Cerrada,   // closed hand gripping, palm centre near (16, 18)
  Victoria,  // two fingers raised in a V
};

// Paints a hand with its glove colour (shaded from light to dark) and the
// colour of its cuff; the painter may be turned to point elsewhere.
void PintaMano(QPainter& pintor, Postura postura, QColor guanteClaro, QColor guanteOscuro,
               QColor puno);

}  // namespace quirvano::generador
