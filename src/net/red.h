#pragma once
// Network state shared by the engine and the sockets: the inbound queue the
// turn loop consumes, the deal received from the administrator, the set-up
// and its connections, the chat store, and the work the socket handlers
// leave for the game to do outside them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "net/trama_red.h"
#include "state/configuracion.h"

namespace quirvano {

// The game's port; tests give another through the sockets' own seam.
inline constexpr uint16_t PuertoRed = 49873;

// Outbound side of the connections; the sockets implement it.
class SalidaRed {
 public:
  virtual ~SalidaRed() = default;
  // Administrator: the text on every open client connection 1..3.
  virtual void EnviaATodos(const std::string& texto) = 0;
  // Administrator: on client socket 1..3 only.
  virtual void EnviaACliente(int socket, const std::string& texto) = 0;
  // Client: to the administrator.
  virtual void EnviaAlAdministrador(const std::string& texto) = 0;
  // Administrator: whether socket 1..3 is open, and the seat (administrator's
  // numbering) of the client on it.
  virtual bool SocketAbierto(int socket) const = 0;
  virtual int SocketJugador(int socket) const = 0;
};

// The sockets as the set-up and the disconnection handling drive them.
// Socket 0 is the client's one connection; 1 to 3 the administrator's
// accepted clients.
class SocketsRed {
 public:
  virtual ~SocketsRed() = default;
  // The administrator's listening socket; false when it cannot listen.
  virtual bool Escucha() = 0;
  virtual void DejaDeEscuchar() = 0;
  // The client connects (again) to the administrator's address.
  virtual void Conecta(const std::string& direccion) = 0;
  virtual bool ClienteConectado() const = 0;
  // Closes one socket without raising its close event.
  virtual void Cierra(int socket) = 0;
  // This machine's address on the network used for play.
  virtual std::string DireccionLocal() const = 0;
  // Has the work the handlers left (AtiendePendientesRed) done from the
  // event loop, outside whatever runs now.
  virtual void ProgramaPendientes() = 0;
};

// Work a socket handler leaves for the game: handlers never open a box or
// start a match inside themselves.
struct PendientesRed {
  // Administrator: sockets 1..3 whose connection dropped.
  std::array<bool, 4> ServidorCerrado{};
  // Client: the connection to the administrator dropped.
  bool ClienteCerrado = false;
  // A socket error to report: the box's title and text.
  std::string TituloError, TextoError;
  // Client: the administrator asked for a new match (code 08).
  bool NuevaPartida = false;
  // A chat message arrived: the chat window opens.
  bool MostrarMensajes = false;
  // Administrator: addresses refused during the set-up, each told once.
  std::vector<std::string> Rechazadas;
};

// Administrator: the most moves one seat may have waiting for its turns. A
// seat lays no more tiles in a hand than its hand can hold (21), and the
// moves it sent in a match just abandoned may still be on their way; a client
// that goes past twice that sends what no game would, and is cut off.
inline constexpr std::size_t JugadasEnEsperaMaximas = 2 * 21;
// Administrador: the most moves one seat may send in a hand that can never
// be played: moves already made, or moves sent while no match runs. A client
// never sends a move whose turn has gone by in its hand; only those it sent in
// a match just abandoned, no more than a hand can lay, may still arrive.
inline constexpr int JugadasDescartadasMaximas = 2 * 21;

struct Red {
  // Items of two-digit code and payload, consumed from the front.
  std::string ColaRecibidos;
  // Administrator: the moves (code 06 payloads) of each remote seat 1..3, in
  // arrival order. A client may move before its turn has come here, so each
  // waits for its own seat's turn.
  std::array<std::deque<std::string>, 4> JugadasRecibidas;
  // Administrator: the moves of each remote seat 1..3 dropped as they came
  // in this hand, because they could never be played.
  std::array<int, 4> JugadasDescartadas{};
  // The 800 columns of the last deal received.
  std::string RepartoRecibido;
  // Chat records, entry 0 unused; grows by 50.
  std::vector<std::string> MensajesRed;
  SalidaRed* salida = nullptr;
  SocketsRed* sockets = nullptr;
  // The engine waits for a move or a five-doubles decision from a peer.
  Flag EsperandoRed = Falso;
  // This machine's seat in the administrator's numbering; kept in the state
  // so that a resume file is known to belong to this seat.
  int16_t PuestoRed = 0;

  // Set-up.
  Flag EsperandoConexiones = Falso;
  Flag ClienteAceptado = Falso;
  Flag CierreVoluntario = Falso;
  std::string ReferenciaRed;
  bool ReanudacionPosible = false;
  int16_t ReferenciasRecibidas = 0;
  int16_t JugadoresRemotos = 0;
  int16_t JugadoresConectados = 0;
  std::array<bool, 4> Conectado{};
  // Per socket 0..3: its seat (the administrator's Tag), its data not yet
  // split into frames, whether its resume key came in this set-up, and the
  // times of its last chat lines.
  std::array<int16_t, 4> PuestoSocket{};
  std::array<BufferTramas, 4> Buffers{};
  std::array<bool, 4> ClaveRecibida{};
  std::array<std::vector<double>, 4> HorasMensajes{};
  // Network play has begun since the pre-network copy was written: opening
  // the players window must not overwrite that copy.
  bool PrevioRedGuardado = false;

  // Addresses refused in this set-up and already told.
  std::vector<std::string> RechazadasAvisadas;

  PendientesRed pendientes;
  // The pending work is being done: a second call only adds to it.
  bool AtendiendoPendientes = false;
  // A box of the match is up: the loss of the administrator, which ends the
  // match, waits for it to close, so that the box does not stay over what
  // that loss leads to.
  bool CajaDePartidaAbierta = false;
};

}  // namespace quirvano
