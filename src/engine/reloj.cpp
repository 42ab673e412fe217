#include "engine/reloj.h"

#include <chrono>
#include <ctime>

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
  using namespace std::chrono;
  const auto ahora = system_clock::now();
  const std::time_t t = system_clock::to_time_t(ahora);
  std::tm local{};
  localtime_r(&t, &local);
  const double fraccion =
      duration_cast<milliseconds>(ahora.time_since_epoch()).count() % 1000 / 1000.0;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraccion;
}

}  // namespace quirvano
