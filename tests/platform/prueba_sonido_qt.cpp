#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A teardown that never ends must not keep the process alive: the guard ends
// it with the program's own exit code.
TEST(Altavoz, UnCierreColgadoTerminaConSuCodigo) {
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    AseguraFinDelProceso(7);
    for (;;) ::pause();
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 7);
}

}  // namespace
}  // namespace quirvano
