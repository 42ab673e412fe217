#pragma once
// A picture of the player's own as the table's background: a file of the
// data folder whose name begins with "qvbg1" (one copy, centred) or "qvbg4"
// (four copies, one in each quarter). Only picture files of the data folder
// itself are read; anything else is refused with a message and the table
// keeps its background.

#include <QPoint>
#include <string>
#include <vector>

#include "juego.h"

namespace quirvano {

class VentanaMesa;

// Where the copies of a w x h picture go on the table: one centred, or four.
std::vector<QPoint> PosicionesFondo(const Disposicion& disp, bool cuatro, int w, int h);

// The text typed in the picture box, Enter pressed. A text that does not
// begin with "qvbg1" or "qvbg4" (in any case) does nothing. With a table the
// picture is drawn over the cleared table and becomes its clean background;
// a hand being played is drawn again over it.
void CargaFondoMesa(Juego& juego, VentanaMesa* mesa, const std::string& texto);

}  // namespace quirvano
