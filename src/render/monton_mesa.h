#pragma once
// The boneyard in columns of two along the side of a seat that does not play,
// the flight of a drawn tile from it to the drawing hand, and the triangle of
// the 28 tiles from which a manual deal is made.

#include <cstdint>

#include "table/ventana_mesa.h"

namespace quirvano {

// Computes the boneyard's columns and rectangle (ZonaX, ZonaY, AnchoZona,
// AltoZona) and wipes that rectangle back to the clean table.
void BorraMonton(VentanaMesa& mesa);
// Chooses the side, wipes the area and draws the tiles still in the boneyard,
// face up when descubiertas is -1; leaves the top tile's spot in UltimaMonton.
void DibujaMonton(VentanaMesa& mesa, int16_t descubiertas);
// Slides a small tile from Origen to Destino: face down unless `preparada`,
// which keeps the picture the caller put in Pic_Mover.
void MueveFichaMonton(VentanaMesa& mesa, bool conSonido, bool preparada);
// Shows the draw of move NumJugada, already applied to the hands.
void RepiteRobo(VentanaMesa& mesa);
// Shows the draw of move `jugada` taken back, already undone in the hands:
// the tile flies face down from its slot (HuecoFicha) back onto the boneyard.
void DevuelveRobo(VentanaMesa& mesa, int16_t jugada);
// The manual deal's triangle: row h holds the tiles h-0 to h-h.
void DibujaCuadroFichas(VentanaMesa& mesa, bool conSonido);

}  // namespace quirvano
