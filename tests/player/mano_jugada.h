#pragma once
// A hand dealt in full, all 28 tiles, and played move by move as the match
// loop plays it: the computer player analyses every turn, then the engine
// executes and records the move. The computer player's tables then come from
// real records only.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/bucle_partida.h"
#include "engine/fichas.h"
#include "engine/movimiento.h"
#include "player/eleccion.h"
#include "player/mesa_prueba.h"
#include "support/mesa_800x600.h"

namespace quirvano::prueba {

// A move of a recorded hand: a tile with its joining pip first and, when it
// is not the end that shows that pip, its end; or a pass.
struct Movimiento {
  int16_t union_ = Ninguno, libre = Ninguno, extremo = 0;
};
inline constexpr Movimiento Paso{};

class ManoJugada : public MesaPrueba {
 protected:
  void SetUp() override {
    MesaPrueba::SetUp();
    PonMesa800x600(juego);
    auto& cfg = juego.cfg;
    cfg.IndicadorPensada = Falso;
    cfg.Sonido = Falso;
    cfg.Velocidad = 100;
    auto& p = juego.partida;
    p.PartidaEnCurso = Cierto;
    p.ManoEnCurso = Cierto;
    p.FichasMonton = 0;
  }

  // Seats 1 to 4 receive the hands in slot order; `salida` opens the hand.
  void Reparte(int16_t salida, std::initializer_list<Par> mano1, std::initializer_list<Par> mano2,
               std::initializer_list<Par> mano3, std::initializer_list<Par> mano4) {
    std::array<int, 29> vistas{};
    const std::initializer_list<Par>* manos[] = {&mano1, &mano2, &mano3, &mano4};
    for (int16_t s = 1; s <= 4; ++s) {
      DaMano(s, *manos[s - 1]);
      for (const auto& [a, b] : *manos[s - 1]) ++vistas[HallaNumeroFicha(a, b)];
    }
    for (int f = 1; f <= 28; ++f) ASSERT_EQ(vistas[f], 1) << "ficha " << f << " repartida mal";
    EmpiezaCadena(juego, salida);
    juego.partida.JugadorTurno = salida;
  }

  // The seat on turn lays the tile with `union_` joining, on the end that
  // shows that pip unless one is named; then the turn passes on.
  void Pone(int16_t union_, int16_t libre, int16_t extremo = 0) {
    auto& p = juego.partida;
    AnalizaTurno();
    if (extremo == 0) extremo = p.Extremos[1] == union_ ? 1 : 2;
    p.JugadaHumana = Cierto;
    p.PaloUnion = union_;
    p.PaloLibre = libre;
    p.ExtremoJugada = extremo;
    const bool hecha = PoneFicha(juego);
    p.JugadaHumana = Falso;
    ASSERT_TRUE(hecha) << "jugada " << p.NumJugada << ": " << union_ << "/" << libre;
    AvanzaTurno(juego);
  }

  void Juega(std::initializer_list<Movimiento> movimientos) {
    for (const auto& m : movimientos) {
      if (m.union_ == Ninguno)
        Pasa();
      else
        Pone(m.union_, m.libre, m.extremo);
      if (HasFatalFailure()) return;
    }
  }

  // The seat on turn cannot play and passes.
  void Pasa() {
    auto& p = juego.partida;
    AnalizaTurno();
    ASSERT_EQ(juego.con.NumOpciones, 0) << "jugada " << p.NumJugada << ": pasa pudiendo jugar";
    p.PaloUnion = p.PaloLibre = p.ExtremoJugada = Ninguno;
    ASSERT_TRUE(PoneFicha(juego));
    AvanzaTurno(juego);
  }

  // The seat on turn thinks as the tutor's player of the given level, with
  // the remarks of this analysis alone recorded.
  void Piensa(int16_t nivel) {
    const int16_t j = juego.partida.JugadorTurno;
    juego.cfg.NivelJugador[j] = nivel;
    TutorActivo(j);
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

 private:
  // The match loop analyses each turn before the move is made, so that the
  // record keeps the roles and facts of that analysis.
  void AnalizaTurno() {
    auto& p = juego.partida;
    p.FaseInicioTurno = Cierto;
    EligeJugada(juego);
    p.FaseInicioTurno = Falso;
  }
};

}  // namespace quirvano::prueba
