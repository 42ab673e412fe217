#pragma once
// What the benchmarks share: a clock that never waits and a table nobody
// looks at, and a game set up for whole computer-only matches.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/bucle_partida.h"
#include "juego.h"
#include "state/valores_iniciales.h"

namespace quirvano::banco {

// Every reading moves the clock on one millisecond, so no pause really waits.
class RelojRapido final : public Reloj {
 public:
  int64_t Milisegundos() override { return ++ms_; }
  double Segundos() override { return static_cast<double>(ms_) / 1000.0; }
  void Avanza(int64_t ms) { ms_ += ms; }

 private:
  int64_t ms_ = 1000;
};

// A table nobody looks at: boxes answered yes (but the history is not kept),
// Continuar pressed at every stop, the first active seat chosen to open.
// `alEmpezarTurno` runs at the start of every turn of a hand.
class MesaSinVentana final : public Interfaz {
 public:
  Juego* juego = nullptr;
  long jugadas = 0, pases = 0, robos = 0;
  std::function<void()> alEmpezarTurno;

  int16_t MuestraMensaje(const std::string& titulo, const std::string&, int16_t, int16_t,
                         int16_t) override {
    return titulo == "Histórico de partidas jugadas" ? 0 : -1;
  }
  void ProcesaEventos() override {
    auto& p = juego->partida;
    if (p.EligiendoSalida) {
      for (int16_t j = 1; j <= 4; ++j)
        if (juego->cfg.EstadoJugador[j] == 1) {
          p.JugadorHallado = j;
          break;
        }
      p.EligiendoSalida = Falso;
      return;
    }
    if (p.EsperandoUsuario) {
      quirvano::OcultaBotonContinuar(*juego);
      return;
    }
    if (alEmpezarTurno && p.ManoEnCurso && !p.RepartoEnCurso && p.NumJugada >= 1) alEmpezarTurno();
  }
  void ColocaFicha() override { ++jugadas; }
  void MuestraPasa(int16_t) override { ++pases; }
  void RepiteRobo() override { ++robos; }
};

// Four computer seats at full speed, no sound, a table of 800 x 600.
inline void PreparaPartidas(Juego& juego, int16_t modo, int16_t tantos) {
  AsignaValoresIniciales(juego);
  InicializaTablas(juego);
  juego.disp = Disposicion{};
  juego.disp.AnchoPantalla = 800;
  juego.disp.AltoMesa = 600;
  juego.disp.AnchoMesa = 710;
  juego.disp.CentroMesaX = 355;
  juego.disp.CentroMesaY = 300;
  auto& c = juego.cfg;
  c.ModoJuego = modo;
  c.TantosPartida = tantos;
  c.Velocidad = 100;
  c.PausaEntreJugadas = Falso;
  c.IndicadorPensada = Falso;
  c.Sonido = Falso;
  for (int j = 1; j <= 4; ++j) {
    c.EstadoJugador[j] = 1;
    c.ControlJugador[j] = 2;
  }
}

}  // namespace quirvano::banco
