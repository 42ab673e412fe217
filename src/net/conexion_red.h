#pragma once
// Setting up a network match, leaving it, and what happens when a
// connection drops: the administrator listens and gives each accepted client
// its seat, the clients send their resume keys, and the administrator starts
// a new match or resumes the one every machine kept in its resume file.

#include <string>

#include "juego.h"

namespace quirvano {

// Runs the set-up of the role in ModoRed. Ends with PeticionNuevaPartida set
// (the caller starts the match), with a resumed match played to its end, or
// with network play off when it was abandoned.
void ConectaPartidaRed(Juego& juego);

// The waiting panel of the set-up.
void MuestraEstadoConexion(Juego& juego);

// Administrator: a connection is asked for from this address (dotted
// numbers). The seat it gets, 0 when it is refused.
int16_t AsientoParaConexion(Juego& juego, const std::string& direccion);
// Administrator: the connection was taken on socket 1..3 for that seat.
void ConexionAceptadaRed(Juego& juego, int socket, int16_t puesto);

// The resume key of this machine's resume file: match, hand and move
// numbers; empty when there is no readable file.
std::string ClaveReanudacion(const Juego& juego, int16_t* puestoArchivo = nullptr);

// Administrator: the client on socket 1..3 is let go on purpose (its seat
// was turned Automático): no question, the seat plays here from now on.
void DesconectaJugadorRed(Juego& juego, int socket);

// Network play has ended and the player asked for the situation from before
// it: the copy taken when the players window opened is loaded and its match
// goes on.
void RestauraPrevioRed(Juego& juego);

// Leaves network play: every socket closed, the set-up ended.
void CierraRed(Juego& juego);
// Seats 1 to 3 that play from another machine.
int16_t CuentaJugadoresRemotos(const Juego& juego);

// A socket error: the number's handling, and its box when it has one.
void ErrorSocketRed(Juego& juego, int socket, int numero, const std::string& descripcion);

// Whether a handler left work for the game, and doing it: the boxes of a
// lost connection, a refused stranger or an error, the chat window, a new
// match. Runs outside the socket handlers; a call made while one runs only
// adds to the work it does. While a box of the match is up
// (Red::CajaDePartidaAbierta), the loss of the administrator, and whatever is
// pending with it, waits for the box to close.
bool HayPendientesRed(const Juego& juego);
void AtiendePendientesRed(Juego& juego);

// The client's waits inside a deal: for the deal of this hand (code 12),
// then for the opener (code 01). False when the match or network play ended
// meanwhile.
bool EsperaRepartoRed(Juego& juego);
bool EsperaSalidaRed(Juego& juego);

// A received move that cannot be played here: its sender is taken as lost.
// On the administrator that is the client of this seat (its numbering); on a
// client every move comes from the administrator.
void JugadaRedInvalida(Juego& juego, int16_t puesto);

}  // namespace quirvano
