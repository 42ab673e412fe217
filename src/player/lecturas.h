#pragma once
// Checked readers of the knowledge tables for the computer player's rules:
// a pip of 9 (an empty end or half) or a stale seat reads as nothing.

#include <cstdint>

#include "engine/fichas.h"
#include "juego.h"

namespace quirvano {

inline bool EsPalo(int palo) { return palo >= 0 && palo <= 6; }
inline bool EsJugador(int jugador) { return jugador >= 1 && jugador <= 4; }

// Tiles of the suit on the table; 0 for a pip outside 0..6.
inline int CuentaEnMesa(const Conocimiento& con, int palo) {
  return EsPalo(palo) ? con.PaloEnMesa[palo] : 0;
}

// Whether the double of the suit is on the table.
inline bool DobleEnMesa(const Conocimiento& con, int palo) {
  return EsPalo(palo) && con.FichaEnMesa[HallaNumeroFicha(static_cast<int16_t>(palo))] != 0;
}

// Tiles of the suit in the seat's actual hand; 0 outside the tables.
inline int FichasPaloJugador(const Conocimiento& con, int jugador, int palo) {
  return (EsJugador(jugador) && EsPalo(palo)) ? con.FichasDePalo[jugador][palo] : 0;
}

// The fixed partner seat; 0 for a seat outside 1..4.
inline int16_t CompaneroDe(const Juego& juego, int jugador) {
  return EsJugador(jugador) ? juego.tablas.Companero[jugador] : 0;
}

// The seat on turn, or 0 when a stale state leaves it outside the seats.
inline int16_t JugadorDelTurno(const Juego& juego) {
  const int16_t j = juego.partida.JugadorTurno;
  return EsJugador(j) ? j : 0;
}

}  // namespace quirvano
