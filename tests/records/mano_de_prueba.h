#pragma once
// A hand in progress for the statistics: four seats with known tiles, seat 1
// opening, moves made by the engine itself.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/movimiento.h"
#include "juego.h"
#include "support/interfaz_grabadora.h"
#include "support/mesa_800x600.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {

struct ManoDePrueba {
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};
  Partida& p = juego.partida;

  ManoDePrueba() {
    PonMesa800x600(juego);
    for (int j = 1; j <= 4; ++j) {
      juego.cfg.EstadoJugador[j] = 1;
      juego.cfg.FichasVisibles[j] = 1;
      juego.cfg.NombreJugador[j] = "Jugador" + std::to_string(j);
      for (int h = 1; h <= 21; ++h) p.FichasJugador[j][h] = {0, 9, 9, 9};
    }
    juego.cfg.FichasVisibles[4] = 2;
    juego.cfg.IndicadorPensada = Falso;
    juego.cfg.Sonido = Falso;
    juego.cfg.Velocidad = 100;
    p.PartidaEnCurso = Cierto;
    p.ManoEnCurso = Cierto;
    p.NumMano = 2;
    EmpiezaCadena(juego, 1);
    PonMano(1, {{6, 4}, {2, 5}, {3, 3}, {1, 0}});
    PonMano(2, {{4, 2}, {3, 2}, {6, 1}});
    PonMano(3, {{1, 1}, {3, 0}, {5, 1}});
    PonMano(4, {{6, 6}, {5, 0}, {1, 3}});
    p.JugadorTurno = 1;
  }

  void PonMano(int16_t jugador, std::initializer_list<std::pair<int16_t, int16_t>> fichas) {
    prueba::PonMano(juego, jugador, fichas);
  }

  // A move made by the engine; 9 as the end is a pass. The turn moves on.
  void Juega(int16_t jugador, int16_t union_, int16_t libre, int16_t extremo) {
    p.JugadorTurno = jugador;
    p.PaloUnion = union_;
    p.PaloLibre = libre;
    p.ExtremoJugada = extremo;
    ASSERT_TRUE(PoneFicha(juego));
    ++p.NumJugada;
    p.JugadorTurno = static_cast<int16_t>(jugador % 4 + 1);
  }

  // Five moves: 6-4 opens, 4-2, a pass on 6 and 2, the double six, 2-5;
  // seat 2 is then on turn with the ends showing 6 and 5.
  void CincoJugadas() {
    Juega(1, 6, 4, 1);
    Juega(2, 4, 2, 2);
    Juega(3, 9, 9, 9);
    Juega(4, 6, 6, 1);
    Juega(1, 2, 5, 2);
  }
};

}  // namespace quirvano::prueba
