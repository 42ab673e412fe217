#pragma once
// The hands of a random deal in a fresh game on a given clock, as a launch
// makes it, written as one string of pips: two deals are the same exactly
// when their strings are.

#include <string>

#include "engine/reloj.h"
#include "engine/reparto.h"
#include "juego.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"

namespace quirvano::prueba {

inline std::string ManosRepartidas(Reloj& reloj) {
  InterfazGrabadora ui;
  Juego juego{ui, reloj};
  AsignaValoresIniciales(juego);
  RepartoAleatorio(juego);
  std::string manos;
  for (int j = 1; j <= 4; ++j)
    for (int h = 1; h <= juego.partida.FichasEnMano[j]; ++h)
      manos += std::to_string(juego.partida.FichasJugador[j][h][1]) +
               std::to_string(juego.partida.FichasJugador[j][h][2]);
  return manos;
}

}  // namespace quirvano::prueba
