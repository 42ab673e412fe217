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
  // The same steady clock: a wait shown across midnight, or across a change
  // of the system's time, keeps counting up.
  return static_cast<double>(Milisegundos()) / 1000.0;
}

double RelojSistema::SegundosDelDia() {
  using namespace std::chrono;
  const auto ahora = floor<milliseconds>(system_clock::now().time_since_epoch());
  const auto segundos = floor<seconds>(ahora);
  const std::time_t t = static_cast<std::time_t>(segundos.count());
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0.0;
  const int delDia = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return static_cast<double>(delDia) + static_cast<double>((ahora - segundos).count()) / 1000.0;
}

}  // namespace quirvano
