#pragma once
// Network state shared by the engine and the sockets: the inbound queue the
// turn loop consumes, the deal received from the administrator, the chat store.

#include <string>
#include <vector>

#include "state/configuracion.h"

namespace quirvano {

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

struct Red {
  // Items of two-digit code and payload, consumed from the front.
  std::string ColaRecibidos;
  // The 800 columns of the last deal received.
  std::string RepartoRecibido;
  // Chat records, 0 to 50.
  std::vector<std::string> MensajesRed;
  SalidaRed* salida = nullptr;
  // The engine waits for a move or a five-doubles decision from a peer.
  Flag EsperandoRed = Falso;
  // This machine's seat in the administrator's numbering; kept in the state
  // so that a resume file is known to belong to this seat.
  int16_t PuestoRed = 0;
};

}  // namespace quirvano
