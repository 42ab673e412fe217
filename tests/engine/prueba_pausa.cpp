/*
 * Tests pause timing. FactorPausa maps speeds 0–100 to a multiplier that falls from about 8
 * through 1.0 at 50 down to 0 at 100. HacePausa waits on the fake clock for the given units times
 * that factor, counting from InicioPausa when it is already set, and clears that mark before
 * returning.
 */
#include <gtest/gtest.h>

#include "engine/pausa.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano {
namespace {

TEST(Pausa, FactorPorVelocidad) {
  const std::pair<int, double> tabla[] = {{0, 7.9998},  {10, 5.8322}, {25, 3.3749},
                                          {40, 1.7279}, {50, 1.0},    {60, 0.7155},
                                          {75, 0.3536}, {90, 0.0894}, {100, 0.0}};
  for (const auto& [velocidad, factor] : tabla)
    EXPECT_DOUBLE_EQ(FactorPausa(velocidad), factor) << "velocidad " << velocidad;
}

class Pausas : public ::testing::Test {
 protected:
  prueba::InterfazGrabadora ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
};

// At speed 50 the factor is 1, so 200 units end between 201 and 203 ms. At speed 0 the factor is
// about 8, so 100 units last at least 800.
TEST_F(Pausas, DuraLasUnidadesPorElFactor) {
  juego.cfg.Velocidad = 50;
  const int64_t antes = reloj.Ahora();
  HacePausa(juego, 200);
  // The clock must read more than 200 ms after the start.
  EXPECT_GE(reloj.Ahora() - antes, 201);
  EXPECT_LE(reloj.Ahora() - antes, 203);
  EXPECT_EQ(juego.partida.InicioPausa, 0);

  juego.cfg.Velocidad = 0;
  const int64_t antes2 = reloj.Ahora();
  HacePausa(juego, 100);
  EXPECT_GE(reloj.Ahora() - antes2, 800);
}

TEST_F(Pausas, VelocidadMaximaTerminaEnLaPrimeraLectura) {
  juego.cfg.Velocidad = 100;
  const int64_t antes = reloj.Ahora();
  HacePausa(juego, 30000);
  EXPECT_LE(reloj.Ahora() - antes, 2);
}

// The mark set 500 earlier already exceeds the 100-unit wait, so the pause returns at once.
TEST_F(Pausas, InicioPresetadoAntiguoTerminaEnseguida) {
  juego.cfg.Velocidad = 50;
  juego.partida.InicioPausa = static_cast<int32_t>(reloj.Ahora());
  reloj.Avanza(500);
  const int64_t antes = reloj.Ahora();
  HacePausa(juego, 100);
  EXPECT_LE(reloj.Ahora() - antes, 1);
  EXPECT_EQ(juego.partida.InicioPausa, 0) << "each pause leaves the mark cleared";
}

}  // namespace
}  // namespace quirvano
