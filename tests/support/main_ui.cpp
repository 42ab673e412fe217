/*
 * Runs the test binary's UI tests under an offscreen Qt platform with the game's resources, fonts
 * and Spanish language set up before gtest starts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/pantalla.h"
#include "platform/sonido_qt.h"
#include "platform/traduccion_qt.h"
#include "recursos.h"
#include "toolkit/fuentes.h"

int main(int argc, char** argv) {
  // gtest_discover_tests runs this binary at build time, where no display exists.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUIRVANO_PANTALLA_PRUEBAS, 1);
  quirvano::DesactivaEscaladoPantalla();
  quirvano::PreparaIdiomaEspannol();
  // Scaling and language are set before QApplication exists; resources, fonts and translation
  // after it.
  QApplication app(argc, argv);
  quirvano::InicializaRecursos();
  quirvano::PreparaFuentes();
  quirvano::TraduceQt();
  ::testing::InitGoogleTest(&argc, argv);
  const int resultado = RUN_ALL_TESTS();
  quirvano::AseguraFinDelProceso(resultado);
  return resultado;
}
