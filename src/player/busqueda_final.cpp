#include "player/busqueda_final.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include <sys/mman.h>

#include "engine/fichas.h"
#include "engine/final_mano.h"
#include "player/lecturas.h"

namespace quirvano {

namespace {

// A set of tiles: bit t − 1 stands for tile number t.
using Fichas = uint32_t;

constexpr Fichas Bit(int ficha) { return Fichas{1} << (ficha - 1); }

// What stays fixed during one search: who holds each tile (a tile never
// changes hands once nothing can be drawn), the seats' order and the rules
// that score an ending.
struct Reglas {
  std::array<Fichas, 5> Mano{};      // tiles of each seat at the start
  std::array<Fichas, 7> ConPalo{};   // tiles carrying each pip
  std::array<int, 29> Pips{};        // both pips of each tile
  std::array<int16_t, 5> Siguiente{};
  std::array<bool, 5> Activo{};
  bool Parejas = true;
  int Empate = 1;
  int Salida = 0;
  bool AnotaPerdedora = false;
  bool PorDecenas = true;
};

Reglas LeeReglas(const Juego& juego) {
  Reglas r;
  const auto& c = juego.cfg;
  const auto& p = juego.partida;
  for (int f = 1; f <= 28; ++f) {
    const int mayor = HallaPaloMayor(static_cast<int16_t>(f));
    const int menor = HallaPaloMenor(static_cast<int16_t>(f));
    r.Pips[f] = mayor + menor;
    r.ConPalo[mayor] |= Bit(f);
    r.ConPalo[menor] |= Bit(f);
  }
  for (int16_t s = 1; s <= 4; ++s) {
    r.Activo[s] = c.EstadoJugador[s] == 1;
    int16_t siguiente = s;
    HallaJugadorSiguiente(juego, siguiente);
    r.Siguiente[s] = siguiente;
    if (!r.Activo[s]) continue;
    const int huecos = std::clamp<int>(p.HuecosMano[s], 0, 21);
    for (int h = 1; h <= huecos; ++h) {
      const auto& f = p.FichasJugador[s][h];
      if (f[CampoEstado] != EnMano) continue;
      const int ficha = HallaNumeroFicha(f[CampoPalo1], f[CampoPalo2]);
      if (ficha != 0) r.Mano[s] |= Bit(ficha);
    }
  }
  r.Parejas = c.ModoJuego == 1;
  // The third tie rule names a pair; in Individual it repeats the hand, as
  // the real hand end does.
  r.Empate = (!r.Parejas && c.GanadorEmpate == 3) ? 1 : c.GanadorEmpate;
  r.Salida = p.JugadorSalida;
  r.AnotaPerdedora = r.Parejas && c.PuntosQueSeAnotan == 2;
  r.PorDecenas = c.SistemaAnotacion == 1;
  return r;
}

// Each tile in exactly one hand and pips inside 0..6: anything else is a
// stale or broken state the search must not run on.
bool ManosCoherentes(const Juego& juego, const Reglas& r) {
  const auto& p = juego.partida;
  int enMano = 0;
  Fichas todas = 0;
  for (int s = 1; s <= 4; ++s) {
    if (!r.Activo[s]) continue;
    const int huecos = std::clamp<int>(p.HuecosMano[s], 0, 21);
    for (int h = 1; h <= huecos; ++h) {
      const auto& f = p.FichasJugador[s][h];
      if (f[CampoEstado] != EnMano) continue;
      if (!EsPalo(f[CampoPalo1]) || !EsPalo(f[CampoPalo2])) return false;
      ++enMano;
    }
    if ((todas & r.Mano[s]) != 0) return false;
    todas |= r.Mano[s];
  }
  return enMano == std::popcount(todas);
}

int Ganador(bool parejas, int jugador) {
  if (!parejas) return jugador;
  return (jugador == 2 || jugador == 4) ? 1 : 2;
}

// The sums of a position while it is being worked out: Ganados, Tantos and
// Termina of CuentaFinales side by side (indexes 0..4 each), then the flag.
constexpr int IGanados = 0, ITantos = 5, ITermina = 10, ICierre = 15, NumSumas = 16;
using Sumas = std::array<int64_t, NumSumas>;

void Acumula(Sumas& a, const Sumas& b) {
  for (int i = 0; i < NumSumas; ++i) a[i] += b[i];
}

// Pips still held by each seat 1..4, kept up to date along a line of play.
using PipsMano = std::array<int, 5>;

// The score of one ending: the hand-end rules as the search applies them.
void PuntuaFinal(const Reglas& r, const PipsMano& pips, int ultimo, bool cierre, Sumas& suma) {
  const int impares = pips[1] + pips[3], pares = pips[2] + pips[4];
  int ganador = 0;
  bool empate = false;
  if (!cierre) {
    ganador = Ganador(r.Parejas, ultimo);
  } else if (r.Parejas) {
    empate = impares == pares;
    ganador = impares > pares ? 1 : 2;
  } else {
    int minimo = -1, conMinimo = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!r.Activo[s]) continue;
      if (minimo < 0 || pips[s] < minimo) {
        minimo = pips[s];
        ganador = s;
        conMinimo = 1;
      } else if (pips[s] == minimo) {
        ++conMinimo;
      }
    }
    empate = conMinimo > 1;
  }
  if (empate) {
    const bool salenPares = r.Salida == 2 || r.Salida == 4;
    if (r.Empate == 2)
      ganador = r.Parejas ? (salenPares ? 1 : 2) : r.Salida;
    else if (r.Empate == 3)
      ganador = salenPares ? 2 : 1;
    else
      return;  // the hand would be repeated: not an ending
    if (!EsJugador(ganador)) return;
  }
  int puntos = pips[1] + pips[2] + pips[3] + pips[4];
  if (r.AnotaPerdedora) puntos = ganador == 1 ? impares : pares;
  suma[IGanados + ganador] += 1;
  suma[ITantos + ganador] += r.PorDecenas ? HallaDecenas(puntos) : puntos;
  const bool cierrePareja = cierre && r.Parejas;
  suma[ITermina + (cierrePareja ? (ganador == 1 ? 2 : 1) : ultimo)] += 1;
  if (cierrePareja) suma[ICierre] = 1;
}

// Memory for the large tables: mapped from the system already zeroed and,
// from 2 MB on, asked for huge pages. The search reaches into millions of
// positions at random, and with small pages nearly every step would miss
// the processor's address cache and the first touch of each 4 KB would
// fault; the heaviest searches spent most of their time there.
class Zona {
 public:
  Zona() = default;
  explicit Zona(size_t bytes) : bytes_(bytes) {
    if (bytes_ >= Grande) {
      void* p = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
      madvise(p, bytes_, MADV_HUGEPAGE);
#endif
      datos_ = p;
    } else {
      datos_ = std::calloc(1, bytes_);
      if (datos_ == nullptr) throw std::bad_alloc();
    }
  }
  Zona(Zona&& otra) noexcept : datos_(std::exchange(otra.datos_, nullptr)), bytes_(otra.bytes_) {}
  Zona& operator=(Zona&& otra) noexcept {
    std::swap(datos_, otra.datos_);
    std::swap(bytes_, otra.bytes_);
    return *this;
  }
  Zona(const Zona&) = delete;
  Zona& operator=(const Zona&) = delete;
  ~Zona() {
    if (datos_ == nullptr) return;
    if (bytes_ >= Grande)
      munmap(datos_, bytes_);
    else
      std::free(datos_);
  }

  template <typename T>
  T* Como() const {
    return static_cast<T*>(datos_);
  }

 private:
  static constexpr size_t Grande = size_t{1} << 21;
  void* datos_ = nullptr;
  size_t bytes_ = 0;
};

// Remembered sums by position. A slot of the table holds the position's key
// in its low 37 bits and, above them, where its sums start in a dense list
// that keeps only the sums this kind of hand can use (two players need six,
// not sixteen), so that millions of positions stay within memory.
class Memoria {
 public:
  static constexpr int BitsClave = 37;
  static constexpr uint64_t MascaraClave = (uint64_t{1} << BitsClave) - 1;

  explicit Memoria(std::vector<int> usadas) : usadas_(std::move(usadas)), tabla_(Tabla(1 << 12)) {}

  // The sums stored for the key, or null. They never move once stored.
  const int64_t* Localiza(uint64_t clave) const {
    for (size_t i = Hueco(clave);; i = (i + 1) & (huecos_ - 1)) {
      const uint64_t celda = celdas_[i];
      if (celda == 0) return nullptr;
      if ((celda & MascaraClave) == clave) return Valores(celda >> BitsClave);
    }
  }

  void Suma(const int64_t* guardada, Sumas& suma) const {
    for (size_t k = 0; k < usadas_.size(); ++k) suma[usadas_[k]] += guardada[k];
  }

  bool Busca(uint64_t clave, Sumas& suma) const {
    const int64_t* guardada = Localiza(clave);
    if (guardada != nullptr) Suma(guardada, suma);
    return guardada != nullptr;
  }

  // Starts fetching the key's slot, so that a later look-up finds it at hand.
  void Anticipa(uint64_t clave) const { __builtin_prefetch(&celdas_[Hueco(clave)]); }

  // A key is stored once: the search asks for it before working it out.
  void Guarda(uint64_t clave, const Sumas& suma) {
    if ((usados_ + 1) * 2 > huecos_) Crece();
    const uint64_t indice = usados_++;
    if (indice == Inicio(bloques_.size())) bloques_.emplace_back(Capacidad(bloques_.size()) * usadas_.size() * sizeof(int64_t));
    int64_t* destino = Valores(indice);
    for (size_t k = 0; k < usadas_.size(); ++k) destino[k] = suma[usadas_[k]];
    Inserta(clave | (indice << BitsClave));
  }

 private:
  // Sums live in blocks that never move, so growing costs no copying; each
  // block is twice the one before, so that a small search stays small.
  static constexpr int BitsPrimerBloque = 10;
  static size_t Capacidad(size_t bloque) { return size_t{1} << (BitsPrimerBloque + bloque); }
  static uint64_t Inicio(size_t bloque) { return (uint64_t{1} << (BitsPrimerBloque + bloque)) - (uint64_t{1} << BitsPrimerBloque); }
  int64_t* Valores(uint64_t indice) const {
    const size_t bloque = static_cast<size_t>(std::bit_width((indice >> BitsPrimerBloque) + 1)) - 1;
    return bloques_[bloque].Como<int64_t>() + (indice - Inicio(bloque)) * usadas_.size();
  }

  size_t Hueco(uint64_t clave) const {
    return static_cast<size_t>((clave * 0x9E3779B97F4A7C15ull) >> 24) & (huecos_ - 1);
  }

  Zona Tabla(size_t huecos) {
    huecos_ = huecos;
    Zona zona(huecos * sizeof(uint64_t));
    celdas_ = zona.Como<uint64_t>();
    return zona;
  }

  void Inserta(uint64_t celda) {
    size_t i = Hueco(celda & MascaraClave);
    while (celdas_[i] != 0) i = (i + 1) & (huecos_ - 1);
    celdas_[i] = celda;
  }

  void Crece() {
    const size_t antes = huecos_;
    const Zona vieja = std::move(tabla_);
    tabla_ = Tabla(antes * 2);
    const uint64_t* celdas = vieja.Como<uint64_t>();
    for (size_t i = 0; i < antes; ++i)
      if (celdas[i] != 0) Inserta(celdas[i]);
  }

  std::vector<int> usadas_;
  size_t huecos_ = 0;
  uint64_t* celdas_ = nullptr;
  Zona tabla_;
  std::vector<Zona> bloques_;
  size_t usados_ = 0;
};

// The sums a hand of this kind can touch: winners are the two sides or the
// active seats, endings are credited to active seats.
std::vector<int> SumasUsadas(const Reglas& r) {
  std::vector<int> usadas;
  for (int g = 1; g <= 4; ++g)
    if (r.Parejas ? g <= 2 : r.Activo[g]) usadas.push_back(IGanados + g);
  for (int g = 1; g <= 4; ++g)
    if (r.Parejas ? g <= 2 : r.Activo[g]) usadas.push_back(ITantos + g);
  for (int s = 1; s <= 4; ++s)
    if (r.Activo[s]) usadas.push_back(ITermina + s);
  if (r.Parejas) usadas.push_back(ICierre);
  return usadas;
}

// A position with a choice: the tiles still held, each seat's pips, the
// ends and the seat to play (after any passes). Left unset when declared:
// every search step keeps a few dozen of them that Avanza fills.
struct Posicion {
  Fichas Quedan;
  PipsMano Pips;
  int Extremo1, Extremo2;
  int Mueve;

  // The ends' order does not change what can follow, only where tiles go.
  uint64_t Clave() const {
    return Quedan | (static_cast<uint64_t>(std::min(Extremo1, Extremo2)) << 28) |
           (static_cast<uint64_t>(std::max(Extremo1, Extremo2)) << 31) |
           (static_cast<uint64_t>(Mueve) << 34);
  }
};

class Busqueda {
 public:
  explicit Busqueda(const Reglas& reglas) : r_(reglas), memoria_(SumasUsadas(reglas)) {
    for (int f = 1; f <= 28; ++f) {
      mayor_[f] = HallaPaloMayor(static_cast<int16_t>(f));
      menor_[f] = HallaPaloMenor(static_cast<int16_t>(f));
    }
  }

  // Adds the endings after `jugador` lays `ficha` so that the ends show e1, e2.
  void TrasJugada(Fichas quedan, const PipsMano& pips, int ficha, int e1, int e2, int jugador,
                  Sumas& suma) {
    Posicion siguiente;
    if (Avanza(quedan, pips, ficha, e1, e2, jugador, suma, siguiente)) Explora(siguiente, suma);
  }

  // The ways `ficha` can be laid on ends e1, e2: each of its halves that
  // matches an end goes on end 1 when it matches end 1, else on end 2; a
  // double has one way. Returns how many ways, with the new ends.
  int Colocaciones(int ficha, int e1, int e2, std::array<std::array<int, 2>, 2>& extremos) const {
    const int a = mayor_[ficha], b = menor_[ficha];
    int n = 0;
    const auto prueba = [&](int une, int libre) {
      if (une == e1)
        extremos[n++] = {libre, e2};
      else if (une == e2)
        extremos[n++] = {e1, libre};
    };
    prueba(a, b);
    if (a != b) prueba(b, a);
    return n;
  }

 private:
  // Lays the tile and then every play that leaves no choice: a pass, a
  // seat's last tile (the same ending on either end), a single way to play.
  // Scores the ending when the line ends there; otherwise leaves the next
  // position with a choice in `siguiente` and returns true. Such forced
  // positions are cheaper to play through than to remember.
  bool Avanza(Fichas quedan, PipsMano pips, int ficha, int e1, int e2, int jugador, Sumas& suma,
              Posicion& siguiente) const {
    for (;;) {
      quedan &= ~Bit(ficha);
      pips[jugador] -= r_.Pips[ficha];
      if ((quedan & r_.Mano[jugador]) == 0) {
        PuntuaFinal(r_, pips, jugador, false, suma);
        return false;
      }
      const Fichas jugables = quedan & (r_.ConPalo[e1] | r_.ConPalo[e2]);
      if (jugables == 0) {
        PuntuaFinal(r_, pips, jugador, true, suma);
        return false;
      }
      // Whoever cannot play passes; somebody can, or the hand would be blocked.
      int mueve = r_.Siguiente[jugador];
      while ((jugables & r_.Mano[mueve]) == 0) mueve = r_.Siguiente[mueve];
      const Fichas mano = quedan & r_.Mano[mueve];
      if ((mano & (mano - 1)) == 0) {
        pips[mueve] = 0;
        PuntuaFinal(r_, pips, mueve, false, suma);
        return false;
      }
      const Fichas suyas = mano & jugables;
      std::array<std::array<int, 2>, 2> extremos{};
      if ((suyas & (suyas - 1)) == 0) {
        const int unica = std::countr_zero(suyas) + 1;
        if (Colocaciones(unica, e1, e2, extremos) == 1) {
          ficha = unica;
          jugador = mueve;
          e1 = extremos[0][0];
          e2 = extremos[0][1];
          continue;
        }
      }
      siguiente = Posicion{quedan, pips, e1, e2, mueve};
      return true;
    }
  }

  void Explora(const Posicion& pos, Sumas& total) {
    const uint64_t clave = pos.Clave();
    if (memoria_.Busca(clave, total)) return;

    // Every play first, so the positions they lead to are fetched from
    // memory together rather than one after another: their slots, then the
    // sums of those already known, then the work.
    constexpr int MaxHijos = 2 * 21;
    std::array<Posicion, MaxHijos> hijos;
    std::array<uint64_t, MaxHijos> claves;
    int numHijos = 0;
    Sumas suma{};
    Fichas jugables = pos.Quedan & r_.Mano[pos.Mueve] & (r_.ConPalo[pos.Extremo1] | r_.ConPalo[pos.Extremo2]);
    for (; jugables != 0; jugables &= jugables - 1) {
      const int ficha = std::countr_zero(jugables) + 1;
      std::array<std::array<int, 2>, 2> extremos{};
      const int formas = Colocaciones(ficha, pos.Extremo1, pos.Extremo2, extremos);
      for (int k = 0; k < formas; ++k)
        if (Avanza(pos.Quedan, pos.Pips, ficha, extremos[k][0], extremos[k][1], pos.Mueve, suma,
                   hijos[numHijos])) {
          claves[numHijos] = hijos[numHijos].Clave();
          memoria_.Anticipa(claves[numHijos]);
          ++numHijos;
        }
    }
    std::array<const int64_t*, MaxHijos> sabidas;
    for (int k = 0; k < numHijos; ++k) {
      sabidas[k] = memoria_.Localiza(claves[k]);
      if (sabidas[k] != nullptr) __builtin_prefetch(sabidas[k]);
    }
    // A child found missing may be stored meanwhile by a sibling's line;
    // Explora looks again before working it out.
    for (int k = 0; k < numHijos; ++k)
      if (sabidas[k] != nullptr)
        memoria_.Suma(sabidas[k], suma);
      else
        Explora(hijos[k], suma);
    memoria_.Guarda(clave, suma);
    Acumula(total, suma);
  }

  const Reglas& r_;
  std::array<int, 29> mayor_{}, menor_{};
  Memoria memoria_;
};

CuentaFinales ComoCuenta(const Sumas& suma) {
  CuentaFinales cuenta;
  for (int i = 0; i <= 4; ++i) {
    cuenta.Ganados[i] = suma[IGanados + i];
    cuenta.Tantos[i] = suma[ITantos + i];
    cuenta.Termina[i] = suma[ITermina + i];
  }
  cuenta.CierrePareja = suma[ICierre] != 0;
  return cuenta;
}

float Cociente(int64_t a, int64_t b) {
  return static_cast<float>(static_cast<double>(a) / static_cast<double>(b));
}

}  // namespace

CuentaFinales& CuentaFinales::operator+=(const CuentaFinales& otra) {
  for (int i = 0; i <= 4; ++i) {
    Ganados[i] += otra.Ganados[i];
    Tantos[i] += otra.Tantos[i];
    Termina[i] += otra.Termina[i];
  }
  CierrePareja = CierrePareja || otra.CierrePareja;
  return *this;
}

bool FinalCalculable(const Juego& juego) {
  const auto& p = juego.partida;
  const int16_t j = JugadorDelTurno(juego);
  if (j == 0) return false;
  if (juego.cfg.ModoJuego == 2 && p.FichasMonton > juego.cfg.RemanentesMonton) return false;
  return p.FichasEnMano[j] > 1;
}

RecuentoFinales CuentaFinalesMano(const Juego& juego) {
  RecuentoFinales recuento;
  const auto& p = juego.partida;
  const int16_t j = JugadorDelTurno(juego);
  const int e1 = p.Extremos[1], e2 = p.Extremos[2];
  if (j == 0 || !EsPalo(e1) || !EsPalo(e2)) return recuento;
  const Reglas reglas = LeeReglas(juego);
  if (!reglas.Activo[j] || !ManosCoherentes(juego, reglas)) return recuento;
  Fichas quedan = 0;
  PipsMano pips{};
  for (int s = 1; s <= 4; ++s) {
    quedan |= reglas.Mano[s];
    for (Fichas m = reglas.Mano[s]; m != 0; m &= m - 1) pips[s] += reglas.Pips[std::countr_zero(m) + 1];
  }
  if (std::popcount(reglas.Mano[j]) < 2) return recuento;

  // The rows follow the option list: slots in order, the first pip before
  // the second, a double once.
  Busqueda busqueda(reglas);
  const int huecos = std::clamp<int>(p.HuecosMano[j], 0, 21);
  for (int h = 1; h <= huecos; ++h) {
    const auto& f = p.FichasJugador[j][h];
    if (f[CampoEstado] != EnMano) continue;
    const int lados = f[CampoPalo1] == f[CampoPalo2] ? 1 : 2;
    for (int k = 0; k < lados; ++k) {
      const int une = f[CampoPalo1 + k], libre = f[CampoPalo2 - k];
      if (une != e1 && une != e2) continue;
      if (recuento.NumRaices >= MaxOpciones) return recuento;
      const int nuevo1 = une == e1 ? libre : e1;
      const int nuevo2 = une == e1 ? e2 : libre;
      Sumas suma{};
      busqueda.TrasJugada(quedan, pips, HallaNumeroFicha(f[CampoPalo1], f[CampoPalo2]), nuevo1, nuevo2, j, suma);
      recuento.PorOpcion[++recuento.NumRaices] = ComoCuenta(suma);
    }
  }
  return recuento;
}

void FijaResultadosFinal(Juego& juego, const RecuentoFinales& recuento) {
  auto& con = juego.con;
  const int16_t j = JugadorDelTurno(juego);
  const bool parejas = juego.cfg.ModoJuego == 1;
  const int propio = Ganador(parejas, j);
  con.NumSimulaciones = 0;
  con.VecesTermina.fill(0);
  con.CierreSimulado = Falso;
  for (int i = 1; i <= recuento.NumRaices; ++i) {
    const auto& c = recuento.PorOpcion[i];
    int64_t total = 0, tantosTotal = 0;
    for (int g = 0; g <= 4; ++g) {
      total += c.Ganados[g];
      tantosTotal += c.Tantos[g];
      con.VecesTermina[g] += c.Termina[g];
      con.NumSimulaciones += c.Termina[g];
    }
    if (c.CierrePareja) con.CierreSimulado = Cierto;
    const int64_t propios = propio != 0 ? c.Ganados[propio] : 0;
    const int64_t ajenos = total - propios;
    const int64_t tantosPropios = propio != 0 ? c.Tantos[propio] : 0;
    const int64_t tantosAjenos = tantosTotal - tantosPropios;
    con.ProbGanar[i] = total == 0 ? 0.0f : Cociente(propios * 100, total);
    con.ProbPerder[i] = total == 0 ? 0.0f : Cociente(ajenos * 100, total);
    con.MediaTantosGanados[i] = propios == 0 ? 0.0f : Cociente(tantosPropios, propios);
    con.MediaTantosPerdidos[i] = ajenos == 0 ? 0.0f : Cociente(tantosAjenos, ajenos);
    con.TantosEsperados[i] = con.MediaTantosGanados[i] - con.MediaTantosPerdidos[i];
  }
}

void AnalizaFinalMano(Juego& juego) {
  if (!FinalCalculable(juego)) return;
  FijaResultadosFinal(juego, CuentaFinalesMano(juego));
}

}  // namespace quirvano
