#include "platform/sonido_qt.h"

#include <QCoreApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "catalogo_recursos.h"

namespace quirvano {

Altavoz* Altavoz::unico_ = nullptr;

Altavoz& Altavoz::Instancia() {
  if (unico_ == nullptr) {
    unico_ = new Altavoz;
    // The effects must go before the application object does.
    qAddPostRoutine(&Altavoz::Libera);
  }
  return *unico_;
}

Altavoz::Altavoz() : hayAltavoz_(!QMediaDevices::audioOutputs().isEmpty()) {}

Altavoz::~Altavoz() = default;

void Altavoz::Libera() {
  delete unico_;
  unico_ = nullptr;
}

QSoundEffect* Altavoz::Efecto(int numero) {
  const recursos::Sonido* sonido = recursos::BuscaSonido(numero);
  if (sonido == nullptr) return nullptr;
  auto& efecto = efectos_[numero];
  if (!efecto) {
    efecto = std::make_unique<QSoundEffect>();
    // QSoundEffect takes a URL; the resource path ":/x" is "qrc:/x".
    const QString ruta = QString::fromUtf8(sonido->Ruta.data(), sonido->Ruta.size());
    efecto->setSource(QUrl(QStringLiteral("qrc") + ruta));
  }
  return efecto.get();
}

bool Altavoz::Reproduce(int numero) {
  Detiene();
  if (recursos::BuscaSonido(numero) == nullptr) return false;
  if (!hayAltavoz_) return true;
  QSoundEffect* efecto = Efecto(numero);
  if (efecto == nullptr) return false;
  efecto->play();
  sonando_ = efecto;
  return true;
}

void Altavoz::Detiene() {
  if (sonando_ != nullptr) sonando_->stop();
  sonando_ = nullptr;
}

}  // namespace quirvano
