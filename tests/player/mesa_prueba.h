#pragma once
// A table set by hand, for the tests of a unit that reads a few tables only
// (the endgame search, the tutor's dispatcher): four active seats in
// partnership, every hand empty, and helpers to deal hands, set the ends and
// record moves. Positions a hand reaches are played by ManoJugada instead.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/fichas.h"
#include "juego.h"
#include "support/interfaz_grabadora.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {

using Par = std::pair<int16_t, int16_t>;

class MesaPrueba : public ::testing::Test {
 protected:
  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};

  void SetUp() override {
    auto& cfg = juego.cfg;
    cfg.ModoJuego = 1;
    cfg.NumJugadores = 4;
    for (int s = 1; s <= 4; ++s) {
      cfg.EstadoJugador[s] = 1;
      cfg.NivelJugador[s] = 50;
      cfg.CaracterJugador[s] = 2;
      cfg.ControlJugador[s] = 2;
    }
    cfg.PrimeraMano = 1;
    cfg.TurnoSalida = 1;
    juego.tablas.Companero = {0, 3, 4, 1, 2};
    juego.tablas.SignoSentido = 1;
    auto& p = juego.partida;
    for (auto& mano : p.FichasJugador)
      for (auto& hueco : mano) hueco = {0, Ninguno, Ninguno, HuecoVacio};
    p.Jugadas.assign(11, Jugada{});
    p.NumMano = 2;
    p.NumJugada = 1;
    p.JugadorTurno = 4;
    p.JugadorSalida = 4;
  }

  // Deals the tiles to the seat in slot order, all in hand.
  void DaMano(int16_t jugador, std::initializer_list<Par> fichas) {
    auto& p = juego.partida;
    int16_t h = 0;
    for (const auto& [a, b] : fichas) {
      ++h;
      p.FichasJugador[jugador][h] = {0, a, b, EnMano};
    }
    p.HuecosMano[jugador] = h;
    p.FichasEnMano[jugador] = h;
  }

  void Desactiva(int16_t jugador) {
    juego.cfg.EstadoJugador[jugador] = 2;
    juego.partida.HuecosMano[jugador] = 0;
    juego.partida.FichasEnMano[jugador] = 0;
  }

  void PonExtremos(int16_t extremo1, int16_t extremo2) {
    juego.partida.Extremos = {0, extremo1, extremo2};
  }

  // Records move k as a tile laid by the seat at the end given.
  void AnotaMovimiento(int k, int16_t jugador, int16_t union_, int16_t libre, int16_t extremo) {
    auto& r = juego.partida.Jugadas[k];
    r[0] = jugador;
    r[4] = union_;
    r[5] = libre;
    r[6] = extremo;
    r[19] = union_ == libre ? Cierto : Falso;
    r[20] = union_ == libre ? Falso : Cierto;
  }

  // Lays the seat's tile as the engine records it: the opening on end 1
  // with end 2 showing the joining pip, later moves on the end that shows
  // the joining pip (end 1 when both do) unless one is named. The tile's
  // slot, when the seat holds it, is marked played.
  void Juega(int16_t jugador, int16_t union_, int16_t libre, bool eleccion = true,
             int16_t lider = 0, int16_t extremo = 0) {
    auto& p = juego.partida;
    const bool salida = p.NumJugada == 1;
    if (salida) p.Extremos = {0, Ninguno, union_};
    if (extremo == 0) extremo = (salida || p.Extremos[1] == union_) ? 1 : 2;
    auto& r = Registro(jugador, lider);
    r[4] = union_;
    r[5] = libre;
    r[6] = extremo;
    r[7] = eleccion ? Cierto : Falso;
    r[19] = union_ == libre ? Cierto : Falso;
    r[20] = union_ == libre ? Falso : Cierto;
    for (int h = 1; h <= p.HuecosMano[jugador]; ++h) {
      auto& f = p.FichasJugador[jugador][h];
      if (f[CampoEstado] == EnMano && HallaNumeroFicha(f[1], f[2]) == HallaNumeroFicha(union_, libre)) {
        f[CampoEstado] = FichaJugada;
        --p.FichasEnMano[jugador];
        break;
      }
    }
    p.Extremos[extremo] = libre;
    ++p.NumJugada;
  }

  // The human on turn with the tutor's analysis running.
  void TutorActivo(int16_t jugador) {
    juego.cfg.ControlJugador[jugador] = 1;
    juego.partida.FaseInicioTurno = Cierto;
  }

  // Record NumJugada, started with the mover, the leader and the ends before.
  Jugada& Registro(int16_t jugador, int16_t lider) {
    auto& p = juego.partida;
    if (static_cast<int>(p.Jugadas.size()) <= p.NumJugada) p.Jugadas.resize(p.NumJugada + 10, Jugada{});
    auto& r = p.Jugadas[p.NumJugada];
    r = Jugada{};
    r[0] = jugador;
    r[1] = lider;
    r[29] = p.Extremos[1];
    r[30] = p.Extremos[2];
    return r;
  }
};

}  // namespace quirvano::prueba
