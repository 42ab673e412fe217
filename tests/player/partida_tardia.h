#pragma once
// A late hand for the general rules' tests: the next seat is down to one
// tile that his passes give away, and the seat on turn scores his options
// with the tutor's remarks recorded row by row.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "player/eleccion.h"
#include "player/mesa_prueba.h"

namespace quirvano::prueba {

class PartidaTardia : public MesaPrueba {
 protected:
  // Seat 2 opens; seat 1 passes on 0 and 1, then on 0 and 3, so his last
  // tile can only be 5-2. Seat 4 ends on turn on ends 5 and 3, five 2s and
  // three 5s laid, by default with 5-5, 3-2 and 6-6 while seats 2 and 3
  // share 5-0, 1-0, 5-1 and 0-0.
  void Prepara(int16_t nivel) {
    Prepara(nivel, {{5, 0}, {1, 0}}, {{5, 1}, {0, 0}}, {{5, 5}, {3, 2}, {6, 6}});
  }

  void Prepara(int16_t nivel, std::initializer_list<Par> mano2, std::initializer_list<Par> mano3,
               std::initializer_list<Par> mano4) {
    auto& p = juego.partida;
    p.JugadorSalida = 2;
    DaMano(1, {{5, 2}});
    DaMano(2, mano2);
    DaMano(3, mano3);
    DaMano(4, mano4);
    Juega(2, 2, 2);
    Juega(3, 2, 0);  // ends 0 and 2
    Juega(4, 2, 1);  // ends 0 and 1
    Pasa(1);
    Juega(2, 1, 1);
    Juega(3, 1, 3);
    Juega(4, 3, 3);  // ends 0 and 3
    Pasa(1);
    Juega(2, 3, 0);
    Juega(3, 0, 4);
    Juega(4, 0, 6);
    Juega(1, 4, 4);
    Juega(2, 6, 1);
    Juega(3, 1, 4);
    Juega(4, 4, 2, true, 0, 2);  // ends 4 and 2
    Juega(1, 4, 5);
    Juega(2, 2, 6);
    Juega(3, 6, 4);
    Juega(4, 4, 3);  // ends 5 and 3
    Juega(1, 5, 6);
    Juega(2, 6, 3);
    Juega(3, 3, 5, false);  // ends 5 and 3; his only 3
    p.JugadorTurno = 4;
    juego.cfg.NivelJugador[4] = nivel;
    TutorActivo(4);
    EligeJugada(juego);
  }

  int Fila(int16_t tapado, int16_t deCara) const {
    const auto& con = juego.con;
    for (int i = 1; i <= con.NumOpciones; ++i)
      if (con.OpcionesJugada[i][1] == tapado && con.OpcionesJugada[i][2] == deCara) return i;
    ADD_FAILURE() << "sin opción " << tapado << "/" << deCara;
    return 0;
  }

  // The codes from `desde` to `hasta` sent while the row was scored.
  std::vector<int16_t> Codigos(int fila, int desde, int hasta) const {
    std::vector<int16_t> r;
    int actual = 0;
    for (const auto& k : juego.analisis.Comentarios) {
      if (k.Codigo == 300) ++actual;
      if (actual == fila && k.Codigo >= desde && k.Codigo <= hasta) r.push_back(k.Codigo);
    }
    return r;
  }
};

}  // namespace quirvano::prueba
