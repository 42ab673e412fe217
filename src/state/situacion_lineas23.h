#pragma once
// Lines 2 and 3 of the state: the finished hands of the match (51 columns
// each) and the recorded moves of the hand in progress (120 columns each).

#include <string>

#include "engine/partida.h"

namespace quirvano {

std::string CodificaAnotaciones(const Partida& p, int filas);
std::string CodificaJugadas(const Partida& p);

// Row r of the text into Anotaciones(r), r = 1 to filas; the table must hold
// them. A field that cannot be read stays blank; returns how many failed.
int LeeAnotaciones(const std::string& linea, int filas, Partida& p);
// Row m into Jugadas(m), m = 1 to filas; Jugadas must hold them.
int LeeJugadas(const std::string& linea, int filas, Partida& p);

}  // namespace quirvano
