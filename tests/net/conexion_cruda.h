#pragma once
// A peer written by hand for the network tests: one TCP connection on
// 127.0.0.1 that sends whatever bytes the test gives it and splits what comes
// back into frames, so that a test can play the administrator or a client
// that misbehaves where a real machine of the game never would.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "net/cita_red.h"
#include "net/trama_red.h"

namespace quirvano::prueba {

class ConexionCruda {
 public:
  // A client's end: connects to the administrator of the meeting point,
  // trying again until one listens. Null when none did within the time.
  static std::unique_ptr<ConexionCruda> Conecta(const CitaRed& cita, std::chrono::seconds limite);
  // An administrator's end: listens on 127.0.0.1, on a port the system
  // picks and gives to the meeting point, and takes the first connection.
  // Null when none came within the time.
  static std::unique_ptr<ConexionCruda> Acepta(CitaRed& cita, std::chrono::seconds limite);
  ~ConexionCruda();
  ConexionCruda(const ConexionCruda&) = delete;
  ConexionCruda& operator=(const ConexionCruda&) = delete;

  // The bytes go out as they are, in one write.
  void Envia(const std::string& bytes);
  // `pieza` `veces` times over, streamed a block of copies at a time, so that
  // a flood of any size costs this end one block: until every copy went out,
  // the other end cut the connection or the time ran out. The whole copies
  // that went out.
  std::size_t EnviaRepetida(const std::string& pieza, std::size_t veces, std::chrono::seconds limite);
  // The next frame of this code that arrives; frames of other codes before
  // it are passed over. Nothing when it does not come within the time.
  std::optional<TramaRecibida> Espera(int codigo, std::chrono::seconds limite);
  // Whether the other end closes the connection within the time; what comes
  // before is passed over.
  bool EsperaCierre(std::chrono::seconds limite);

 private:
  ConexionCruda(int socket, RolRed rol) : socket_(socket), rol_(rol) {}
  int socket_;
  // The role this end plays, which fixes the frames it may receive.
  RolRed rol_;
  BufferTramas buffer_;
  std::deque<TramaRecibida> llegadas_;
};

}  // namespace quirvano::prueba
