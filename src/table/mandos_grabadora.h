#pragma once
// The move recorder's controls on the table window: the pointer and the
// presses over its panel, and the clicks on its list of moves, which keeps
// the row of the last move made selected and grows upward on a double click.

#include "table/ventana_mesa.h"

namespace quirvano {

// Wires the panel's and the list's mouse events to the handlers below.
void ConectaGrabadora(VentanaMesa& mesa);

// The pointer at (x, y) of the panel: the hand over an enabled control, and
// that control's tool tip.
void MueveRatonGrabadora(VentanaMesa& mesa, int x, int y);
// A press at (x, y) of the panel.
void PulsaRatonGrabadora(VentanaMesa& mesa, int x, int y);
// A click on the list: the user cannot move its selection.
void ClicListaGrabadora(VentanaMesa& mesa);
// A double click on the list: expanded upward to show every row, or back to
// its five rows.
void DobleClicListaGrabadora(VentanaMesa& mesa);

// The list's first visible row.
int FilaSuperiorLista(const QListWidget& lista);

}  // namespace quirvano
