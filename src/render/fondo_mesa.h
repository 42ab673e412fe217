#pragma once
// The table's background: the 640 x 512 table picture repeated over the whole
// window without a seam, and the clean copy Pic_Marmol that every erase
// copies from.

#include <QImage>

#include "table/ventana_mesa.h"

namespace quirvano {

// Covers the whole picture with the table picture: drawn at (0, 0), then the
// covered part copied to its right and below it until nothing is left bare.
void TeselaMesa(QImage& destino, const QImage& mesa);
// Fills Pic_Marmol with the tiled table and makes it the window's surface.
void PreparaFondoMesa(VentanaMesa& mesa);

}  // namespace quirvano
