#include "toolkit/careta.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "engine/pausa.h"
#include "platform/panel_imagen.h"
#include "platform/pantalla.h"
#include "platform/sonido_qt.h"
#include "toolkit/fuentes.h"
#include "toolkit/hojas.h"

namespace quirvano {

namespace {
constexpr int AnchoCareta = 404;
constexpr int AltoCareta = 188;

// The first text measured loads the font configuration and each family's
// font file: done for the table's families, at the sizes it uses most.
void PreparaLetras() {
  const QString muestra = QStringLiteral("Puntos 0123456789");
  for (const QFont& fuente :
       {FuenteSistema(8.25), FuenteSistema(8.25, true), FuentePixeles(QStringLiteral("Courier New"), 8.25),
        QApplication::font()})
    QFontMetrics(fuente).horizontalAdvance(muestra);
}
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
  // What the table needs and the splash does not is readied while the splash
  // is up, inside its pause, so that neither waits for it: the sound effects
  // (loaded by the sound thread, which starts only now so as not to compete
  // with the splash), the sheets, and the fonts the table writes with.
  const int64_t inicio = juego.reloj->Milisegundos();
  Altavoz::Instancia();
  Hojas();
  PreparaLetras();
  const int64_t leidas = juego.reloj->Milisegundos() - inicio;
  juego.cfg.Velocidad = 50;
  HacePausa(juego, static_cast<int>(std::max<int64_t>(0, 1500 - leidas)));
  ventana_->cargada = true;
}

void Careta::Cierra() { ventana_.reset(); }

bool Careta::Visible() const { return ventana_ && ventana_->isVisible(); }

}  // namespace quirvano
