#pragma once
// The one place where a recorded move changes the hands, the boneyard count
// and the chain ends, forward when it is made or replayed and backward when
// the recorder steps over it. The chain's open points and directions are not
// touched: the callers restore them from the record.

#include <cstdint>

#include "juego.h"

namespace quirvano {

constexpr int16_t AplicarJugada = 1;
constexpr int16_t DeshacerJugada = 2;

// Applies (sentido 1) or undoes (any other value) record Jugadas(NumJugada).
// A pass shows the pass indicator at JugadorTurno either way. A record that
// does not match the table (a stale or corrupt record, a tile not where it
// should be) changes nothing.
void AplicaJugadaGrabada(Juego& juego, int16_t sentido);

}  // namespace quirvano
