// Times a program's first windows from outside, on the X server it runs on.
// It starts the program itself (so the launch instant is exact), then
// listens to the root window's structure events and samples two screen rows:
//
//   splash mapped   the first window of 404x188 pixels is mapped;
//   splash painted  the row across the middle of the centred 404x188 area
//                   first differs from what it was before the launch;
//   table mapped    the first window of 802x602 pixels is mapped;
//   table painted   the screen's last row first differs from before.
//
// Without a window manager or compositor the root window's image is what
// the screen shows, and the game's windows are created without a background
// of their own, so a sampled row only changes when the program draws into
// it. Sampling is every millisecond; events are read between samples.
//
//   bench_ventanas [-v runs] [-s] program [args...]
//     -v  runs to time (5 by default); one extra run first warms the caches
//         and is shown but not counted
//     -s  the program shows only the splash-sized window: stop at its paint
//
// Prints one line per run and the medians, in milliseconds from the launch;
// for the table also the time after the splash's 1.5 s pause ends.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int AnchoCareta = 404, AltoCareta = 188;
constexpr int AnchoMesa = 802, AltoMesa = 602;
constexpr double PausaCareta = 1500;
constexpr double LimiteMs = 20000;

using Reloj = std::chrono::steady_clock;

double MsDesde(Reloj::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
}

// One row of the screen as it stands, as raw pixels.
std::vector<unsigned long> Fila(Display* d, Window raiz, int x, int y, int ancho) {
  std::vector<unsigned long> fila;
  XImage* imagen = XGetImage(d, raiz, x, y, ancho, 1, AllPlanes, ZPixmap);
  if (imagen == nullptr) return fila;
  fila.reserve(ancho);
  for (int i = 0; i < ancho; ++i) fila.push_back(XGetPixel(imagen, i, 0));
  XDestroyImage(imagen);
  return fila;
}

struct Vuelta {
  std::optional<double> caretaMapeada, caretaPintada, mesaMapeada, mesaPintada;
};

struct Muestra {
  int x, y, ancho;
  std::vector<unsigned long> antes;
};

pid_t Lanza(char** argumentos) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int nulo = open("/dev/null", O_WRONLY);
    dup2(nulo, STDOUT_FILENO);
    dup2(nulo, STDERR_FILENO);
    execv(argumentos[0], argumentos);
    _exit(127);
  }
  return pid;
}

std::optional<Vuelta> Mide(Display* d, char** argumentos, bool soloCareta) {
  const Window raiz = DefaultRootWindow(d);
  const int anchoPantalla = DisplayWidth(d, DefaultScreen(d));
  const int altoPantalla = DisplayHeight(d, DefaultScreen(d));
  Muestra careta{(anchoPantalla - AnchoCareta) / 2, (altoPantalla - AltoCareta) / 2 + AltoCareta / 2,
                 AnchoCareta, {}};
  Muestra mesa{0, altoPantalla - 1, anchoPantalla, {}};
  careta.antes = Fila(d, raiz, careta.x, careta.y, careta.ancho);
  mesa.antes = Fila(d, raiz, mesa.x, mesa.y, mesa.ancho);

  std::map<Window, std::pair<int, int>> tamanos;
  std::map<Window, bool> mapeadas;
  Vuelta v;
  const Reloj::time_point inicio = Reloj::now();
  const pid_t pid = Lanza(argumentos);
  if (pid < 0) return std::nullopt;

  auto anota = [&](Window w, double t) {
    const auto [ancho, alto] = tamanos[w];
    if (!mapeadas[w]) return;
    if (ancho == AnchoCareta && alto == AltoCareta && !v.caretaMapeada) v.caretaMapeada = t;
    if (ancho == AnchoMesa && alto == AltoMesa && !v.mesaMapeada) v.mesaMapeada = t;
  };
  auto terminado = [&] { return soloCareta ? v.caretaPintada.has_value() : v.mesaPintada.has_value(); };

  bool vivo = true;
  while (!terminado()) {
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      const double t = MsDesde(inicio);
      if (e.type == CreateNotify) {
        tamanos[e.xcreatewindow.window] = {e.xcreatewindow.width, e.xcreatewindow.height};
      } else if (e.type == ConfigureNotify) {
        tamanos[e.xconfigure.window] = {e.xconfigure.width, e.xconfigure.height};
        anota(e.xconfigure.window, t);
      } else if (e.type == MapNotify) {
        mapeadas[e.xmap.window] = true;
        anota(e.xmap.window, t);
      } else if (e.type == UnmapNotify) {
        mapeadas[e.xunmap.window] = false;
      }
    }
    const double t = MsDesde(inicio);
    if (!v.caretaPintada && Fila(d, raiz, careta.x, careta.y, careta.ancho) != careta.antes)
      v.caretaPintada = t;
    if (!soloCareta && !v.mesaPintada && Fila(d, raiz, mesa.x, mesa.y, mesa.ancho) != mesa.antes)
      v.mesaPintada = t;
    int estado = 0;
    if (waitpid(pid, &estado, WNOHANG) == pid) {
      vivo = false;
      break;
    }
    if (t > LimiteMs) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (vivo) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  // Let the server settle back to the bare screen before the next run.
  XSync(d, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  while (XPending(d) > 0) {
    XEvent e;
    XNextEvent(d, &e);
  }
  if (!terminado()) {
    std::fprintf(stderr, vivo ? "Las ventanas no aparecieron en %.0f s\n" : "El programa terminó antes de tiempo\n",
                 LimiteMs / 1000);
    return std::nullopt;
  }
  return v;
}

std::string Cifra(const std::optional<double>& ms) {
  if (!ms) return "   -  ";
  char texto[32];
  std::snprintf(texto, sizeof texto, "%6.1f", *ms);
  return texto;
}

std::optional<double> Mediana(std::vector<double> valores) {
  if (valores.empty()) return std::nullopt;
  std::sort(valores.begin(), valores.end());
  return valores[valores.size() / 2];
}

void Imprime(const char* nombre, const Vuelta& v, bool soloCareta) {
  std::printf("%s careta mapeada %s pintada %s", nombre, Cifra(v.caretaMapeada).c_str(),
              Cifra(v.caretaPintada).c_str());
  if (!soloCareta) {
    std::optional<double> tras;
    if (v.mesaPintada && v.caretaPintada) tras = *v.mesaPintada - *v.caretaPintada - PausaCareta;
    std::printf(" | mesa mapeada %s pintada %s, %s tras la pausa", Cifra(v.mesaMapeada).c_str(),
                Cifra(v.mesaPintada).c_str(), Cifra(tras).c_str());
  }
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  int vueltas = 5;
  bool soloCareta = false;
  int opcion;
  while ((opcion = getopt(argc, argv, "+v:s")) != -1) {
    if (opcion == 'v') vueltas = std::max(1, std::atoi(optarg));
    else if (opcion == 's') soloCareta = true;
    else return 2;
  }
  if (optind >= argc) {
    std::fprintf(stderr, "Uso: %s [-v vueltas] [-s] programa [argumentos...]\n", argv[0]);
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) {
    std::fprintf(stderr, "No hay pantalla X\n");
    return 1;
  }
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);

  std::vector<Vuelta> medidas;
  for (int i = 0; i <= vueltas; ++i) {
    const std::optional<Vuelta> v = Mide(d, argv + optind, soloCareta);
    if (!v) return 1;
    if (i == 0) {
      Imprime("previa  ", *v, soloCareta);
      continue;
    }
    char nombre[24];
    std::snprintf(nombre, sizeof nombre, "vuelta %d", i);
    Imprime(nombre, *v, soloCareta);
    medidas.push_back(*v);
  }
  auto mediana = [&](std::optional<double> Vuelta::*campo) {
    std::vector<double> valores;
    for (const Vuelta& v : medidas)
      if (v.*campo) valores.push_back(*(v.*campo));
    return Mediana(valores);
  };
  Vuelta m{mediana(&Vuelta::caretaMapeada), mediana(&Vuelta::caretaPintada),
           mediana(&Vuelta::mesaMapeada), mediana(&Vuelta::mesaPintada)};
  // The time after the pause is the median of each run's own figure.
  Imprime("mediana ", m, true);
  if (!soloCareta) {
    std::vector<double> tras;
    for (const Vuelta& v : medidas)
      if (v.mesaPintada && v.caretaPintada) tras.push_back(*v.mesaPintada - *v.caretaPintada - PausaCareta);
    std::printf("mediana  mesa mapeada %s pintada %s, %s tras la pausa\n", Cifra(m.mesaMapeada).c_str(),
                Cifra(m.mesaPintada).c_str(), Cifra(Mediana(tras)).c_str());
  }
  XCloseDisplay(d);
  return 0;
}
