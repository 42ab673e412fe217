#include "toolkit/careta.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "engine/pausa.h"
#include "platform/panel_imagen.h"
#include "platform/pantalla.h"
#include "toolkit/hojas.h"

namespace quirvano {

namespace {
constexpr int AnchoCareta = 404;
constexpr int AltoCareta = 188;
}  // namespace

// A thin fixed border with no title-bar buttons around one picture. It hides
// itself when it is first activated, which happens once start-up lets events run.
class VentanaCareta : public PanelImagen {
 public:
  VentanaCareta()
      : PanelImagen(nullptr) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(AnchoCareta, AltoCareta);
    Copia(0, 0, AnchoCareta, AltoCareta, ImagenCareta(), 0, 0);
  }

 protected:
  bool event(QEvent* evento) override {
    if (evento->type() == QEvent::WindowActivate && cargada) hide();
    return PanelImagen::event(evento);
  }

 public:
  // Activation closes the splash only once its load, pause included, is over.
  bool cargada = false;
};

Careta::Careta() = default;
Careta::~Careta() = default;

void Careta::Muestra(Juego& juego) {
  ventana_ = std::make_unique<VentanaCareta>();
  const QSize pantalla = TamanoPantalla();
  ventana_->move(static_cast<int>(std::nearbyint((pantalla.width() - ventana_->width()) / 2.0)),
                 static_cast<int>(std::nearbyint((pantalla.height() - ventana_->height()) / 2.0)));
  ventana_->show();
  // A window only reaches the screen once the window system has mapped it;
  // wait for that (input is left alone) so the picture shows during the pause.
  QElapsedTimer espera;
  espera.start();
  while (ventana_->windowHandle() != nullptr && !ventana_->windowHandle()->isExposed() &&
         espera.elapsed() < 1000)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  ventana_->Refresca();
  // The sheets are read while the splash is up, inside its pause, so the
  // table does not wait for them afterwards.
  const int64_t inicio = juego.reloj->Milisegundos();
  Hojas();
  const int64_t leidas = juego.reloj->Milisegundos() - inicio;
  juego.cfg.Velocidad = 50;
  HacePausa(juego, static_cast<int>(std::max<int64_t>(0, 1500 - leidas)));
  ventana_->cargada = true;
}

void Careta::Cierra() { ventana_.reset(); }

bool Careta::Visible() const { return ventana_ && ventana_->isVisible(); }

}  // namespace quirvano
