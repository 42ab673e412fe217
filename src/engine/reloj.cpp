#include "engine/reloj.h"

#include <chrono>

namespace quirvano {

namespace {
int64_t MilisegundosMonotonos() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// One second of margin keeps every reading above 0, which a pause mark reserves.
RelojSistema::RelojSistema() : origen_(MilisegundosMonotonos() - 1000) {}

int64_t RelojSistema::Milisegundos() { return MilisegundosMonotonos() - origen_; }

double RelojSistema::Segundos() {
  // The same steady clock: a wait shown across midnight, or across a change
  // of the system's time, keeps counting up.
  return static_cast<double>(Milisegundos()) / 1000.0;
}

}  // namespace quirvano
