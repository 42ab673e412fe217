#pragma once
// The messages between the administrator and its clients: what each side
// sends, how an arrival is split into frames and every payload checked
// before it touches the game, the settings (code 11) and the deal (code 12)
// applied in the client's own seat numbering, and the chat records.

#include <string>
#include <string_view>

#include "juego.h"

namespace quirvano {

// A seat of the administrator's numbering as this client numbers it: its
// own seat becomes 4; the order of play and the partners stay.
int16_t RotaJugador(const Juego& juego, int16_t jugador);

// Administrator: a text (UTF-8) on every open client connection.
void EnviaATodos(Juego& juego, const std::string& texto);
// Administrator: the settings (code 11) and the deal just made (code 12).
void EnviaSituacion(Juego& juego);
void EnviaReparto(Juego& juego);
// Client: a text to the administrator.
void EnviaAlAdministrador(Juego& juego, const std::string& texto);

// Applies a settings line of code 11 (UTF-8, 800 columns): every field is
// checked against its range first, and the settings change all at once or
// not at all. False when refused.
bool LeeConfiguracionRed(Juego& juego, const std::string& linea);
// Whether a deal line of code 12 holds each of the 28 tiles exactly once,
// hands of the count the rules deal and the rest in the boneyard.
bool ValidaRepartoRed(const Juego& juego, const std::string& linea);
// Applies the hands and the boneyard of a deal line; false (nothing
// changed) when the line does not pass ValidaRepartoRed.
bool LeeFichasRed(Juego& juego, const std::string& linea);
// The hand number of a deal line (its columns 197-199); 0 when unreadable.
int16_t ManoDeRepartoRed(const std::string& linea);

// Data arrived on a socket: 0 the client's connection, 1 to 3 the
// administrator's clients. Whole frames are handled at once or queued;
// anything that breaks the protocol is taken as a lost connection.
void RecibeDatosRed(Juego& juego, int socket, std::string_view datos);
// A socket closed, failed or misbehaved, or its peer sent what cannot be
// played: the disconnection is handled from the event loop, outside whatever
// runs now (AtiendePendientesRed).
void ConexionPerdidaRed(Juego& juego, int socket);

// The chat records: built from a typed text, stored, listed.
std::string FormaMensajeRed(Juego& juego, const std::string& texto);
void GuardaMensajeRed(Juego& juego, const std::string& registro);
std::string TextoMensajesRed(const Juego& juego);
// The send button of the chat window.
void EnviaMensajeRed(Juego& juego, const std::string& texto);
// A chat record as received: decoded from Windows-1252, control characters
// other than CR LF dropped from the text (and every one from the name and
// the time), each field kept at its width.
std::string LimpiaMensajeRed(std::string_view bytes);

// Messages a socket may bring in this many seconds before the rest is dropped.
inline constexpr int MensajesPorRafaga = 5;
inline constexpr double SegundosRafaga = 10.0;
// Chat records kept; the oldest go first.
inline constexpr int MensajesGuardados = 1000;

}  // namespace quirvano
