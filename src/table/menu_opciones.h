#pragma once
// The options popup of a right click on the table: drawn by the game itself
// on a grey panel, one 18-pixel row per entry offered, the row under the
// pointer highlighted, an "X" beside the hand-handling mode that is on.

#include "table/ventana_mesa.h"

namespace quirvano {

// Wires the popup's pointer moves and releases.
void ConectaMenuOpciones(VentanaMesa& mesa);
// A right click on the table; the popup opens only while the match waits for
// the user or no match is in progress.
void AbreMenuOpciones(VentanaMesa& mesa);
// Draws, sizes, places and shows the popup from the offered entries.
void MuestraOpciones(VentanaMesa& mesa);
// The pointer over the popup at height y: the row under it is highlighted.
void ResaltaFilaMenu(VentanaMesa& mesa, int y);
// The button released over the popup: the highlighted entry is carried out.
void EligeOpcionMenu(VentanaMesa& mesa);

}  // namespace quirvano
