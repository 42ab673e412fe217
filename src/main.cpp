// The entry: the application, its resources and fonts, the sound thread, the
// game with the table window and the machine's clock, then the start-up and
// the events.

#include <QApplication>
#include <QIcon>

#include "engine/arranque.h"
#include "engine/reloj.h"
#include "juego.h"
#include "platform/carpetas.h"
#include "platform/pantalla.h"
#include "platform/sonido_qt.h"
#include "recursos.h"
#include "table/interfaz_mesa.h"
#include "toolkit/fuentes.h"

int main(int argc, char** argv) {
  quirvano::DesactivaEscaladoPantalla();
  QApplication aplicacion(argc, argv);
  quirvano::InicializaRecursos();
  // The effects load in their own thread while the splash shows.
  quirvano::Altavoz::Instancia();
  quirvano::PreparaFuentes();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icono/quirvano.png")));

  quirvano::InterfazMesa interfaz;
  quirvano::RelojSistema reloj;
  quirvano::Juego juego(interfaz, reloj);
  interfaz.AsociaJuego(juego);
  juego.CarpetaPrograma = quirvano::CarpetaPrograma();
  juego.CarpetaWindows = quirvano::CarpetaUsuario();

  const int codigo =
      !quirvano::Main(juego) || interfaz.SalidaPedida() ? 0 : QApplication::exec();
  quirvano::AseguraFinDelProceso(codigo);
  return codigo;
}
