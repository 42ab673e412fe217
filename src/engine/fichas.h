#pragma once
// Tiles, pips and seats: numbering conversions, the steps from seat to seat in
// the direction of play, searches in the hands, and whether the local player
// may play the tile under the pointer.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Tile number 1..28 (0-0 = 1, 1-0 = 2 ... 6-6 = 28); 0 when a pip is outside 0..6.
int16_t HallaNumeroFicha(int16_t a, int16_t b);
inline int16_t HallaNumeroFicha(int16_t a) { return HallaNumeroFicha(a, a); }
int16_t HallaPaloMayor(int16_t numero);
int16_t HallaPaloMenor(int16_t numero);

// The next / previous active seat in the direction of play, changed in place.
// The next step also accepts 0 (Directo) and 5 (Inverso) as "one before the ring".
void HallaJugadorSiguiente(const Juego& juego, int16_t& jugador);
void HallaJugadorAnterior(const Juego& juego, int16_t& jugador);

// Leaves in HuecoFicha the last slot of the seat's hand holding (a, b) in either
// order, played or not; the seat's last slot in use when none does.
void BuscaFichaEnMano(Juego& juego, int16_t a, int16_t b, int16_t jugador);
// The seat whose hand still holds (a, b); 0 when it is on the table or in the boneyard.
int16_t BuscaJugadorConFicha(const Juego& juego, int16_t a, int16_t b);
inline int16_t BuscaJugadorConFicha(const Juego& juego, int16_t a) {
  return BuscaJugadorConFicha(juego, a, a);
}

void IntercambiaHuecos(Juego& juego, int16_t jugador, int16_t hueco1, int16_t hueco2);
void GiraFicha(Juego& juego);

// May the tile in slot HuecoHallado of the seat on turn be played now.
Flag EsFichaJugable(Juego& juego);

// The tiles each seat has taken in the hand, dealt or drawn, whether still
// held or played since: a played tile keeps its slot.
FichasDeCadaAsiento FichasTomadas(const Partida& p);

// Checked access for indexes that may come from a file, the network or a
// stale state: true when seat, slot and field lie inside the hands table.
bool HuecoValido(int jugador, int hueco);

}  // namespace quirvano
