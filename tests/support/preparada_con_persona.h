#pragma once
// A fresh game for a partnership match of the real loop on the 800 x 600
// table, at full speed, without pauses, thinking indicator or sound: seats 1
// to 3 played by the computer, seat 4 by a person.

#include "juego.h"
#include "state/valores_iniciales.h"
#include "support/mesa_800x600.h"

namespace quirvano::prueba {

inline void PreparaPartidaConPersona(Juego& juego) {
  AsignaValoresIniciales(juego);
  InicializaTablas(juego);
  PonMesa800x600(juego);
  auto& c = juego.cfg;
  c.ModoJuego = 1;
  c.Velocidad = 100;
  c.PausaEntreJugadas = Falso;
  c.IndicadorPensada = Falso;
  c.Sonido = Falso;
  for (int j = 1; j <= 4; ++j) {
    c.EstadoJugador[j] = 1;
    c.ControlJugador[j] = j == 4 ? 1 : 2;
  }
}

}  // namespace quirvano::prueba
