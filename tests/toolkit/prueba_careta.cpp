/*
 * Checks that showing a Careta raises a zero Velocidad to 50 and advances the fake clock by 1500
 * to 1503 units. It then checks that closing it twice leaves it hidden without error.
 */
#include <gtest/gtest.h>

#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"
#include "toolkit/careta.h"

namespace quirvano {
namespace {

TEST(Careta, DuraMilQuinientasUnidadesACualquierVelocidad) {
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
  juego.cfg.Velocidad = 0;  // the slowest speed a settings file could hold
  Careta careta;
  const int64_t antes = reloj.Ahora();
  careta.Muestra(juego);
  EXPECT_EQ(juego.cfg.Velocidad, 50);
  EXPECT_GE(reloj.Ahora() - antes, 1500);
  EXPECT_LE(reloj.Ahora() - antes, 1503);
  EXPECT_TRUE(careta.Visible());
  careta.Cierra();
  EXPECT_FALSE(careta.Visible());
  // A second Cierra on a hidden Careta must leave it hidden, not reopen it or fail.
  careta.Cierra();
  EXPECT_FALSE(careta.Visible());
}

}  // namespace
}  // namespace quirvano
