#include "platform/sonido_qt.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "catalogo_recursos.h"

namespace quirvano {

namespace {

// Whether Qt's own thread that loads the sounds is still there. It ends a
// moment after the last effect is ready, deleting what it read them with; a
// program that ends under it was brought down on its way out, or left that
// behind. The system names the thread after Qt's object.
bool CargadorDeQtVivo() {
  std::error_code error;
  for (std::filesystem::directory_iterator tarea("/proc/self/task", error), fin; !error && tarea != fin;
       tarea.increment(error)) {
    std::ifstream nombre(tarea->path() / "comm");
    std::string linea;
    if (std::getline(nombre, linea) && linea.rfind("QSampleCache", 0) == 0) return true;
  }
  return false;
}

}  // namespace

// The sound thread's side of the speaker: it builds the effects and plays
// them. Every member runs in the sound thread.
class Reproductor : public QObject {
 public:
  void Carga() {
    const QAudioDevice salida = QMediaDevices::defaultAudioOutput();
    hayAltavoz_ = !salida.isNull();
    for (const recursos::Sonido& sonido : recursos::Sonidos) {
      auto* efecto = new QSoundEffect(salida, this);
      // QSoundEffect takes a URL; the resource path ":/x" is "qrc:/x".
      const QString ruta = QString::fromUtf8(sonido.Ruta.data(), sonido.Ruta.size());
      efecto->setSource(QUrl(QStringLiteral("qrc") + ruta));
      efectos_[sonido.Numero] = efecto;
    }
  }

  void Reproduce(int numero) {
    Detiene();
    const auto efecto = efectos_.find(numero);
    // Without an output device Qt's sound backend has nothing to play into
    // and is better left alone.
    if (efecto == efectos_.end() || !hayAltavoz_) return;
    efecto->second->play();
    sonando_ = efecto->second;
  }

  void Detiene() {
    if (sonando_ != nullptr) sonando_->stop();
    sonando_ = nullptr;
  }

  // Returns once no effect is still loading and Qt's loading thread has
  // ended, or when `plazo` has passed. Ending the program while that thread
  // is half way through a sound, or still tidying up after the last one,
  // brought the program down on its way out.
  void EsperaCarga(std::chrono::milliseconds plazo) {
    const QDeadlineTimer fin(plazo);
    const auto cargando = [this] {
      for (const auto& [numero, efecto] : efectos_)
        if (efecto->status() == QSoundEffect::Loading) return true;
      return CargadorDeQtVivo();
    };
    while (cargando() && !fin.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }

  std::vector<const QSoundEffect*> Efectos() const {
    std::vector<const QSoundEffect*> lista;
    for (const auto& [numero, efecto] : efectos_) lista.push_back(efecto);
    return lista;
  }

 private:
  std::map<int, QSoundEffect*> efectos_;  // children of this object
  QSoundEffect* sonando_ = nullptr;
  bool hayAltavoz_ = false;
};

namespace {

// For measuring how soon a sound is heard: with QUIRVANO_TRAZA_SONIDOS=1 each
// request is written to the error output with the time of day in milliseconds.
void TrazaPeticion(int numero) {
  static const bool traza = qEnvironmentVariableIntValue("QUIRVANO_TRAZA_SONIDOS") == 1;
  if (!traza) return;
  const auto ahora = std::chrono::system_clock::now().time_since_epoch();
  std::fprintf(stderr, "sonido %d pedido a las %lld ms\n", numero,
               static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(ahora).count()));
}

}  // namespace

Altavoz* Altavoz::unico_ = nullptr;

Altavoz& Altavoz::Instancia() {
  if (unico_ == nullptr) {
    unico_ = new Altavoz;
    // The sound thread must end before the application object does.
    qAddPostRoutine(&Altavoz::Libera);
  }
  return *unico_;
}

Altavoz::Altavoz() : hilo_(new QThread), reproductor_(new Reproductor) {
  hilo_->setObjectName(QStringLiteral("Sonido"));
  reproductor_->moveToThread(hilo_);
  // The effects go with the thread, in the thread that owns them.
  QObject::connect(hilo_, &QThread::finished, reproductor_, &QObject::deleteLater);
  hilo_->start();
  Reproductor* reproductor = reproductor_;
  QMetaObject::invokeMethod(reproductor_, [reproductor] { reproductor->Carga(); },
                            Qt::QueuedConnection);
}

Altavoz::~Altavoz() {
  // The thread ends once the sounds have finished loading.
  Reproductor* reproductor = reproductor_;
  QMetaObject::invokeMethod(
      reproductor_,
      [reproductor] {
        reproductor->EsperaCarga(std::chrono::milliseconds(2000));
        QThread::currentThread()->quit();
      },
      Qt::QueuedConnection);
  // A sound backend that no longer answers must not keep the program from
  // ending: after a while the thread is left behind.
  if (hilo_->wait(3000)) delete hilo_;
}

void Altavoz::Libera() {
  delete unico_;
  unico_ = nullptr;
}

bool Altavoz::Reproduce(int numero) {
  TrazaPeticion(numero);
  Reproductor* reproductor = reproductor_;
  QMetaObject::invokeMethod(reproductor_, [reproductor, numero] { reproductor->Reproduce(numero); },
                            Qt::QueuedConnection);
  return recursos::BuscaSonido(numero) != nullptr;
}

void Altavoz::Detiene() {
  Reproductor* reproductor = reproductor_;
  QMetaObject::invokeMethod(reproductor_, [reproductor] { reproductor->Detiene(); },
                            Qt::QueuedConnection);
}

const QThread* Altavoz::Hilo() const { return hilo_; }

std::vector<const QSoundEffect*> Altavoz::Efectos() {
  std::vector<const QSoundEffect*> lista;
  Reproductor* reproductor = reproductor_;
  QMetaObject::invokeMethod(reproductor_, [reproductor, &lista] { lista = reproductor->Efectos(); },
                            Qt::BlockingQueuedConnection);
  return lista;
}

void AseguraFinDelProceso(int codigo) {
  std::thread([codigo] {
    std::this_thread::sleep_for(std::chrono::seconds(5));
    std::fflush(nullptr);
    std::_Exit(codigo);
  }).detach();
}

}  // namespace quirvano
