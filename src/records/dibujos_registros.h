#pragma once
// What the three record windows share: their 48 x 48 picture buttons, the
// painting of a composed report on a panel, and the pictures of their own
// that the game draws itself (the notebook page and its digits, the folder).

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include "juego.h"
#include "platform/panel_imagen.h"
#include "records/trazos.h"

namespace quirvano {

// Paints the strokes in order; texts take `fuente`, in bold where marked.
void PintaTrazos(PanelImagen& panel, const Trazos& trazos, const QFont& fuente);

// The width of a character in the reports laid out for a fixed-pitch font.
constexpr int CeldaInforme = 7;
// The fixed-pitch font those reports ask for, at `puntos` points.
QFont FuenteInforme(double puntos);
// Paints a report laid out in cells of `celda` pixels: every character of a
// text stands in its own cell, whatever the font's own advance, so columns
// stay under their headings and between their rules. The font (and its bold
// face) is made smaller, before anything is drawn, while a letter or digit
// would leave its cell.
void PintaTrazosEnCeldas(PanelImagen& panel, const Trazos& trazos, const QFont& fuente,
                         int celda = CeldaInforme);

// A 48 x 48 button showing the face of the dialog row of the button sheet
// at x `caraX`, with its tool tip and the pointing hand.
PanelImagen* CreaBotonRegistro(Juego& juego, QWidget* padre, const char* nombre, int caraX,
                               const QString& consejo);

// The notebook page of the pairs' scoreboard, 290 x 107: binding and head
// (rows 0-82, the target's gap at x 146-190, y 38, the word "puntos" in
// 191-280), one ruled row (83-97) and the page's lower edge (98-106).
const QImage& PaginaCuaderno();
// The digits 0 to 9 in the page's hand, digit d in the 14 x 14 cell at x 14d.
const QImage& CifrasCuaderno();
// The history folder's strip, 51 x 42: spine and ring (rows 2-24, left) with
// the page's right edge beside it, and the two curled corners (rows 25-41).
const QImage& TiraCarpeta();

// Centres the window on the screen.
void CentraEnPantalla(QWidget& ventana);

}  // namespace quirvano
