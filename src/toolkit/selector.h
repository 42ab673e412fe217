#pragma once
// The selector (one value of a short named list in a recessed slot, stepped
// by a key that wraps round) and the boolean lamp of the settings windows.

#include <cstdint>

#include "juego.h"
#include "platform/panel_imagen.h"

namespace quirvano {

// Caption TituloControl(indice) and the trimmed text TextoValor(indice, valor).
void DibujaSelector(Juego& juego, PanelImagen& panel, int16_t indice, int16_t valor);
// A press on the knob: the next value that has a text, back to 1 after the
// last one, with the press and release sounds and the pushed-in key between.
void AvanzaSelector(Juego& juego, PanelImagen& panel, int16_t indice, int16_t& valor);
// The empty slot, which also wipes the value text.
void DibujaRanura(PanelImagen& panel);
// The lamp, lit when valor, with the caption TituloControl(indice) beside it.
void DibujaBuleano(Juego& juego, PanelImagen& panel, int16_t indice, bool valor);

// Text of value `valor` of selector `indice`, blank outside the table.
const std::string& TextoDeValor(const Juego& juego, int indice, int valor);
// Caption of control `indice`, empty outside the table.
std::string TituloDeControl(const Juego& juego, int indice);

}  // namespace quirvano
