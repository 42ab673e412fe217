#pragma once
// The button bar on the right edge of the table, the Continuar button and the
// table's keys: when a button is enabled, and what a press does.

#include "table/ventana_mesa.h"

namespace quirvano {

// Wires the bar's buttons and the Continuar button to the handlers below.
void ConectaBotonera(VentanaMesa& mesa);
// Whether bar button 1..9 refuses a press in the present state.
bool BotonDeshabilitado(const Juego& juego, int indice);
// The pointer moved over bar button i: the no-drop pointer marks it disabled.
void MueveSobreBoton(VentanaMesa& mesa, int indice);
// The bar button under the pointer takes the pointer of the present state.
void JuzgaBotonBajoPuntero(VentanaMesa& mesa);
// A press on bar button i; ignored while the present state disables it.
void PulsaBoton(VentanaMesa& mesa, int indice);
// The table closed from the desktop: the exit button's press, with its
// questions, save that the recorder does not refuse it (the desktop may be
// ending the session).
void CierraDesdeEscritorio(VentanaMesa& mesa);
// The Continuar button: ends the turn loop's wait for the user.
void PulsaContinuar(VentanaMesa& mesa);
// A key that types a character and is not one of the window's own.
void PulsaTecla(VentanaMesa& mesa);

}  // namespace quirvano
