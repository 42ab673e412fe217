#pragma once
// A late hand dealt in full and played through the engine, for the general
// rules' tests. Seat 4 ends on turn with 5/4 and 5/5 on ends 5 and 2; the
// next seat, 1, is down to 4/0, which his passes on 1 and 0, 1 and 2 and on
// 4 and 2 give away; the partner, seat 2, is down to 5/0 and lacks 2, and
// seat 3 to 5/2.

#include "player/mano_jugada.h"

namespace quirvano::prueba {

class PartidaTardia : public ManoJugada {
 protected:
  // Deals and plays the hand to seat 4's turn, which thinks at `nivel`.
  void Prepara(int16_t nivel) {
    Reparte(2,
            {{6, 1}, {4, 1}, {5, 1}, {2, 0}, {4, 0}, {2, 1}, {3, 1}},
            {{1, 1}, {0, 0}, {4, 4}, {5, 0}, {3, 3}, {6, 0}, {6, 6}},
            {{6, 4}, {4, 2}, {1, 0}, {2, 2}, {5, 2}, {6, 5}, {6, 2}},
            {{5, 4}, {3, 2}, {5, 5}, {4, 3}, {6, 3}, {3, 0}, {5, 3}});
    Juega({{0, 0}, {0, 1, 2}, {0, 3}, {3, 1}, {1, 1, 2}, Paso, Paso, {1, 4, 2}, {4, 4}, {4, 2}, {2, 3}, {1, 2},
           {3, 3}, {2, 2}, {3, 5}, {5, 1}, Paso, {2, 6}, {6, 3}, {1, 6}, {6, 0}, Paso, {3, 4}, {0, 2}, Paso, {4, 6},
           Paso, Paso, {6, 6}, {6, 5}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(juego.partida.JugadorTurno, 4);
    Piensa(nivel);
  }
};

}  // namespace quirvano::prueba
