#pragma once
// The millisecond clock behind every pause. Injected, so that tests run whole
// matches on a fake clock in no time.

#include <cstdint>

namespace quirvano {

class Reloj {
 public:
  virtual ~Reloj() = default;
  // Milliseconds since an arbitrary origin; never goes backwards.
  virtual int64_t Milisegundos() = 0;
  // Seconds on the same clock, for the waits shown with a running clock.
  virtual double Segundos() = 0;
};

// The real clock of the machine, counted from the start of the program so that
// a reading fits the 32-bit marks the pauses keep.
class RelojSistema final : public Reloj {
 public:
  RelojSistema();
  int64_t Milisegundos() override;
  double Segundos() override;

 private:
  int64_t origen_;
};

}  // namespace quirvano
