// Plays whole matches between computer players, headless and on a clock that
// never waits, and reports how many moves and matches run per second.
//
//   bench_partidas [matches per mode]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/bucle_partida.h"
#include "engine/pausa.h"
#include "juego.h"
#include "state/valores_iniciales.h"

namespace {

using namespace quirvano;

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
class MesaSinVentana final : public Interfaz {
 public:
  Juego* juego = nullptr;
  long jugadas = 0, pases = 0, robos = 0;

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
    if (p.EsperandoUsuario) quirvano::OcultaBotonContinuar(*juego);
  }
  void ColocaFicha() override { ++jugadas; }
  void MuestraPasa(int16_t) override { ++pases; }
  void RepiteRobo() override { ++robos; }
};

struct Medida {
  long partidas = 0, manos = 0, decisiones = 0;
  double segundos = 0;
};

Medida Juega(int16_t modo, int16_t tantos, int partidas) {
  MesaSinVentana mesa;
  RelojRapido reloj;
  Juego juego(mesa, reloj);
  mesa.juego = &juego;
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
  Medida m;
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < partidas; ++i) {
    reloj.Avanza(7919);
    ComienzaPartida(juego);
    m.manos += juego.partida.NumMano;
  }
  m.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  m.partidas = partidas;
  m.decisiones = mesa.jugadas + mesa.pases;
  return m;
}

void Informa(const char* nombre, const Medida& m) {
  std::printf("%-22s %5ld partidas %7ld manos %9ld decisiones %8.3f s  %10.0f decisiones/s %8.2f partidas/s\n",
              nombre, m.partidas, m.manos, m.decisiones, m.segundos, m.decisiones / m.segundos,
              m.partidas / m.segundos);
}

}  // namespace

int main(int argc, char** argv) {
  const int partidas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  Informa("Parejas a 100", Juega(1, 100, partidas));
  Informa("Individual a 995", Juega(2, 995, std::max(1, partidas / 10)));
  return 0;
}
