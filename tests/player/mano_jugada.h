#pragma once
// The computer player's side of a hand played through the engine: moves
// given as a list or as a position played in a fresh game, the seat on turn
// thinking at a chosen level, and the option rows and remarks that thinking
// left.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/fichas.h"
#include "player/eleccion.h"
#include "support/mano_tutor.h"

namespace quirvano::prueba {

using Par = std::pair<int16_t, int16_t>;

// A move of a recorded hand: a tile with its joining pip first and, when it
// is not the end that shows that pip, its end; a pass; or a draw.
struct Movimiento {
  int16_t union_ = Ninguno, libre = Ninguno, extremo = 0;
};
inline constexpr Movimiento Paso{};
inline constexpr Movimiento Robo{Ninguno, Ninguno, 8};

class ManoJugada : public ManoTutor {
 protected:
  using ManoTutor::Juega;
  using ManoTutor::Reparte;

  // Seats 1 to 4 receive the hands in slot order; `salida` opens a hand
  // that is not the match's first.
  void Reparte(int16_t salida, const Mano& mano1, const Mano& mano2, const Mano& mano3, const Mano& mano4) {
    Reparte(mano1, mano2, mano3, mano4, salida, 50);
  }

  // A hand without partners: a seat dealt no hand sits out, and the boneyard
  // is drawn from its end.
  void Reparte(int16_t salida, const Mano& mano1, const Mano& mano2, const Mano& mano3, const Mano& mano4,
               const Mano& monton) {
    juego.cfg.ModoJuego = 2;
    Reparte(mano1, mano2, mano3, mano4, salida, 50, 2, monton);
  }

  // A position of a partnership hand: the deal and the moves that reach it.
  struct Posicion {
    int16_t salida;
    std::array<Mano, 4> manos;
    std::vector<Movimiento> jugadas;
  };

  // Plays the position in a fresh game, for tests that read several.
  void JuegaHasta(const Posicion& posicion) {
    SetUp();
    Reparte(posicion.salida, posicion.manos[0], posicion.manos[1], posicion.manos[2], posicion.manos[3]);
    for (const auto& m : posicion.jugadas) {
      Juega({m});
      if (HasFatalFailure()) return;
    }
  }

  void Juega(std::initializer_list<Movimiento> movimientos) {
    for (const auto& m : movimientos) {
      if (m.extremo == Robo.extremo)
        Roba();
      else if (m.union_ == Ninguno)
        Pasa();
      else
        Juega(m.union_, m.libre, m.extremo);
      if (HasFatalFailure()) return;
    }
  }

  // Two late positions several rules' tests read. Seat 4 on turn with 5/5,
  // 2/0, 1/0, 5/2 and 6/3 on ends 5 and 2, three 2s and three 5s laid; his
  // partner holds 3/1, 2/1 and 0/0.
  void JuegaHastaCincoYDos() {
    Reparte(3, {{6, 1}, {6, 5}, {6, 6}, {6, 4}, {4, 1}, {3, 0}, {5, 4}},
            {{3, 1}, {5, 3}, {2, 1}, {6, 2}, {1, 1}, {3, 3}, {0, 0}},
            {{4, 3}, {5, 1}, {4, 4}, {2, 2}, {6, 0}, {4, 2}, {5, 0}},
            {{5, 5}, {2, 0}, {1, 0}, {5, 2}, {6, 3}, {4, 0}, {3, 2}});
    Juega({{4, 4}, {4, 0, 2}, {0, 3}, {3, 3}, {3, 4}, Paso, {4, 6}, {6, 2}, {2, 4}, Paso, {4, 5, 2}, {5, 3}, Paso,
           {3, 2}, {4, 1}, {1, 1}, {1, 5}});
  }

  // Seat 2 on turn with 4/3 and 5/5, 3 and 4 at the ends.
  void JuegaHastaCuatroYTres() {
    Reparte(3, {{3, 1}, {2, 2}, {4, 4}, {2, 0}, {3, 3}, {6, 4}, {6, 2}},
            {{4, 3}, {5, 4}, {5, 5}, {5, 0}, {6, 6}, {4, 2}, {3, 2}},
            {{5, 3}, {6, 3}, {6, 5}, {6, 1}, {1, 0}, {0, 0}, {5, 2}},
            {{4, 0}, {4, 1}, {3, 0}, {1, 1}, {2, 1}, {5, 1}, {6, 0}});
    Juega({{0, 0}, {0, 4, 2}, {4, 6}, {0, 5}, {5, 6}, {6, 0, 2}, {6, 2}, {2, 4}, {0, 1}, {1, 4}, {4, 4, 2}, {4, 5},
           {5, 3}, {3, 0}, {0, 2}, {2, 3}, {3, 6}, Paso, Paso, {6, 6}, {6, 1}, {1, 1}, {1, 3}});
  }

  // The seat on turn thinks as the tutor's player of the given level, with
  // the remarks of this analysis alone recorded.
  void Piensa(int16_t nivel) {
    const int16_t j = juego.partida.JugadorTurno;
    juego.cfg.NivelJugador[j] = nivel;
    juego.cfg.ControlJugador[j] = 1;
    juego.partida.FaseInicioTurno = Cierto;
    juego.analisis.Comentarios.clear();
    EligeJugada(juego);
  }

  int Fila(int16_t tapado, int16_t deCara) const {
    const auto& con = juego.con;
    for (int i = 1; i <= con.NumOpciones; ++i)
      if (con.OpcionesJugada[i][1] == tapado && con.OpcionesJugada[i][2] == deCara) return i;
    ADD_FAILURE() << "sin opción " << tapado << "/" << deCara;
    return 0;
  }

  const FilaValoracion& Valoracion(int16_t tapado, int16_t deCara) const {
    return juego.con.ValoracionOpciones[Fila(tapado, deCara)];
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

  int16_t Atribucion(int jugador, int16_t a, int16_t b) const {
    return juego.con.AtribucionFicha[jugador][HallaNumeroFicha(a, b)];
  }
};

}  // namespace quirvano::prueba
