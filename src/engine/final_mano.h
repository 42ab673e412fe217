#pragma once
// The end of a hand (domino or blocked game), its scoring in points and tens,
// the score table and its totals, and the end of the match.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Tens of a hand: 0 points give 0, 1 to 10 give 1, 11 to 20 give 2 ...
int16_t HallaDecenas(int puntos);

// The points of a hand from the pips left in the hands of the side that won
// it and of the side that lost it: the losers' alone when a partnership
// match counts only theirs, everybody's otherwise.
int PuntosDeMano(const Juego& juego, int pipsGanadores, int pipsPerdedores);

// What such a hand adds to the scoring side's total: its points, in tens
// under "Por decenas". The tutor promises it before a closing.
int TantosDeMano(const Juego& juego, int pipsGanadores, int pipsPerdedores);

// Whether a partnership hand's points go on the pair that lost it ("La pareja
// perdedora"); the pair that reaches the target then loses the match. The
// scoreboard and the tutor's promise before a closing both follow it.
bool AnotaParejaPerdedora(const Juego& juego);

// Recomputes TotalNosotros, TotalEllos and TotalJugador from hands 1 to
// NumMano: tens under "Por decenas", points otherwise; each at most 999.
void SumaTantos(Juego& juego);

// Tiles of each suit on the table (a double once), counted from the hands'
// played slots, so the tile just laid counts at once.
PorPalo CuentaPalosEnMesa(const Juego& juego);

// After a move: the mover has no tile left.
bool EsDomino(const Juego& juego);
// After a move: nobody can play on either end and nothing more can be drawn
// that could help (the boneyard is down to its rest, or both end suits are
// wholly on the table).
bool EsCierre(const Juego& juego);

enum class FinMano {
  Sigue,      // the next hand is dealt, or the hand end was taken back: the loop goes on
  Termina,    // the match is over or was ended meanwhile: the loop returns
};

// The whole end of a hand for the seat on turn, who made the last move.
FinMano TerminaMano(Juego& juego);

// A match resumed between two hands whose last hand already reached the
// target is not played on: its winners are announced, the history question is
// asked and the match ends. True when that happened.
bool TerminaSiHayGanador(Juego& juego);

// Clears the match from the table and ends it; the turn loop's way out.
void LimpiaPartida(Juego& juego);

}  // namespace quirvano
