// Times the tutor: partnership matches between computer players in which
// seat 4 is a person's seat answered at once with the computer's own choice
// (as the Continuar button does), so the analysis text is written at every
// one of seat 4's turns. Each turn's whole analysis (player and text) is
// timed on a copy of the game taken as the turn starts; every text is
// appended to the file when one is named.
//
//   bench_tutor [matches] [file]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "mesa_sin_ventana.h"
#include "player/eleccion.h"

namespace {

using namespace quirvano;

long Caracteres(const std::string& texto) {
  return static_cast<long>(std::count_if(texto.begin(), texto.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

int main(int argc, char** argv) {
  const int partidas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  std::ofstream archivo;
  if (argc > 2) {
    archivo.open(argv[2], std::ios::binary | std::ios::app);
    if (!archivo) {
      std::fprintf(stderr, "No se puede escribir en %s\n", argv[2]);
      return 1;
    }
  }

  banco::MesaSinVentana mesa;
  banco::RelojRapido reloj;
  Juego juego(mesa, reloj);
  mesa.juego = &juego;
  banco::PreparaPartidas(juego, 1, 100);
  juego.cfg.ControlJugador[4] = 1;

  std::vector<double> milisegundos;
  long caracteres = 0;
  int partida = 0;
  // The loop pumps events more than once per turn; each turn is timed once.
  std::tuple<int, int, int> ultimo{-1, -1, -1};
  mesa.alEmpezarTurno = [&] {
    const auto& p = juego.partida;
    const std::tuple<int, int, int> turno{partida, p.NumMano, p.NumJugada};
    if (p.JugadorTurno != 4 || turno == ultimo) return;
    ultimo = turno;
    // What the loop sets between this pump and the turn's analysis.
    Juego copia = juego;
    copia.partida.ModoOrdenarFichas = copia.partida.ModoGirarFichas = copia.partida.ModoIntercambiarFichas = Falso;
    copia.partida.JugadaHumana = Falso;
    copia.partida.FaseInicioTurno = Cierto;
    const auto inicio = std::chrono::steady_clock::now();
    EligeJugada(copia);
    const auto fin = std::chrono::steady_clock::now();
    milisegundos.push_back(std::chrono::duration<double, std::milli>(fin - inicio).count());
    const std::string& texto = copia.analisis.TextoAnalisis;
    caracteres += Caracteres(texto);
    if (archivo)
      archivo << "=== partida " << partida << " mano " << p.NumMano << " jugada " << p.NumJugada << "\n"
              << texto << "\n";
  };

  for (partida = 1; partida <= partidas; ++partida) {
    reloj.Avanza(7919);
    ComienzaPartida(juego);
  }

  auto t = milisegundos;
  std::sort(t.begin(), t.end());
  const double mediana = t.empty() ? 0.0 : t[t.size() / 2];
  const double peor = t.empty() ? 0.0 : t.back();
  std::printf("tutor: %zu análisis, mediana %.3f ms, peor %.3f ms, %ld caracteres\n", t.size(), mediana, peor,
              caracteres);
  return 0;
}
