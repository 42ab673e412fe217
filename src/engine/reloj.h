#pragma once
// The millisecond clock behind every pause, and the time of day that seeds the
// random numbers. Injected, so that tests run whole matches on a fake clock in
// no time.

#include <cstdint>

namespace quirvano {

class Reloj {
 public:
  virtual ~Reloj() = default;
  // Milliseconds since an arbitrary origin; never goes backwards.
  virtual int64_t Milisegundos() = 0;
  // Seconds on the same clock, for the waits shown with a running clock.
  virtual double Segundos() = 0;
  // Seconds since midnight by the time of day, to the millisecond: the seed of
  // the random numbers, so that every launch and every deal draws its own. A
  // clock that keeps no time of day (a benchmark's) gives its own seconds.
  virtual double SegundosDelDia() { return Segundos(); }
};

// The real clock of the machine. Its milliseconds count from the start of the
// program so that a reading fits the 32-bit marks the pauses keep.
class RelojSistema final : public Reloj {
 public:
  RelojSistema();
  int64_t Milisegundos() override;
  double Segundos() override;
  double SegundosDelDia() override;

 private:
  int64_t origen_;
};

}  // namespace quirvano
