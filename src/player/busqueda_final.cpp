#include "player/busqueda_final.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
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
      datos_ = Mapea(bytes_, 0);
      if (datos_ == nullptr) throw std::bad_alloc();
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

  // Address space only: pages are taken as they are first touched. Empty
  // when the system will not lend that much.
  static Zona Reserva(size_t bytes) {
    Zona zona;
    zona.datos_ = Mapea(bytes, MAP_NORESERVE);
    if (zona.datos_ != nullptr) zona.bytes_ = bytes;
    return zona;
  }

  template <typename T>
  T* Como() const {
    return static_cast<T*>(datos_);
  }
  size_t Bytes() const { return bytes_; }

 private:
  static constexpr size_t Grande = size_t{1} << 21;

  static void* Mapea(size_t bytes, int opciones) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | opciones, -1, 0);
    if (p == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
    madvise(p, bytes, MADV_HUGEPAGE);
#endif
    return p;
  }

  void* datos_ = nullptr;
  size_t bytes_ = 0;
};

// Remembered sums by position, shared by the threads of a large search. A
// slot of the table holds the position's key in its low 37 bits and, above
// them, where its sums lie: in blocks each thread fills on its own, keeping
// only the sums this kind of hand can use (two players need six, not
// sixteen), in 32 bits each unless one of them outgrows that (only near the
// top of a large search), so that millions of positions stay within memory.
// A slot is filled once, after its sums are written, so whoever finds the
// key finds them complete; another thread may store the same key meanwhile,
// with the same sums. Searched by one thread, the table grows as it fills;
// shared, it cannot, and when half full Guarda refuses: the search stops,
// grows it and goes on from what is stored.
class Memoria {
 public:
  // What one thread keeps to itself: the blocks it is filling with narrow
  // and wide sums, and the stores it has not yet added to the shared count.
  struct Escritura {
    struct Bloque {
      unsigned char* Datos = nullptr;
      uint32_t Numero = 0, Usadas = 0, Capacidad = 0;
      int BitsSiguiente = 8;
    };
    std::array<Bloque, 2> PorAncho;  // narrow, wide
    uint32_t SinContar = 0;
  };

  // Sums found, narrow or wide; null when the key is not stored.
  struct Sabida {
    const void* Datos = nullptr;
    bool EsAncha = false;
    explicit operator bool() const { return Datos != nullptr; }
  };

  explicit Memoria(std::vector<int> usadas)
      : usadas_(std::move(usadas)), bloques_(std::make_unique<Zona[]>(MaxBloques)),
        datosBloque_(std::make_unique<unsigned char*[]>(MaxBloques)) {
    tabla_ = Tabla(size_t{1} << 12);
  }

  Sabida Localiza(uint64_t clave) const {
    for (size_t i = Hueco(clave);; i = (i + 1) & (huecos_ - 1)) {
      const uint64_t celda = __atomic_load_n(&celdas_[i], __ATOMIC_ACQUIRE);
      if (celda == 0) return {};
      if ((celda & MascaraClave) == clave) {
        const bool ancha = (celda & BitAncha) != 0;
        const uint64_t indice = celda >> BitsIndice;
        return {datosBloque_[indice >> BitsPosicion] + (indice & MascaraPosicion) * Paso(ancha), ancha};
      }
    }
  }

  void Suma(const Sabida& sabida, Sumas& suma) const {
    if (sabida.EsAncha) {
      const auto* v = static_cast<const int64_t*>(sabida.Datos);
      for (size_t k = 0; k < usadas_.size(); ++k) suma[usadas_[k]] += v[k];
    } else {
      const auto* v = static_cast<const uint32_t*>(sabida.Datos);
      for (size_t k = 0; k < usadas_.size(); ++k) suma[usadas_[k]] += v[k];
    }
  }

  bool Busca(uint64_t clave, Sumas& suma) const {
    const Sabida sabida = Localiza(clave);
    if (sabida) Suma(sabida, suma);
    return static_cast<bool>(sabida);
  }

  // Starts fetching the key's slot, so that a later look-up finds it at hand.
  void Anticipa(uint64_t clave) const { __builtin_prefetch(&celdas_[Hueco(clave)]); }

  // Shared among threads from now on. Their blocks are cut from one
  // reservation: mapping memory while other threads fault pages in makes
  // them all wait.
  void Comparte() {
    compartida_ = true;
    arena_ = Zona::Reserva(BytesArena);
  }

  // Searched alone, Guarda refuses from this many stores on, so that the
  // search can be shared.
  void Limita(size_t limite) { limite_ = limite; }

  // Stores the sums; false when the table cannot take them now.
  bool Guarda(uint64_t clave, const Sumas& suma, Escritura& escritura) {
    // Threads tell the shared count in batches: one counter bumped by every
    // store would bounce between processors.
    if (++escritura.SinContar == LoteCuenta) {
      escritura.SinContar = 0;
      const size_t usados = usados_.fetch_add(LoteCuenta, std::memory_order_relaxed) + LoteCuenta;
      if (compartida_) {
        if (usados > huecos_ / 2) return false;
      } else {
        if (usados >= limite_) return false;
        if (usados > huecos_ / 2) Crece();
      }
    }
    bool ancha = false;
    for (int i : usadas_) ancha = ancha || suma[i] < 0 || suma[i] > int64_t{UINT32_MAX};
    auto& bloque = escritura.PorAncho[ancha ? 1 : 0];
    if (bloque.Usadas == bloque.Capacidad) NuevoBloque(bloque, ancha);
    unsigned char* destino = bloque.Datos + size_t{bloque.Usadas} * Paso(ancha);
    if (ancha) {
      auto* v = reinterpret_cast<int64_t*>(destino);
      for (size_t k = 0; k < usadas_.size(); ++k) v[k] = suma[usadas_[k]];
    } else {
      auto* v = reinterpret_cast<uint32_t*>(destino);
      for (size_t k = 0; k < usadas_.size(); ++k) v[k] = static_cast<uint32_t>(suma[usadas_[k]]);
    }
    const uint64_t indice = (uint64_t{bloque.Numero} << BitsPosicion) | bloque.Usadas++;
    const uint64_t nueva = clave | (ancha ? BitAncha : 0) | (indice << BitsIndice);
    for (size_t i = Hueco(clave);; i = (i + 1) & (huecos_ - 1)) {
      uint64_t celda = 0;
      if (__atomic_compare_exchange_n(&celdas_[i], &celda, nueva, false, __ATOMIC_RELEASE, __ATOMIC_RELAXED))
        return true;
      if ((celda & MascaraClave) == clave) return true;
    }
  }

  size_t Guardadas() const { return usados_.load(std::memory_order_relaxed); }

  // Only while no other thread searches: doubles the table, or makes it as
  // large as asked.
  void Crece(size_t minimo = 0) {
    const size_t antes = huecos_;
    const Zona vieja = std::move(tabla_);
    tabla_ = Tabla(std::max(antes * 2, std::bit_ceil(minimo)));
    const uint64_t* celdas = vieja.Como<uint64_t>();
    for (size_t i = 0; i < antes; ++i) {
      if (celdas[i] == 0) continue;
      size_t j = Hueco(celdas[i] & MascaraClave);
      while (celdas_[j] != 0) j = (j + 1) & (huecos_ - 1);
      celdas_[j] = celdas[i];
    }
  }

 private:
  static constexpr int BitsClave = 37;
  static constexpr uint64_t MascaraClave = (uint64_t{1} << BitsClave) - 1;
  static constexpr uint64_t BitAncha = uint64_t{1} << BitsClave;
  static constexpr int BitsIndice = BitsClave + 1;
  // Blocks grow from 256 sums to 131,072 as a thread fills them; a large
  // block takes huge pages.
  static constexpr int BitsPosicion = 17;
  static constexpr uint64_t MascaraPosicion = (uint64_t{1} << BitsPosicion) - 1;
  static constexpr uint32_t MaxBloques = uint32_t{1} << (64 - BitsIndice - BitsPosicion);
  static constexpr uint32_t LoteCuenta = 64;
  static constexpr size_t BytesArena = size_t{1} << 29;

  size_t Paso(bool ancha) const { return usadas_.size() * (ancha ? sizeof(int64_t) : sizeof(uint32_t)); }

  void NuevoBloque(Escritura::Bloque& bloque, bool ancha) {
    const uint32_t numero = siguienteBloque_.fetch_add(1, std::memory_order_relaxed);
    if (numero >= MaxBloques) throw std::bad_alloc();
    const uint32_t capacidad = uint32_t{1} << bloque.BitsSiguiente;
    const size_t bytes = size_t{capacidad} * Paso(ancha);
    const size_t inicio = arena_.Bytes() == 0 ? 0 : usadoArena_.fetch_add(bytes, std::memory_order_relaxed);
    if (arena_.Bytes() != 0 && inicio + bytes <= arena_.Bytes()) {
      datosBloque_[numero] = arena_.Como<unsigned char>() + inicio;
    } else {
      bloques_[numero] = Zona(bytes);
      datosBloque_[numero] = bloques_[numero].Como<unsigned char>();
    }
    bloque = {datosBloque_[numero], numero, 0, capacidad, std::min(bloque.BitsSiguiente + 1, BitsPosicion)};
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

  std::vector<int> usadas_;
  size_t huecos_ = 0;
  uint64_t* celdas_ = nullptr;
  Zona tabla_;
  bool compartida_ = false;
  size_t limite_ = SIZE_MAX;
  std::atomic<size_t> usados_{0};
  std::unique_ptr<Zona[]> bloques_;
  std::unique_ptr<unsigned char*[]> datosBloque_;
  std::atomic<uint32_t> siguienteBloque_{0};
  Zona arena_;
  std::atomic<size_t> usadoArena_{0};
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

// Stored positions past which a search is shared out among threads: below
// it, starting threads would cost more than they save.
constexpr size_t UmbralParalelo = size_t{1} << 14;
// The slots a shared table starts with, room for two million positions
// (32 MB, touched only where used); and how many more it takes, for each
// position stored, when it fills up: regrowing it stops every thread.
constexpr size_t HuecosAlCompartir = size_t{1} << 22, HuecosAlCrecer = 8;
// Positions handed out per thread, the largest first: enough that none
// waits long for the last ones.
constexpr size_t TareasPorHilo = 128;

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

// An option of the seat on turn: the tile and the ends it leaves.
struct Opcion {
  int Ficha, Extremo1, Extremo2;
};

// The positions one play away, and the endings reached on the way there.
struct Hijos {
  static constexpr int Max = 2 * 21;
  std::array<Posicion, Max> Pos;
  std::array<uint64_t, Max> Claves;
  int Num = 0;
};

class Busqueda {
 public:
  Busqueda(const Reglas& reglas, Fichas quedan, const PipsMano& pips, int jugador)
      : r_(reglas), quedan_(quedan), pips_(pips), jugador_(jugador), memoria_(SumasUsadas(reglas)) {
    for (int f = 1; f <= 28; ++f) {
      mayor_[f] = HallaPaloMayor(static_cast<int16_t>(f));
      menor_[f] = HallaPaloMenor(static_cast<int16_t>(f));
    }
  }

  // The endings after each option, in the order given. A search that
  // grows large goes on with up to `hilos` threads: the positions a few
  // plays down are shared out, and what they store leaves the last pass
  // from the options little more than look-ups.
  RecuentoFinales Cuenta(const std::vector<Opcion>& opciones, int hilos) {
    Memoria::Escritura escritura;
    if (hilos > 1) memoria_.Limita(UmbralParalelo);
    bool compartida = false;
    for (;;) {
      RecuentoFinales recuento;
      if (CuentaOpciones(opciones, escritura, recuento)) {
        recuento.Hilos = compartida ? hilos : 1;
        return recuento;
      }
      if (compartida) {
        memoria_.Crece(HuecosAlCrecer * memoria_.Guardadas());
        continue;
      }
      compartida = true;
      memoria_.Comparte();
      memoria_.Crece(HuecosAlCompartir);
      std::vector<Posicion> primeras;
      for (const auto& opcion : opciones) {
        Sumas descarte{};
        Posicion pos;
        if (Avanza(quedan_, pips_, opcion.Ficha, opcion.Extremo1, opcion.Extremo2, jugador_, descarte, pos))
          primeras.push_back(pos);
      }
      const auto tareas = Frontera(std::move(primeras), TareasPorHilo * static_cast<size_t>(hilos));
      while (!ExploraEnParalelo(tareas, hilos)) memoria_.Crece(HuecosAlCrecer * memoria_.Guardadas());
    }
  }

 private:
  // Adds up each option's endings; false when the table cannot take more
  // positions now.
  bool CuentaOpciones(const std::vector<Opcion>& opciones, Memoria::Escritura& escritura,
                      RecuentoFinales& recuento) {
    for (const auto& opcion : opciones) {
      Sumas suma{};
      Posicion siguiente;
      if (Avanza(quedan_, pips_, opcion.Ficha, opcion.Extremo1, opcion.Extremo2, jugador_, suma, siguiente) &&
          !Explora(siguiente, suma, escritura))
        return false;
      recuento.PorOpcion[++recuento.NumRaices] = ComoCuenta(suma);
    }
    return true;
  }

  // The positions a few plays below the given ones, each once.
  std::vector<Posicion> Frontera(std::vector<Posicion> nivel, size_t minimo) const {
    for (int profundidad = 0; profundidad < 6 && !nivel.empty() && nivel.size() < minimo; ++profundidad) {
      std::vector<Posicion> abajo;
      std::vector<uint64_t> vistas;
      for (const auto& pos : nivel) {
        Hijos hijos;
        Sumas descarte{};
        Desarrolla(pos, descarte, hijos);
        for (int k = 0; k < hijos.Num; ++k) {
          vistas.push_back(hijos.Claves[k]);
          abajo.push_back(hijos.Pos[k]);
        }
      }
      std::vector<size_t> orden(abajo.size());
      for (size_t i = 0; i < orden.size(); ++i) orden[i] = i;
      std::sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return vistas[a] < vistas[b]; });
      nivel.clear();
      for (size_t i = 0; i < orden.size(); ++i)
        if (i == 0 || vistas[orden[i]] != vistas[orden[i - 1]]) nivel.push_back(abajo[orden[i]]);
    }
    // The more tiles still held, the more work below.
    std::stable_sort(nivel.begin(), nivel.end(), [](const Posicion& a, const Posicion& b) {
      return std::popcount(a.Quedan) > std::popcount(b.Quedan);
    });
    return nivel;
  }

  // Works out and stores every position of the list, on `hilos` threads
  // that share the table. False when it filled up first.
  bool ExploraEnParalelo(const std::vector<Posicion>& tareas, int hilos) {
    std::atomic<size_t> siguiente{0};
    parar_.store(false, std::memory_order_relaxed);
    std::vector<std::exception_ptr> fallos(static_cast<size_t>(hilos));
    const auto trabaja = [&](size_t hilo) {
      Memoria::Escritura escritura;
      try {
        for (;;) {
          const size_t i = siguiente.fetch_add(1, std::memory_order_relaxed);
          if (i >= tareas.size()) return;
          Sumas descarte{};
          if (!Explora(tareas[i], descarte, escritura)) {
            parar_.store(true, std::memory_order_relaxed);
            return;
          }
        }
      } catch (...) {
        fallos[hilo] = std::current_exception();
        parar_.store(true, std::memory_order_relaxed);
      }
    };
    std::vector<std::thread> otros;
    for (int h = 1; h < hilos; ++h) {
      try {
        otros.emplace_back(trabaja, static_cast<size_t>(h));
      } catch (const std::system_error&) {
        break;  // the system gives no more threads: those running share the work
      }
    }
    trabaja(0);
    for (auto& hilo : otros) hilo.join();
    for (const auto& fallo : fallos)
      if (fallo) std::rethrow_exception(fallo);
    const bool completo = !parar_.load(std::memory_order_relaxed);
    parar_.store(false, std::memory_order_relaxed);
    return completo;
  }

  bool Avanza(Fichas quedan, PipsMano pips, int ficha, int e1, int e2, int jugador, Sumas& suma,
              Posicion& siguiente) const;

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

  // Every play of the seat on turn: the endings it reaches go to `suma`,
  // the positions with a choice to `hijos`, their slots already on the way.
  void Desarrolla(const Posicion& pos, Sumas& suma, Hijos& hijos) const {
    Fichas jugables = pos.Quedan & r_.Mano[pos.Mueve] & (r_.ConPalo[pos.Extremo1] | r_.ConPalo[pos.Extremo2]);
    for (; jugables != 0; jugables &= jugables - 1) {
      const int ficha = std::countr_zero(jugables) + 1;
      std::array<std::array<int, 2>, 2> extremos{};
      const int formas = Colocaciones(ficha, pos.Extremo1, pos.Extremo2, extremos);
      for (int k = 0; k < formas; ++k)
        if (Avanza(pos.Quedan, pos.Pips, ficha, extremos[k][0], extremos[k][1], pos.Mueve, suma,
                   hijos.Pos[hijos.Num])) {
          hijos.Claves[hijos.Num] = hijos.Pos[hijos.Num].Clave();
          memoria_.Anticipa(hijos.Claves[hijos.Num]);
          ++hijos.Num;
        }
    }
  }

  bool Explora(const Posicion& pos, Sumas& total, Memoria::Escritura& escritura) {
    const uint64_t clave = pos.Clave();
    if (memoria_.Busca(clave, total)) return true;
    if (parar_.load(std::memory_order_relaxed)) return false;

    // Every play first, so the positions they lead to are fetched from
    // memory together rather than one after another: their slots, then the
    // sums of those already known, then the work.
    Hijos hijos;
    Sumas suma{};
    Desarrolla(pos, suma, hijos);
    std::array<Memoria::Sabida, Hijos::Max> sabidas;
    for (int k = 0; k < hijos.Num; ++k) {
      sabidas[k] = memoria_.Localiza(hijos.Claves[k]);
      if (sabidas[k]) __builtin_prefetch(sabidas[k].Datos);
    }
    // A child found missing may be stored meanwhile by a sibling's line;
    // Explora looks again before working it out.
    for (int k = 0; k < hijos.Num; ++k)
      if (sabidas[k])
        memoria_.Suma(sabidas[k], suma);
      else if (!Explora(hijos.Pos[k], suma, escritura))
        return false;
    if (!memoria_.Guarda(clave, suma, escritura)) return false;
    Acumula(total, suma);
    return true;
  }

  const Reglas& r_;
  const Fichas quedan_;
  const PipsMano pips_;
  const int jugador_;
  std::array<int, 29> mayor_{}, menor_{};
  Memoria memoria_;
  std::atomic<bool> parar_{false};
};

// Lays the tile and then every play that leaves no choice: a pass, a
// seat's last tile (the same ending on either end), a single way to play.
// Scores the ending when the line ends there; otherwise leaves the next
// position with a choice in `siguiente` and returns true. Such forced
// positions are cheaper to play through than to remember.
bool Busqueda::Avanza(Fichas quedan, PipsMano pips, int ficha, int e1, int e2, int jugador, Sumas& suma,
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

int HilosDeBusqueda() {
  static const int hilos = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  return hilos;
}

RecuentoFinales CuentaFinalesMano(const Juego& juego, int hilos) {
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
  std::vector<Opcion> opciones;
  const int huecos = std::clamp<int>(p.HuecosMano[j], 0, 21);
  for (int h = 1; h <= huecos && opciones.size() < static_cast<size_t>(MaxOpciones); ++h) {
    const auto& f = p.FichasJugador[j][h];
    if (f[CampoEstado] != EnMano) continue;
    const int lados = f[CampoPalo1] == f[CampoPalo2] ? 1 : 2;
    for (int k = 0; k < lados && opciones.size() < static_cast<size_t>(MaxOpciones); ++k) {
      const int une = f[CampoPalo1 + k], libre = f[CampoPalo2 - k];
      if (une != e1 && une != e2) continue;
      opciones.push_back(
          {HallaNumeroFicha(f[CampoPalo1], f[CampoPalo2]), une == e1 ? libre : e1, une == e1 ? e2 : libre});
    }
  }
  return Busqueda(reglas, quedan, pips, j).Cuenta(opciones, std::max(1, hilos));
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
