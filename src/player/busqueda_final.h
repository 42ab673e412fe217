#pragma once
// The endgame search: the rest of the hand played out in every legal way with
// the tiles each seat really holds, and for each option of the seat on turn
// how often his side wins and how many points each side can expect.

#include <array>
#include <cstdint>

#include "juego.h"

namespace quirvano {

// The endings below a position, summed. Winners are sides in Parejas
// (1 = seats 2 and 4, 2 = seats 1 and 3) and seats in Individual.
struct CuentaFinales {
  std::array<int64_t, 5> Ganados{};  // endings won, by winner
  std::array<int64_t, 5> Tantos{};   // score won, by winner
  std::array<int64_t, 5> Termina{};  // endings credited to each seat
  bool CierrePareja = false;         // some ending was a blocked partnership hand

  CuentaFinales& operator+=(const CuentaFinales& otra);
  bool operator==(const CuentaFinales&) const = default;
};

// The endings after each option of the seat on turn, rows 1 to NumRaices in
// the order of OpcionesJugada.
struct RecuentoFinales {
  int NumRaices = 0;
  std::array<CuentaFinales, MaxOpciones + 1> PorOpcion{};
  int Hilos = 1;          // threads the count was shared among
  int Duplicaciones = 0;  // parts of the table doubled while shared
};

// The search makes sense: nothing can be drawn any more and the seat on turn
// holds more than one tile.
bool FinalCalculable(const Juego& juego);

// The threads a large search is shared among: one per processor, up to eight.
int HilosDeBusqueda();

// Counts every ending of the hand from the position on the table. Positions
// reached by different orders of play are counted once and their sums
// reused, which gives the same totals as playing every line out. A search
// that grows large is shared among up to `hilos` threads, with the same
// totals.
RecuentoFinales CuentaFinalesMano(const Juego& juego, int hilos = HilosDeBusqueda());

// ProbGanar, ProbPerder, the averages and TantosEsperados of each option,
// and NumSimulaciones, VecesTermina and CierreSimulado over all of them.
void FijaResultadosFinal(Juego& juego, const RecuentoFinales& recuento);

// The whole search; leaves the results untouched when it cannot run.
void AnalizaFinalMano(Juego& juego);

}  // namespace quirvano
