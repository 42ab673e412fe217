#pragma once
// The generator's own random numbers: a fixed seed per picture or sound, so
// every build makes exactly the same files.

#include <cstdint>

namespace quirvano::generador {

class Azar {
 public:
  explicit Azar(uint32_t semilla) : estado_(semilla != 0 ? semilla : 1) {}

  uint32_t Siguiente() {
    estado_ ^= estado_ << 13;
    estado_ ^= estado_ >> 17;
    estado_ ^= estado_ << 5;
    return estado_;
  }
  // Uniform in [0, 1).
  double Uniforme() { return Siguiente() / 4294967296.0; }
  // Uniform in [-1, 1).
  double Simetrico() { return 2 * Uniforme() - 1; }

 private:
  uint32_t estado_;
};

}  // namespace quirvano::generador
