#include "recursos.h"

#include <QtCore/qglobal.h>

// Outside any namespace: the registration function that rcc writes lives
// in the global one.
static void RegistraRecursosJuego() { Q_INIT_RESOURCE(recursos_juego); }

namespace quirvano {

void InicializaRecursos() {
  static const bool registrados = [] {
    RegistraRecursosJuego();
    return true;
  }();
  (void)registrados;
}

}  // namespace quirvano
