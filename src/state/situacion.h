#pragma once
// The one persisted text form of the game: three lines. Line 1 holds in 800
// fixed columns every setting, the match header, the chain ends, the hands
// and the boneyard; line 2 one row of 51 columns per finished hand; line 3 one
// row of 120 columns per recorded move of the hand in progress.
// In memory the lines are UTF-8 and a column is one character; files carry
// them in Windows-1252, one byte per column.

#include <cstdint>
#include <string>

#include "engine/partida.h"

namespace quirvano {

struct Juego;

struct LineasSituacion {
  std::string LineaSituacion;
  std::string LineaAnotaciones;
  std::string LineaJugadas;
};

constexpr int LargoLineaSituacion = 800;
constexpr int LargoFilaAnotacion = 51;
constexpr int LargoFilaJugada = 120;

// Builds the three lines from the live state into juego.situacion.
void CodificaSituacion(Juego& juego);

// Parses the three lines into a copy of the state, applies the load
// fallbacks and checks the result as a whole; only a state that passes
// replaces the current one. A refused state leaves everything as it was and
// `error` says why, in Spanish, for the user.
bool LeeSituacion(Juego& juego, const LineasSituacion& lineas, std::string& error);

// Takes only the settings of line 1 (names, levels, rules, preferences), each
// falling back into its range, and leaves the match as it is: for a state
// whose match cannot be restored; `partidaPendiente` tells whether the line
// says that a match was left unfinished. False, changing nothing, when the
// line has not the form of a state.
bool LeeAjustesSituacion(Juego& juego, const std::string& lineaSituacion, bool& partidaPendiente);

// Whether the match of `antes`, a state read back from a file, is the match
// in progress in `ahora` at an earlier point: the hands it had scored were
// scored alike, and its hand in progress is the same deal, its moves the
// first ones made since, or a deal that `ahora` saw of that hand.
bool EsPuntoAnteriorDeLaPartida(const Partida& antes, const Partida& ahora);

}  // namespace quirvano
