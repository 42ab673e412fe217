#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSoundEffect>
#include <QThread>

#include "catalogo_recursos.h"
#include "platform/sonido_qt.h"

namespace quirvano {
namespace {

TEST(Altavoz, LosEfectosVivenEnSuPropioHiloYEstanCargados) {
  Altavoz& altavoz = Altavoz::Instancia();
  const QThread* hilo = altavoz.Hilo();
  ASSERT_NE(hilo, nullptr);
  EXPECT_NE(hilo, QCoreApplication::instance()->thread());
  EXPECT_TRUE(hilo->isRunning());

  const std::vector<const QSoundEffect*> efectos = altavoz.Efectos();
  ASSERT_EQ(efectos.size(), std::size(recursos::Sonidos));
  for (const QSoundEffect* efecto : efectos) {
    EXPECT_EQ(efecto->thread(), hilo) << efecto->source().toString().toStdString();
  }
}

}  // namespace
}  // namespace quirvano
