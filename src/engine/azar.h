#pragma once
// The one random source of a game. Seedable so that tests are repeatable;
// the engine reseeds it from the clock where the rules say so.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace quirvano {

class GeneradorAzar {
 public:
  explicit GeneradorAzar(uint32_t semilla = 1) : motor_(semilla) {}
  void Siembra(uint32_t semilla) { motor_.seed(semilla); }
  // From the clock of the day (seconds since midnight) to the millisecond, so
  // that runs started at different moments draw different sequences.
  void SiembraConHora(double segundosDelDia) {
    const double ms = std::isfinite(segundosDelDia) ? std::round(segundosDelDia * 1000.0) : 0.0;
    Siembra(static_cast<uint32_t>(std::clamp(ms, 0.0, 4294967295.0)));
  }
  // Uniform in [0, 1), single precision like the original's random numbers.
  float Rnd() {
    // 24 random bits fit a float exactly, so the result can never round up to 1.
    return static_cast<float>(motor_() >> 8) / 16777216.0f;
  }
  // Whole part of (random x n + 1): 1 to n.
  int Entre1Y(int n) { return static_cast<int>(Rnd() * static_cast<float>(n)) + 1; }

 private:
  std::mt19937 motor_;
};

}  // namespace quirvano
