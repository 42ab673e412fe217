#pragma once
// A clock for tests: every reading moves it on one millisecond, so busy waits
// end after as many readings as their length, without real time passing.

#include "engine/reloj.h"

namespace quirvano::prueba {

class RelojFalso final : public Reloj {
 public:
  int64_t Milisegundos() override { return ++ms_; }
  double Segundos() override { return static_cast<double>(ms_) / 1000.0; }
  // Runs with the millisecond counter from a time of day of its own.
  double SegundosDelDia() override { return static_cast<double>(ms_ + hora_) / 1000.0; }
  void Avanza(int64_t ms) { ms_ += ms; }
  // Moves the clock of the day alone, as if the program had been started at
  // another moment: the millisecond counter is left as it is.
  void CambiaHoraDelDia(int64_t ms) { hora_ += ms; }
  int64_t Ahora() const { return ms_; }

 private:
  int64_t ms_ = 1000;
  int64_t hora_ = 0;
};

}  // namespace quirvano::prueba
