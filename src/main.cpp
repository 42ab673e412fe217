// The entry: the application, its resources and fonts, the game with the
// table window and the machine's clock, then the start-up and the events.

#include <QApplication>
#include <QIcon>

#include "engine/arranque.h"
#include "engine/reloj.h"
#include "juego.h"
#include "platform/carpetas.h"
#include "recursos.h"
#include "table/interfaz_mesa.h"
#include "toolkit/fuentes.h"

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  quirvano::InicializaRecursos();
  quirvano::PreparaFuentes();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icono/quirvano.png")));

  quirvano::InterfazMesa interfaz;
  quirvano::RelojSistema reloj;
  quirvano::Juego juego(interfaz, reloj);
  interfaz.AsociaJuego(juego);
  juego.CarpetaPrograma = quirvano::CarpetaPrograma();
  juego.CarpetaWindows = quirvano::CarpetaUsuario();

  if (!quirvano::Main(juego) || interfaz.SalidaPedida()) return 0;
  return QApplication::exec();
}
