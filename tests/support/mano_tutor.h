#pragma once
// A hand as the match loop plays it, for the tutor's and the computer
// player's tests: the known hands dealt (with the boneyard, all 28 tiles)
// with the opener, the hand's Azar and its number; the computer seats 1 to 3
// and the person at seat 4, a seat dealt no hand sitting out. Each scripted
// move or draw runs the real analysis of the seat on turn, then the real
// move execution, which writes the record with its facts, so the history the
// tutor narrates and the tables the player scores with come from real
// records only.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/bucle_partida.h"
#include "engine/fichas.h"
#include "engine/final_mano.h"
#include "engine/movimiento.h"
#include "engine/reparto.h"
#include "engine/salida.h"
#include "table/aplica_jugada.h"
#include "juego.h"
#include "player/antecedentes.h"
#include "player/eleccion.h"
#include "render/posiciones_manos.h"
#include "support/interfaz_grabadora.h"
#include "support/preparada_con_persona.h"
#include "support/reloj_falso.h"

namespace quirvano::prueba {

class ManoTutor : public ::testing::Test {
 protected:
  using Ficha = std::pair<int16_t, int16_t>;
  using Mano = std::vector<Ficha>;

  InterfazGrabadora ui;
  RelojFalso reloj;
  Juego juego{ui, reloj};

  void SetUp() override {
    ui.grabar = false;
    PreparaPartidaConPersona(juego);
    const char* nombres[] = {"", "Luis", "Marta", "Pedro", "Rosa"};
    for (int j = 1; j <= 4; ++j) juego.cfg.NombreJugador[j] = nombres[j];
  }

  // Deals the hands of seats 1 to 4 as the deal leaves them; `salida` opens.
  // In a match's first hand that opens with the six double, `salida` must be
  // the seat that holds it. The turn is then the opener's, at play 1. A seat
  // dealt no hand sits out; `monton` is the boneyard, drawn from its end.
  void Reparte(const Mano& mano1, const Mano& mano2, const Mano& mano3, const Mano& mano4, int16_t salida, int16_t azar,
               int16_t numMano = 2, const Mano& monton = {}) {
    auto& p = juego.partida;
    auto& c = juego.cfg;
    p.PartidaEnCurso = Cierto;
    const Mano* manos[] = {&mano1, &mano2, &mano3, &mano4};
    for (int16_t j = 1; j <= 4; ++j) c.EstadoJugador[j] = manos[j - 1]->empty() ? 2 : 1;
    ASSERT_TRUE(AjustaReglasReparto(juego));
    p.NumMano = numMano;
    p.Azar = azar;
    p.NumJugada = 0;
    std::array<int, 29> vistas{};
    for (int16_t j = 1; j <= 4; ++j) {
      for (auto& hueco : p.FichasJugador[j]) hueco = {0, HuecoVacio, HuecoVacio, HuecoVacio};
      int16_t h = 0;
      for (const auto& [a, b] : *manos[j - 1]) {
        p.FichasJugador[j][++h] = {0, a, b, EnMano};
        ++vistas[HallaNumeroFicha(a, b)];
      }
      if (c.EstadoJugador[j] == 1) {
        ASSERT_EQ(h, c.FichasPorJugador) << "mano " << j;
      }
      p.HuecosMano[j] = h;
      p.FichasEnMano[j] = h;
    }
    for (auto& m : p.Monton) m[1] = m[2] = Ninguno;
    p.FichasMonton = 0;
    for (const auto& [a, b] : monton) {
      ASSERT_LT(p.FichasMonton, 14);
      p.Monton[++p.FichasMonton] = {0, a, b};
      ++vistas[HallaNumeroFicha(a, b)];
    }
    for (int f = 1; f <= 28; ++f) ASSERT_EQ(vistas[f], 1) << "ficha " << f << " repartida mal";
    CalculaPosicionesManos(juego);

    HallaFichaSalida(juego);
    EligeSalidaPrimeraMano(juego);
    const bool salidaObligada = numMano == 1 && c.TurnoSalida != 2;
    if (salidaObligada) {
      ASSERT_EQ(p.JugadorSalida, salida) << "la primera mano la abre quien tiene la ficha de salida";
    } else {
      // A later hand's opener is the seat after the one before him.
      ASSERT_EQ(c.TurnoSalida, 1);
      p.JugadorSalida = salida;
      HallaJugadorAnterior(juego, p.JugadorSalida);
    }
    // The deal's analysis is the first active seat's.
    p.JugadorTurno = 0;
    HallaJugadorSiguiente(juego, p.JugadorTurno);
    AnalizaAntecedentes(juego);
    ASSERT_TRUE(PreparaSalida(juego, false));
    ASSERT_EQ(p.JugadorSalida, salida);
    IniciaTurno();
  }

  // The seat on turn lays the tile with `union_` joining on the end that
  // shows it (end 1 when both do) unless one is named; at play 1 any order.
  void Juega(int16_t union_, int16_t libre, int16_t extremo = 0) {
    auto& p = juego.partida;
    AnalizaComoElBucle();
    if (extremo == 0) extremo = (p.NumJugada == 1 || p.Extremos[1] == union_) ? 1 : 2;
    // A person's move comes from his click; the computer's replaces its choice.
    p.JugadaHumana = EsPersona() ? Cierto : Falso;
    p.PaloUnion = union_;
    p.PaloLibre = libre;
    p.ExtremoJugada = extremo;
    const bool hecha = PoneFicha(juego);
    ASSERT_TRUE(hecha) << "jugada " << p.NumJugada << ": " << union_ << "/" << libre;
    TerminaTurno();
  }

  // The seat on turn makes the move its own analysis chose (a pass when it
  // has none), as Continuar does for a person.
  void JuegaSuEleccion() {
    auto& p = juego.partida;
    AnalizaComoElBucle();
    if (juego.con.NumOpciones == 0) p.PaloUnion = p.PaloLibre = p.ExtremoJugada = Ninguno;
    ASSERT_TRUE(PoneFicha(juego)) << "jugada " << p.NumJugada;
    TerminaTurno();
  }

  // The seat on turn cannot play and draws the boneyard's last tile, as the
  // loop draws for it.
  void Roba() {
    auto& p = juego.partida;
    p.FaseInicioTurno = Cierto;
    EligeJugada(juego);
    ASSERT_EQ(juego.con.NumOpciones, 0) << "jugada " << p.NumJugada << ": roba pudiendo jugar";
    ASSERT_GT(p.FichasMonton, juego.cfg.RemanentesMonton) << "jugada " << p.NumJugada;
    p.ExtremoJugada = 8;
    GuardaJugada(juego);
    AplicaJugadaGrabada(juego, AplicarJugada);
    ++p.NumJugada;
    p.FaseInicioTurno = Falso;
  }

  // The seat on turn cannot play and passes.
  void Pasa() {
    auto& p = juego.partida;
    AnalizaComoElBucle();
    ASSERT_EQ(juego.con.NumOpciones, 0) << "jugada " << p.NumJugada << ": pasa pudiendo jugar";
    ASSERT_LE(p.FichasMonton, juego.cfg.RemanentesMonton) << "jugada " << p.NumJugada << ": pasa pudiendo robar";
    p.PaloUnion = p.PaloLibre = p.ExtremoJugada = Ninguno;
    ASSERT_TRUE(PoneFicha(juego));
    TerminaTurno();
  }

  // The analysis of the turn's start for the seat on turn, as the person at
  // seat 4 reads it: the analysis text.
  const std::string& Analiza() {
    auto& p = juego.partida;
    p.FaseInicioTurno = Cierto;
    EligeJugada(juego);
    p.FaseInicioTurno = Falso;
    return juego.analisis.TextoAnalisis;
  }

  bool EsPersona() const { return juego.cfg.ControlJugador[juego.partida.JugadorTurno] == 1; }

 private:
  // What the loop does before a turn's analysis.
  void IniciaTurno() {
    auto& p = juego.partida;
    p.PaloUnion = p.PaloLibre = p.ExtremoJugada = Ninguno;
    AvanzaTurno(juego);
    p.ModoOrdenarFichas = p.ModoGirarFichas = p.ModoIntercambiarFichas = Falso;
    p.JugadaHumana = Falso;
  }

  // The analysis at the start of the turn and the one after the wait, both of
  // which the loop runs before the move is made: the record keeps the roles
  // and facts of the second.
  void AnalizaComoElBucle() {
    auto& p = juego.partida;
    p.FaseInicioTurno = Cierto;
    EligeJugada(juego);
    p.FaseInicioTurno = Falso;
    if (p.NumJugada > 0) EligeJugada(juego);
  }

  void TerminaTurno() {
    auto& p = juego.partida;
    p.JugadaHumana = Falso;
    if (EsDomino(juego) || EsCierre(juego)) return;
    IniciaTurno();
  }
};

}  // namespace quirvano::prueba
