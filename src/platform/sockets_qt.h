#pragma once
// The TCP sockets of network play on QTcpServer and QTcpSocket: the
// administrator's listening socket and its three accepted clients, or the
// client's one connection. Every event is handed to the game logic; what it
// leaves to do (boxes, a new match) runs from the event loop afterwards,
// never inside the socket's own handler.

#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <array>
#include <cstdint>
#include <string>

#include "juego.h"
#include "net/red.h"

namespace quirvano {

class SocketsQt final : public QObject, public SalidaRed, public SocketsRed {
 public:
  // The Administrador listens on `escucha` and a client connects to
  // `administrador`; the game uses its own port for both. An `escucha` of 0
  // is a free port the system picks, as tests use, which PuertoEscucha()
  // then tells.
  explicit SocketsQt(Juego& juego, uint16_t escucha = PuertoRed, uint16_t administrador = PuertoRed);
  ~SocketsQt() override;

  void EnviaATodos(const std::string& texto) override;
  void EnviaACliente(int socket, const std::string& texto) override;
  void EnviaAlAdministrador(const std::string& texto) override;
  bool SocketAbierto(int socket) const override;
  int SocketJugador(int socket) const override;

  bool Escucha() override;
  void DejaDeEscuchar() override;
  void Conecta(const std::string& direccion) override;
  bool ClienteConectado() const override;
  void Cierra(int socket) override;
  std::string DireccionLocal() const override;
  void ProgramaPendientes() override;

  // The port the Administrador listens on now; 0 while it does not listen.
  uint16_t PuertoEscucha() const;
  // The port of a client's connections from its next one on.
  void FijaPuertoAdministrador(uint16_t puerto);

  // A frame begun and not ended within this time closes its connection.
  static constexpr int MsTramaIncompleta = 30000;
  // The most of a connection's data read and split at one time. What a peer
  // sends beyond it waits in the system's buffers, and then in the peer's,
  // until the event loop comes back for it, so that no peer can make this
  // machine hold much of its data at once or keep it busy for long.
  static constexpr qint64 LecturaMaxima = 64 * 1024;

 private:
  void Adopta(int indice, QTcpSocket* socket);
  void Envia(int indice, const std::string& texto);
  void Pierde(int indice);
  void AtiendeSolicitudes();

  Juego& juego_;
  uint16_t puertoEscucha_;
  uint16_t puertoAdministrador_;
  QTcpServer servidor_;
  std::array<QTcpSocket*, 4> sockets_{};
  std::array<QTimer*, 4> tramaIncompleta_{};
  // Wakes the waits of network play, so that their panels tick and a client
  // tries its connection again.
  QTimer pulso_;
  bool programado_ = false;
};

}  // namespace quirvano
