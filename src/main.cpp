// The entry: the application, its resources, its fonts and Spanish for Qt's
// own texts, the game with the table window and the machine's clock, then the
// start-up and the events.
// Nothing the splash does not need runs before it shows but Qt's Spanish,
// which takes under a tenth of a millisecond and so is in place before the
// first window: the sound thread, the sprite sheets and the fonts are readied
// inside the splash's pause.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "engine/arranque.h"
#include "engine/reloj.h"
#include "juego.h"
#include "platform/carpetas.h"
#include "platform/pantalla.h"
#include "platform/sockets_qt.h"
#include "platform/sonido_qt.h"
#include "platform/traduccion_qt.h"
#include "recursos.h"
#include "table/interfaz_mesa.h"
#include "toolkit/fuentes.h"

int main(int argc, char** argv) {
  quirvano::DesactivaEscaladoPantalla();
  quirvano::PreparaIdiomaEspannol();
  QApplication aplicacion(argc, argv);
  quirvano::InicializaRecursos();
  quirvano::PreparaFuentes();
  quirvano::TraduceQt();
  // Built from the decoded picture: an icon made from a file name asks every
  // image plugin to identify it, which loads them all and delays the splash.
  QApplication::setWindowIcon(
      QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/icono/quirvano.png")))));

  quirvano::InterfazMesa interfaz;
  quirvano::RelojSistema reloj;
  quirvano::Juego juego(interfaz, reloj);
  interfaz.AsociaJuego(juego);
  quirvano::SocketsQt sockets(juego);
  juego.CarpetaPrograma = quirvano::CarpetaPrograma();
  juego.CarpetaWindows = quirvano::CarpetaUsuario();

  const int codigo =
      !quirvano::Main(juego) || interfaz.SalidaPedida() ? 0 : QApplication::exec();
  quirvano::AseguraFinDelProceso(codigo);
  return codigo;
}
