#pragma once
// The small pieces every table drawing is made of: a transparent sprite (mask
// AND, picture XOR), a small face-down tile drawn with lines, the small and
// large pip patterns, a small face-up tile. They draw on any picture: the
// table, or the panel in which a flying tile is composed.

#include <QImage>
#include <cstdint>

namespace quirvano {

class VentanaMesa;

// Transparent sprite of w x h at (x, y): the mask at (mx, my) of the sheet is
// ANDed, then the picture at (px, py) XORed.
void DibujaSprite(QImage& destino, int x, int y, int w, int h, const QImage& hoja, int px, int py,
                  int mx, int my);
// A 32 x 32 icon of the furniture sheet (picture row 0, mask row 32).
void DibujaIconoVario(QImage& destino, int x, int y, int celdaX);

// Small face-down tile: 20 x 42 upright or 42 x 21 lying. Its edge facing the
// table's centre shows white on the side seats 1 and 3.
void DibujaReverso(QImage& destino, int lado, int x, int y, bool vertical);
// Small pip pattern of value `numero` at (x + 2, y + 2); variante 0 lying, 1
// upright. A value of 0 or less draws nothing (a blank half).
void DibujaPuntosChicos(QImage& destino, int numero, int x, int y, int variante);
// Large pip pattern at (x + 3, y + 3), same conventions.
void DibujaPuntosGrandes(QImage& destino, int numero, int x, int y, int variante);
// Small face-up tile with its pips: upright (20 x 42, halves stacked) or
// lying (42 x 21) in its variant A (cell y 0) or B (cell y 22). The second
// half of a lying tile starts 21 pixels right of the first, whose x offset is
// `desfase` (1 for variant A of the right seat, else 0).
void DibujaFichaChica(QImage& destino, int x, int y, int palo1, int palo2, bool vertical,
                      bool varianteB = true, int desfase = 0);

// Shows what was drawn on the table inside the rectangle at once, also inside
// a busy wait: a synchronous repaint of the table and what lies over it.
void RefrescaZona(VentanaMesa& mesa, int x, int y, int ancho, int alto);
void RefrescaMesa(VentanaMesa& mesa);

}  // namespace quirvano
