// Times the endgame search on positions reached by random play in each mode,
// and on the heaviest kind known: two players, one of them holding most of
// a boneyard he drew out.
//
//   bench_final [positions per kind]
//
// Each kind reports its peak resident memory, the largest search's tables
// included, and the run ends with what stays resident after its last
// search (the searches keep the first megabytes of their tables from one to
// the next and give the rest back).

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/fichas.h"
#include "engine/reloj.h"
#include "juego.h"
#include "player/busqueda_final.h"

namespace {

using namespace quirvano;

// The search neither draws nor asks.
class SinVentana final : public Interfaz {
 public:
  int16_t MuestraMensaje(const std::string&, const std::string&, int16_t, int16_t, int16_t) override {
    return 0;
  }
  void ProcesaEventos() override {}
};

class RelojQuieto final : public Reloj {
 public:
  int64_t Milisegundos() override { return 0; }
  double Segundos() override { return 0; }
};

using Ficha = std::pair<int16_t, int16_t>;

struct Posicion {
  int16_t Modo = 1;
  std::array<bool, 5> Activo{};
  std::array<std::vector<Ficha>, 5> Manos;
  int16_t Extremo1 = 0, Extremo2 = 0;
  int16_t Turno = 1;
};

std::vector<Ficha> TodasLasFichas() {
  std::vector<Ficha> fichas;
  for (int16_t a = 0; a <= 6; ++a)
    for (int16_t b = 0; b <= a; ++b) fichas.push_back({a, b});
  return fichas;
}

int Siguiente(const Posicion& pos, int s) {
  do s = s % 4 + 1;
  while (!pos.Activo[s]);
  return s;
}

bool Encaja(const Posicion& pos, const Ficha& f) {
  return f.first == pos.Extremo1 || f.first == pos.Extremo2 || f.second == pos.Extremo1 ||
         f.second == pos.Extremo2;
}

int Opciones(const Posicion& pos, int s) {
  int n = 0;
  for (const auto& f : pos.Manos[s]) {
    if (f.first == pos.Extremo1 || f.first == pos.Extremo2) ++n;
    if (f.first != f.second && (f.second == pos.Extremo1 || f.second == pos.Extremo2)) ++n;
  }
  return n;
}

// Deals and plays at random (drawing while the boneyard lasts) until the
// seat on turn holds 2 to 4 tiles, has a choice and nothing can be drawn.
bool PosicionJugada(std::mt19937& azar, int16_t modo, int jugadores, Posicion& pos) {
  pos = Posicion{};
  pos.Modo = modo;
  for (int s = 1; s <= jugadores; ++s) pos.Activo[s] = true;
  auto monton = TodasLasFichas();
  std::shuffle(monton.begin(), monton.end(), azar);
  for (int s = 1; s <= jugadores; ++s)
    for (int k = 0; k < 7; ++k) {
      pos.Manos[s].push_back(monton.back());
      monton.pop_back();
    }
  int s = std::uniform_int_distribution<int>(1, jugadores)(azar);
  const Ficha salida = pos.Manos[s].back();
  pos.Manos[s].pop_back();
  pos.Extremo1 = salida.first;
  pos.Extremo2 = salida.second;
  int pases = 0;
  while (pases < jugadores) {
    s = Siguiente(pos, s);
    auto& mano = pos.Manos[s];
    if (monton.empty() && mano.size() >= 2 && mano.size() <= 4 && Opciones(pos, s) >= 2) {
      pos.Turno = static_cast<int16_t>(s);
      return true;
    }
    while (std::none_of(mano.begin(), mano.end(), [&](const Ficha& f) { return Encaja(pos, f); }) &&
           !monton.empty()) {
      mano.push_back(monton.back());
      monton.pop_back();
    }
    std::vector<size_t> jugables;
    for (size_t k = 0; k < mano.size(); ++k)
      if (Encaja(pos, mano[k])) jugables.push_back(k);
    if (jugables.empty()) {
      ++pases;
      continue;
    }
    pases = 0;
    const size_t k = jugables[std::uniform_int_distribution<size_t>(0, jugables.size() - 1)(azar)];
    const Ficha f = mano[k];
    mano.erase(mano.begin() + static_cast<long>(k));
    if (f.first == pos.Extremo1)
      pos.Extremo1 = f.second;
    else if (f.second == pos.Extremo1)
      pos.Extremo1 = f.first;
    else if (f.first == pos.Extremo2)
      pos.Extremo2 = f.second;
    else
      pos.Extremo2 = f.first;
    if (mano.empty()) return false;
  }
  return false;
}

// Two players: the one on turn keeps four tiles, the other holds every tile
// but the few laid, as after drawing the whole boneyard.
Posicion PosicionPeor(std::mt19937& azar) {
  Posicion pos;
  pos.Modo = 2;
  pos.Activo[1] = pos.Activo[3] = true;
  pos.Turno = 1;
  for (;;) {
    auto fichas = TodasLasFichas();
    std::shuffle(fichas.begin(), fichas.end(), azar);
    const int enMesa = std::uniform_int_distribution<int>(3, 5)(azar);
    pos.Manos[1].assign(fichas.begin(), fichas.begin() + 4);
    pos.Manos[3].assign(fichas.begin() + 4, fichas.end() - enMesa);
    if (pos.Manos[3].size() > 21) continue;
    const Ficha ultima = fichas.back();
    pos.Extremo1 = ultima.first;
    pos.Extremo2 = fichas[fichas.size() - 2].second;
    if (Opciones(pos, 1) >= 2) return pos;
  }
}

void Coloca(Juego& juego, const Posicion& pos) {
  auto& c = juego.cfg;
  auto& p = juego.partida;
  c.ModoJuego = pos.Modo;
  c.NumJugadores = 0;
  for (int16_t s = 1; s <= 4; ++s) {
    c.EstadoJugador[s] = pos.Activo[s] ? 1 : 2;
    if (pos.Activo[s]) ++c.NumJugadores;
    int16_t h = 0;
    for (const auto& [a, b] : pos.Manos[s]) p.FichasJugador[s][++h] = {0, a, b, EnMano};
    p.HuecosMano[s] = p.FichasEnMano[s] = h;
  }
  p.Extremos = {0, pos.Extremo1, pos.Extremo2};
  p.JugadorTurno = pos.Turno;
  p.JugadorSalida = pos.Turno;
  p.FichasMonton = 0;
}

// Time as the player waits for it: a large search runs on several threads.
double Milisegundos() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Mide(Juego& juego, const Posicion& pos) {
  Coloca(juego, pos);
  const double inicio = Milisegundos();
  AnalizaFinalMano(juego);
  return Milisegundos() - inicio;
}

// A memory figure of the process as the kernel counts it, in MB.
double MegasDeEstado(const char* campo) {
  std::ifstream estado("/proc/self/status");
  std::string linea;
  double kb = 0;
  while (std::getline(estado, linea))
    if (linea.rfind(campo, 0) == 0) kb = std::atof(linea.c_str() + std::strlen(campo));
  return kb / 1024;
}

// The peak resident memory since the last call; the peak then starts again
// from what is resident now.
double MemoriaMaxima() {
  const double mb = MegasDeEstado("VmHWM:");
  std::ofstream("/proc/self/clear_refs") << "5";
  return mb;
}

struct Tiempos {
  std::vector<double> ms;
  int64_t finales = 0;
  double memoria = 0;
  void Informa(const char* nombre) {
    std::sort(ms.begin(), ms.end());
    memoria = MemoriaMaxima();
    std::printf("%-34s %6zu posiciones  mediana %9.4f ms  peor %9.3f ms  memoria maxima %4.0f MB  "
                "finales del peor caso %lld\n",
                nombre, ms.size(), ms[ms.size() / 2], ms.back(), memoria, static_cast<long long>(finales));
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int porTipo = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  SinVentana ui;
  RelojQuieto reloj;
  Juego juego(ui, reloj);
  juego.tablas.SignoSentido = 1;
  juego.cfg.GanadorEmpate = 1;
  juego.cfg.SistemaAnotacion = 1;
  juego.cfg.PuntosQueSeAnotan = 1;
  juego.cfg.RemanentesMonton = 0;
  std::mt19937 azar(2026);

  struct Tipo {
    const char* nombre;
    int16_t modo;
    int jugadores;
  };
  const Tipo tipos[] = {{"Parejas", 1, 4},
                        {"Individual, 4 jugadores", 2, 4},
                        {"Individual, 3 jugadores", 2, 3},
                        {"Individual, 2 jugadores", 2, 2}};
  Tiempos todas;
  MemoriaMaxima();
  for (const auto& tipo : tipos) {
    Tiempos t;
    Posicion pos;
    for (int n = 0; n < porTipo;) {
      if (!PosicionJugada(azar, tipo.modo, tipo.jugadores, pos)) continue;
      const double ms = Mide(juego, pos);
      t.ms.push_back(ms);
      todas.ms.push_back(ms);
      if (ms >= t.ms.front() && ms == *std::max_element(t.ms.begin(), t.ms.end()))
        t.finales = juego.con.NumSimulaciones;
      ++n;
    }
    t.Informa(tipo.nombre);
    todas.memoria = std::max(todas.memoria, t.memoria);
  }
  Tiempos peor;
  const int peores = std::max(1, porTipo / 20);
  for (int n = 0; n < peores; ++n) {
    const double ms = Mide(juego, PosicionPeor(azar));
    peor.ms.push_back(ms);
    todas.ms.push_back(ms);
    if (ms == *std::max_element(peor.ms.begin(), peor.ms.end())) peor.finales = juego.con.NumSimulaciones;
  }
  peor.Informa("2 jugadores, uno con el monton");
  std::printf("memoria residente al terminar %.0f MB\n", MegasDeEstado("VmRSS:"));
  std::sort(todas.ms.begin(), todas.ms.end());
  std::printf("hilos: hasta %d\n", HilosDeBusqueda());
  std::printf("busqueda final: mediana %.4f ms, peor %.3f ms en %zu posiciones, memoria maxima %.0f MB\n",
              todas.ms[todas.ms.size() / 2], todas.ms.back(), todas.ms.size(), std::max(todas.memoria, peor.memoria));
  return 0;
}
