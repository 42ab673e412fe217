#pragma once
// What tells the user who is doing what: the turn box in the bar while a
// remote player is awaited, the blink of the hand on turn, the pass face, the
// thinking hand walking over a computer player's tiles, the waiting panel
// with its running clock, and the box asking who is to open.

#include <cstdint>
#include <string>

#include "table/ventana_mesa.h"

namespace quirvano {

// The 32 x 32 furniture icon of cell x celdaX drawn at (x, y) on the table.
void DibujaIcono(VentanaMesa& mesa, int x, int y, int celdaX);
// The turn box: who is awaited and for how long.
void MuestraTurno(VentanaMesa& mesa);
// The hand of the player on turn blinks twice.
void ParpadeaMano(VentanaMesa& mesa);
// The pass face blinks twice over the seat's hand.
void IndicaPaso(VentanaMesa& mesa, int16_t jugador);
// The seat's hand icon walks over its tiles while the computer thinks.
void IndicaPensada(VentanaMesa& mesa);
// The waiting panel, its clock at most once a second.
void MuestraEspera(VentanaMesa& mesa, const std::string& titulo, std::string mensaje, int16_t lineas);
void OcultaEspera(VentanaMesa& mesa);
// The box "Elija el jugador que va a salir" at (ZonaX, ZonaY), with the
// analysis window out of the way while it shows.
void MuestraEleccionSalida(VentanaMesa& mesa);
void OcultaEleccionSalida(VentanaMesa& mesa);

// The panel of the waiting clock, built on first use.
PanelImagen& PanelEspera(VentanaMesa& mesa);
// The time of a wait as the waiting panel writes it.
std::string TextoTiempoEspera(int segundos);
// The time of a wait as the turn box writes it: minutes, ":" and two digits.
std::string TextoTiempoTurno(int segundos);

}  // namespace quirvano
