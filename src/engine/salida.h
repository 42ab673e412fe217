#pragma once
// The closing steps of a deal: the opener of the first hand, the rule for a
// player dealt five or more doubles, the opener of later hands, the message
// that names who opens the match, the chain start and a fresh move list.

#include <cstdint>

#include "juego.h"

namespace quirvano {

enum class DecisionCincoDobles { Jugar, Repetir, Abandonar };

// Opener of a match's first hand: the holder of the opening tile, or by lots.
void EligeSalidaPrimeraMano(Juego& juego);

// With "Puede devolverlas", a seat holding five or more doubles may send the
// hand back: Repetir deals it again. Abandonar: the match was ended or
// replaced while the deal waited for a peer's decision.
DecisionCincoDobles AplicaCincoDobles(Juego& juego);

// Of the seats a and b of a pair, the one that opens: the longer longest
// suit, and on equal length the one with fewer doubles (b on equal doubles).
// A seat that is not playing never opens; 0 when neither plays.
int16_t HallaSalidaPareja(const Juego& juego, int16_t a, int16_t b);

// Steps after the five-doubles rule: ends cleared, opener of later hands,
// the opener sent to the clients, the first-hand message, the turn set one
// seat before the opener, the chain start, an empty move list and the hand
// in progress. repiteSalida keeps the opener of a repeated tied hand.
// Returns false when the match was ended or replaced during the opener choice.
bool PreparaSalida(Juego& juego, bool repiteSalida);

}  // namespace quirvano
