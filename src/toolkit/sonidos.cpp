#include "toolkit/sonidos.h"

#include "catalogo_recursos.h"
#include "platform/sonido_qt.h"

namespace quirvano {

void ReproduceSonido(Juego& juego, int16_t asincrono, int16_t numero) {
  if (juego.cfg.Sonido == Falso) return;
  if (!Altavoz::Instancia().Reproduce(numero)) return;
  if (asincrono == 1) return;
  // The length is the recording's own: Qt never reports the end of a sound
  // where there is no audio device, so the wait is measured on the clock.
  const recursos::Sonido* sonido = recursos::BuscaSonido(numero);
  const int64_t inicio = juego.reloj->Milisegundos();
  while (juego.reloj->Milisegundos() - inicio < sonido->Milisegundos) {
  }
}

void DetieneSonido() { Altavoz::Instancia().Detiene(); }

}  // namespace quirvano
