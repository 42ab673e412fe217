#pragma once
// A game without windows for the table's input rules: the default settings,
// the 800 x 600 table laid out, four hands of seven tiles.

#include <initializer_list>
#include <utility>

#include "juego.h"
#include "render/posiciones_manos.h"
#include "state/valores_iniciales.h"
#include "support/interfaz_grabadora.h"
#include "support/mesa_800x600.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {

struct MesaLogica {
  MesaLogica() {
    AsignaValoresIniciales(juego);
    InicializaTablas(juego);
    juego.cfg.Sonido = Falso;
    PonMesa800x600(juego);
    juego.disp.CuadroFichasX = 228;
    juego.disp.CuadroFichasY = 109;
    p.Jugadas.assign(11, Jugada{});
    for (int16_t j = 1; j <= 4; ++j) DaMano(j, {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}});
  }

  // Gives the seat these tiles in hand, in slots 1, 2, ... and lays the hands out.
  void DaMano(int16_t jugador, std::initializer_list<std::pair<int16_t, int16_t>> fichas) {
    for (int h = 1; h <= 21; ++h) p.FichasJugador[jugador][h] = {0, Ninguno, Ninguno, HuecoVacio};
    int16_t h = 0;
    for (const auto& [a, b] : fichas) p.FichasJugador[jugador][++h] = {0, a, b, EnMano};
    p.HuecosMano[jugador] = p.FichasEnMano[jugador] = h;
    CalculaPosicionesManos(juego);
  }

  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};
  Partida& p = juego.partida;
};

}  // namespace quirvano::prueba
