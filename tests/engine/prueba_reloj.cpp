#include <gtest/gtest.h>

#include "engine/reloj.h"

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

}  // namespace
}  // namespace quirvano
