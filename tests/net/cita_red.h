#pragma once
// Where the machines of one network test meet. An administrator, or a peer
// that plays one, listens on a port the system picks and gives it here; a
// client connects to the port given last. While no one listens, clients are
// sent to a port where nothing answers: they are refused, as when their
// administrator is not there yet, and what they send reaches no other
// program. A port is taken back before its socket closes, and never while a
// client is connecting to it, so that no client knocks on a port that
// another program may have taken meanwhile.

#include <cstdint>
#include <shared_mutex>

#include "support/puerto_sin_nadie.h"

namespace quirvano::prueba {

class CitaRed {
 public:
  // `conecta` starts a connection to the port clients are sent to now; that
  // port stays listened on until it has.
  template <typename Conexion>
  auto Conecta(Conexion conecta) const {
    std::shared_lock<std::shared_mutex> bloqueo(cerrojo_);
    const uint16_t puerto = escucha_;
    return conecta(puerto != 0 ? puerto : sinNadie_.Numero());
  }
  // An administrator listens on `puerto`.
  void Abre(uint16_t puerto) {
    std::unique_lock<std::shared_mutex> bloqueo(cerrojo_);
    escucha_ = puerto;
  }
  // It is about to stop listening on `puerto`; a port given since by
  // another stays.
  void Cierra(uint16_t puerto) {
    std::unique_lock<std::shared_mutex> bloqueo(cerrojo_);
    if (puerto != 0 && escucha_ == puerto) escucha_ = 0;
  }

 private:
  PuertoSinNadie sinNadie_;
  mutable std::shared_mutex cerrojo_;
  uint16_t escucha_ = 0;
};

}  // namespace quirvano::prueba
