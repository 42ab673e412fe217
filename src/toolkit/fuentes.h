#pragma once
// Fonts as the game's windows asked for them: Windows family names mapped to
// the metric-compatible Liberation families, sizes in points turned into
// pixels at 96 dots per inch, and no antialiasing, so pixels stay exact.

#include <QFont>
#include <QString>

namespace quirvano {

// Registers the family substitutions; called once after the application starts.
void PreparaFuentes();
// A font of that family at that point size, as pixels at 96 DPI
// (8.25 pt = 11 px, 9.75 pt = 13 px, 12 pt = 16 px), not antialiased.
QFont FuentePixeles(const QString& familia, double puntos, bool negrita = false);
// "MS Sans Serif", the font of every window of the game.
QFont FuenteSistema(double puntos, bool negrita = false);

}  // namespace quirvano
