#pragma once
// The results history "QUIRV34.HIS": one 63-character record per finished
// match the user chose to keep, appended whole at the end of the file.

#include <ctime>
#include <string>

#include "juego.h"

namespace quirvano {

constexpr const char* ArchivoHistorico = "QUIRV34.HIS";
constexpr int LargoResultadoPartida = 63;

// The record of the finished match, in the file's single-byte text: date and
// time, four names of 9 characters, four scores of 3, "P" for pairs, CR LF.
// Pairs: the winning pair (seats and total) first, then the losing pair.
// Individual: the winner first, then the other seats in seat order, "-99"
// for a seat that did not play.
std::string ComponeResultadoPartida(const Juego& juego, const std::tm& momento);

// Appends the record of the finished match, stamped with the local time.
// A failed write leaves the history as it was and tells the user.
bool AnadeResultadoPartida(Juego& juego);

}  // namespace quirvano
