// Plays whole matches between computer players, headless and on a clock that
// never waits, and reports how many moves and matches run per second; then
// times single decisions of the computer player (analysis and choice) on
// copies of the game taken at the start of each turn.
//
//   bench_partidas [matches per mode]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "mesa_sin_ventana.h"
#include "player/eleccion.h"

namespace {

using namespace quirvano;
using banco::MesaSinVentana;
using banco::RelojRapido;

struct Medida {
  long partidas = 0, manos = 0, decisiones = 0;
  double segundos = 0;
  std::vector<double> microsegundos;  // one per timed decision
};

Medida Juega(int16_t modo, int16_t tantos, int partidas, bool cronometra) {
  MesaSinVentana mesa;
  RelojRapido reloj;
  Juego juego(mesa, reloj);
  mesa.juego = &juego;
  banco::PreparaPartidas(juego, modo, tantos);
  Medida m;
  if (cronometra) {
    mesa.alEmpezarTurno = [&] {
      Juego copia = juego;
      const auto inicio = std::chrono::steady_clock::now();
      EligeJugada(copia);
      const auto fin = std::chrono::steady_clock::now();
      m.microsegundos.push_back(std::chrono::duration<double, std::micro>(fin - inicio).count());
    };
  }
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

void Informa(const char* nombre, Medida m, const Medida& tiempos) {
  std::printf("%-22s %5ld partidas %7ld manos %9ld decisiones %8.3f s  %10.0f decisiones/s %8.2f partidas/s\n",
              nombre, m.partidas, m.manos, m.decisiones, m.segundos, m.decisiones / m.segundos,
              m.partidas / m.segundos);
  auto t = tiempos.microsegundos;
  if (t.empty()) return;
  std::sort(t.begin(), t.end());
  std::printf("%-22s una decision: mediana %.1f us, peor %.1f us en %zu decisiones\n", nombre,
              t[t.size() / 2], t.back(), t.size());
}

}  // namespace

int main(int argc, char** argv) {
  const int partidas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const int individuales = std::max(1, partidas / 10);
  Informa("Parejas a 100", Juega(1, 100, partidas, false), Juega(1, 100, partidas, true));
  Informa("Individual a 995", Juega(2, 995, individuales, false), Juega(2, 995, individuales, true));
  return 0;
}
