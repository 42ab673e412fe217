#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <thread>

#include "engine/manos_repartidas.h"
#include "engine/reloj.h"
#include "engine/reparto.h"
#include "juego.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano {
namespace {

// The waits shown with a running clock count on the steady clock of the
// pauses, so they neither jump at midnight nor follow a change of the time.
TEST(Reloj, LosSegundosSonLosDelRelojDeLasPausas) {
  RelojSistema reloj;
  const double segundos = reloj.Segundos();
  const int64_t milisegundos = reloj.Milisegundos();
  EXPECT_NEAR(segundos, milisegundos / 1000.0, 0.5);
  EXPECT_LT(segundos, 60.0) << "counted from the program's start, not the time of day";
}

// Milliseconds since local midnight, read from the C library.
int64_t MilisegundosDelDia() {
  using namespace std::chrono;
  const auto ahora = floor<milliseconds>(system_clock::now().time_since_epoch());
  const std::time_t t = static_cast<std::time_t>(floor<seconds>(ahora).count());
  std::tm local{};
  localtime_r(&t, &local);
  return (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * int64_t{1000} + ahora.count() % 1000;
}

using prueba::ManosRepartidas;

// Each launch deals its own hands: the seed is the time of day, not the time
// since the program started, which is nearly the same in every launch.
TEST(Reloj, CadaArranqueSiembraConLaHoraDelDia) {
  RelojSistema primerArranque;
  const std::string primeras = ManosRepartidas(primerArranque);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  RelojSistema segundoArranque;
  EXPECT_NE(ManosRepartidas(segundoArranque), primeras);

  // The seed is the time of day to the millisecond: a game whose clock stands
  // at one of the milliseconds the deal took deals the same hands.
  int64_t antes, despues;
  std::string manos;
  do {
    antes = MilisegundosDelDia();
    RelojSistema reloj;
    manos = ManosRepartidas(reloj);
    despues = MilisegundosDelDia();
  } while (despues < antes);  // a deal across midnight is taken again
  ASSERT_LT(despues - antes, 1000);
  bool igual = false;
  for (int64_t ms = antes; ms <= despues && !igual; ++ms) {
    prueba::RelojFalso hora;
    hora.CambiaHoraDelDia(ms - hora.Ahora());
    igual = ManosRepartidas(hora) == manos;
  }
  EXPECT_TRUE(igual) << "no time of day between " << antes << " and " << despues << " ms deals these hands";
}

}  // namespace
}  // namespace quirvano
