#pragma once
// Line 1 of the state: 800 fixed columns of settings, match header, chain
// ends, hands and boneyard.

#include <string>

#include "state/columnas.h"

namespace quirvano {

struct Juego;

std::string CodificaLinea1(Juego& juego);
// Takes every field of the line into the game; a field that cannot be read
// keeps its value. Counts unreadable match fields in the reader.
void LeeLinea1(Juego& juego, LectorColumnas& lector);

// Rewrites seat `jugador`'s network address in a line 1 written earlier,
// every other column as it stood. False, with the line untouched, when the
// line does not have the length the writer gives it.
bool PonDireccionIPLinea1(std::string& linea, int jugador, const std::string& direccion);

}  // namespace quirvano
