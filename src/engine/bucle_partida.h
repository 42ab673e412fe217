#pragma once
// A match runs inside one call: ComienzaPartida deals the first hand and runs
// the turn loop JuegaPartida, which returns only when the match ends or is
// abandoned. Every wait processes window events until a flag changes; the
// handlers talk to the loop only through those flags.

#include <cstdint>

#include "juego.h"

namespace quirvano {

// Starts a new match. Called while another match waits (from one of its
// event handlers), it ends the waiting one instead; that one unwinds and the
// new match starts as soon as it has returned, so matches never nest.
void ComienzaPartida(Juego& juego);

// Ends the running match where it waits, and starts none: it unwinds as
// soon as its wait looks again, before it can take anything that was sent
// for the match that replaces it.
void AbandonaPartida(Juego& juego);

// The turn loop. Expects JugadorTurno one seat before the player to move and
// NumJugada one below the next move's number, as the deal leaves them.
void JuegaPartida(Juego& juego);

// A match kept between two hands: a hand being dealt, waiting for its opener
// or tied is dealt again, a hand that ended with a result is followed by the
// next one; then the turn loop runs.
void ReanudaPartidaSinMano(Juego& juego);

// The next / previous active seat takes the turn; the move number follows.
void AvanzaTurno(Juego& juego);
void RetrocedeTurno(Juego& juego);

// Shows the Continuar button with face 1 (normal) or 2 (pressed) and marks
// the loop as waiting for the user; a client shows nothing during a hand.
void MuestraBotonContinuar(Juego& juego, int16_t cara);
// Hides the button and ends the user's wait.
void OcultaBotonContinuar(Juego& juego);

// The tile the local human clicked (HuecoElegido) becomes the move, with the
// end it goes on; a tile that fits both ends lets him choose with the arrows.
// A click on a tile he may not play now takes nothing (JugadaHumana cleared)
// and the turn loop waits for him again.
// False when the match was ended during the choice of end.
bool TomaFichaHumana(Juego& juego);

// Network move intake while EsperandoRed is set. A move of this number that
// the mover can make here ends the wait (its end corrected when the sender
// numbers the ends the other way). A client takes the moves (code 06) from
// ColaRecibidos, dropping any item of another code before them, which cannot
// be valid in the middle of a hand. The administrator takes only a move its
// client on turn sent, and drops one of that seat with another number. A
// move of this number that cannot be made here loses its sender's connection.
void TomaJugadaRed(Juego& juego);

// Sends the move just made to the other machines: the administrator to every
// client but the mover's own, a client only its own seat's moves.
void EnviaJugada(Juego& juego);

// The local human's choice of end for a tile that fits both: the two arrows
// blink and the loop waits until an arrow sets ExtremoJugada.
void EsperaEleccionExtremo(Juego& juego);

}  // namespace quirvano
