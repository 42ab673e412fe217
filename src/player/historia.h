#pragma once
// The walk over the move records of the hand, from the viewpoint of the seat
// on turn: what passes, draws and forced plays tell, the table's bookkeeping,
// the counters of suits opened and covered, the suit preferences and their
// rankings. The signal rules that run inside it live in deducciones.*.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// The record being walked and the values the rules derive from it.
struct JugadaRecorrida {
  int indice = 0;       // record number (IndiceJugada)
  int16_t jugador = 0;  // the mover
  int16_t lider = 0;    // the leader when the move was chosen
  int extremo = 0;      // the end played
  int tapado = 0;       // the pip that showed at that end before the move
  int otro = 0;         // the pip showing at the other end
  int libre = 0;        // the pip left face up
  int ficha = 0;        // the tile played
  int lado = 0;         // 1 the viewpoint's side, 2 the other
  int nivel = 0;        // level of the viewpoint, not of the mover
  bool mixta = false;
  bool eleccion = false;
  bool dosUltimas = false;  // the two-last-tiles situation held for this play
};

// Runs the walk over records 1 to NumJugada - 1; leaves IndiceJugada at NumJugada.
void RecorreHistoria(Juego& juego);

// Lowers to `nivel` the mover's knowledge of each tile carrying the pip,
// unless he is the only seat left that may hold it.
void RebajaAtribucion(Juego& juego, const JugadaRecorrida& r, int palo, int16_t nivel);

// Whether the mover plays or draws the pip in a later record of the hand.
bool BuscaPaloPosterior(const Juego& juego, const JugadaRecorrida& r, int palo);

// Whether anybody plays or draws the tile in a later record of the hand.
bool BuscaFichaPosterior(const Juego& juego, const JugadaRecorrida& r, int ficha);

// The partner of the opener answering on the opener's end at move 3, and
// the fourth player covering the end his partner opened at move 4.
bool SituacionTercera(const Juego& juego, const JugadaRecorrida& r);
bool SituacionCuarta(const Juego& juego, const JugadaRecorrida& r);

// A suit that a tile can still be laid on: not all on the table, and with
// six out only when its double is one of them.
bool PaloEnJuego(const Conocimiento& con, int palo);

}  // namespace quirvano
