#pragma once
// The check of a loaded state as a whole, after the settings have fallen
// back into range: the match header, the hands, the boneyard and the chain
// must agree with each other and with the recorded moves, so that nothing
// later indexes outside a table or plays a tile twice.

#include <string>

namespace quirvano {

struct Juego;

// False with a Spanish reason in `error` when the state cannot be played.
bool ValidaPartida(const Juego& juego, std::string& error);

}  // namespace quirvano
