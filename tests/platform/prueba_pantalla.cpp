#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "engine/arranque.h"
#include "platform/pantalla.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano {
namespace {

// The recording interface asking the real screen, as the table window does.
class InterfazConPantallaReal : public prueba::InterfazGrabadora {
 public:
  int AnchoPantallaSistema() override { return TamanoPantalla().width(); }
  int AltoPantallaSistema() override { return TamanoPantalla().height(); }
  int PuntosPorPulgada() override { return quirvano::PuntosPorPulgada(); }
};

bool EnPantallaDe120ppp() {
  const char* plataforma = std::getenv("QT_QPA_PLATFORM");
  return plataforma != nullptr && std::string(plataforma).find("_120ppp.json") != std::string::npos;
}

// Runs only in its own test run, on an 800x600 screen of 120 logical dots per
// inch: Qt's scaling would make it a 640x480 screen, ask for the display
// switch and keep the large-font warning quiet.
TEST(Pantalla120ppp, SeVeEntera800x600YAvisaDeLaLetraGrande) {
  if (!EnPantallaDe120ppp()) GTEST_SKIP() << "needs the 120-dpi screen configuration";
  EXPECT_EQ(TamanoPantalla(), QSize(800, 600));
  EXPECT_EQ(PuntosPorPulgada(), 120);
  EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);

  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  InterfazConPantallaReal ui;
  prueba::RelojFalso reloj;
  Juego juego{ui, reloj};
  juego.CarpetaPrograma = carpeta.path().toStdString();
  juego.CarpetaWindows = carpeta.path().toStdString() + "/";
  ASSERT_TRUE(Main(juego));
  ASSERT_EQ(ui.mensajes.size(), 2u);
  EXPECT_EQ(ui.mensajes[0].titulo, "QUIRVANO 3.4");
  EXPECT_EQ(ui.mensajes[1].titulo, "Tamaño de letra");
}

}  // namespace
}  // namespace quirvano
