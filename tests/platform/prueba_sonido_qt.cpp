#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSoundEffect>
#include <QThread>
#include <set>
#include <string>

#include "catalogo_recursos.h"
#include "platform/sonido_qt.h"

namespace quirvano {
namespace {

// Qt feeds a sound from timers of the thread that owns it, and the GUI
// thread busy-waits: an effect there would be silent through every wait.
TEST(Altavoz, CadaSonidoTieneSuEfectoEnElHiloDeSonido) {
  Altavoz& altavoz = Altavoz::Instancia();
  const QThread* hilo = altavoz.Hilo();
  ASSERT_NE(hilo, nullptr);
  EXPECT_NE(hilo, QCoreApplication::instance()->thread());
  EXPECT_TRUE(hilo->isRunning());

  std::set<std::string> fuentes;
  for (const QSoundEffect* efecto : altavoz.Efectos()) {
    const std::string fuente = efecto->source().toString().toStdString();
    EXPECT_EQ(efecto->thread(), hilo) << fuente;
    fuentes.insert(fuente);
  }
  std::set<std::string> esperadas;
  for (const recursos::Sonido& sonido : recursos::Sonidos)
    esperadas.insert("qrc" + std::string(sonido.Ruta));
  EXPECT_EQ(fuentes, esperadas);
}

}  // namespace
}  // namespace quirvano
