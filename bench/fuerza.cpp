// Strength of the computer player: seeded computer-only matches in Parejas
// to 100 between partners of two levels, the seats swapped every other match.
//
//   bench_fuerza [matches per pairing]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/final_mano.h"
#include "mesa_sin_ventana.h"

namespace {

using namespace quirvano;

struct Resultado {
  int ganadas = 0, partidas = 0;
};

// Seats 2 and 4 score as "nosotros", seats 1 and 3 as "ellos".
Resultado Enfrenta(int16_t nivelFuerte, int16_t nivelDebil, int partidas) {
  banco::MesaSinVentana mesa;
  banco::RelojRapido reloj;
  Juego juego(mesa, reloj);
  mesa.juego = &juego;
  banco::PreparaPartidas(juego, 1, 100);
  Resultado r;
  for (int i = 0; i < partidas; ++i) {
    const bool fuertesNosotros = i % 2 == 0;
    for (int j = 1; j <= 4; ++j) {
      const bool nosotros = j == 2 || j == 4;
      juego.cfg.NivelJugador[j] = nosotros == fuertesNosotros ? nivelFuerte : nivelDebil;
    }
    reloj.Avanza(7919 + 104729 * i);
    ComienzaPartida(juego);
    SumaTantos(juego);
    const bool ganaNosotros = juego.partida.TotalNosotros > juego.partida.TotalEllos;
    if (ganaNosotros == fuertesNosotros) ++r.ganadas;
    ++r.partidas;
  }
  return r;
}

// Wilson score interval at 95%.
void Informa(int nivelFuerte, int nivelDebil, const Resultado& r) {
  const double n = r.partidas, p = r.ganadas / n, z = 1.959964;
  const double centro = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double margen = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  std::printf("nivel %d contra nivel %d: %d de %d partidas ganadas (%.1f%%, IC 95%% %.1f%%-%.1f%%)\n",
              nivelFuerte, nivelDebil, r.ganadas, r.partidas, 100 * p,
              100 * std::max(0.0, centro - margen), 100 * std::min(1.0, centro + margen));
}

}  // namespace

int main(int argc, char** argv) {
  const int partidas = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
  Informa(100, 0, Enfrenta(100, 0, partidas));
  Informa(100, 60, Enfrenta(100, 60, partidas));
  return 0;
}
