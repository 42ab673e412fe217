#include "player/busqueda_final.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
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
  // Where the search keeps each sum of CuentaFinales: only those this kind
  // of hand can touch (winners are the two sides or the active seats,
  // endings are credited to active seats), side by side from 0, so that
  // positions are added up and stored as short runs of numbers.
  std::array<int, 5> LugarGanados{}, LugarTantos{}, LugarTermina{};
  int LugarCierre = 0;
  int NumSumas = 0;
};

// The lane of a sum this kind of hand never touches.
constexpr int SinLugar = 15;

void ReparteLugares(Reglas& r) {
  r.LugarGanados.fill(SinLugar);
  r.LugarTantos.fill(SinLugar);
  r.LugarTermina.fill(SinLugar);
  r.LugarCierre = SinLugar;
  int n = 0;
  for (int g = 1; g <= 4; ++g)
    if (r.Parejas ? g <= 2 : r.Activo[g]) r.LugarGanados[g] = n++;
  for (int g = 1; g <= 4; ++g)
    if (r.Parejas ? g <= 2 : r.Activo[g]) r.LugarTantos[g] = n++;
  for (int s = 1; s <= 4; ++s)
    if (r.Activo[s]) r.LugarTermina[s] = n++;
  if (r.Parejas) r.LugarCierre = n++;
  r.NumSumas = n;
}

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
  ReparteLugares(r);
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

// The sums of a position while it is being worked out, in the lanes the
// rules give them.
using Sumas = std::array<int64_t, SinLugar + 1>;

void Acumula(Sumas& a, const Sumas& b) {
  for (size_t i = 0; i < a.size(); ++i) a[i] += b[i];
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
  suma[r.LugarGanados[ganador]] += 1;
  suma[r.LugarTantos[ganador]] += r.PorDecenas ? HallaDecenas(puntos) : puntos;
  const bool cierrePareja = cierre && r.Parejas;
  suma[r.LugarTermina[cierrePareja ? (ganador == 1 ? 2 : 1) : ultimo]] += 1;
  if (cierrePareja) suma[r.LugarCierre] = 1;
}

// Address space for the large tables, mapped with no memory behind it:
// pages are taken as they are first touched. Where the system will not lend
// that much, half as much, and so on down to 2 MB. Huge pages where the
// system gives them: the search reaches into millions of positions at
// random, and with small pages nearly every step would miss the
// processor's address cache.
class Zona {
 public:
  explicit Zona(size_t bytes) {
    for (bytes_ = bytes; bytes_ >= Minima; bytes_ /= 2) {
      void* p = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      if (p == MAP_FAILED) continue;
#ifdef MADV_HUGEPAGE
      madvise(p, bytes_, MADV_HUGEPAGE);
#endif
      datos_ = static_cast<unsigned char*>(p);
      return;
    }
    throw std::bad_alloc();
  }
  Zona(const Zona&) = delete;
  Zona& operator=(const Zona&) = delete;
  ~Zona() { munmap(datos_, bytes_); }

  unsigned char* Datos() const { return datos_; }
  size_t Bytes() const { return bytes_; }

  // Gives the memory from byte `desde` to byte `hasta` back to the system;
  // it reads as zeros when next touched. The bounds are taken to whole huge
  // pages, so that the pages kept stay huge and those touched last go too.
  void Devuelve(size_t desde, size_t hasta) {
    const auto redondea = [this](size_t byte) {
      const uintptr_t direccion = reinterpret_cast<uintptr_t>(datos_) + std::min(byte, bytes_);
      return std::min((direccion + Minima - 1) / Minima * Minima, reinterpret_cast<uintptr_t>(datos_) + bytes_);
    };
    const uintptr_t inicio = redondea(desde), fin = redondea(hasta);
    if (inicio < fin) madvise(reinterpret_cast<void*>(inicio), fin - inicio, MADV_DONTNEED);
  }

 private:
  static constexpr size_t Minima = size_t{1} << 21;

  unsigned char* datos_ = nullptr;
  size_t bytes_ = 0;
};

// The memory of a search's tables: one for the positions and one for their
// sums, room for tens of millions of positions. It outlives the search: the
// kernel clears each page the first time it is touched, so the first pages
// of each, all that nearly every search uses, stay warm for the searches
// that follow. What a large search touched past them goes back to the
// system when it ends: the heaviest searches reach a hundred MB, which the
// program would otherwise hold until it exits.
struct Almacen {
  // Bytes of each kept: the searches of ordinary hands keep within their
  // first two MB.
  static constexpr size_t Caliente = size_t{4} << 20;

  Zona Tabla{size_t{1} << 29};
  Zona Sumas{size_t{1} << 29};
};

// The searches of the whole process take one Almacen in turn, as they take
// the allocator's heap: the player searches on copies of a game, and
// several games can live in one process, so no game can own it. A search
// that finds it lent (another search running on another thread) maps one
// of its own; only one is kept.
class PrestamoAlmacen {
 public:
  PrestamoAlmacen() {
    {
      std::lock_guard<std::mutex> cerrojo(ElDeposito().Cerrojo);
      almacen_ = std::move(ElDeposito().Libre);
    }
    if (almacen_ == nullptr) almacen_ = std::make_unique<Almacen>();
  }
  PrestamoAlmacen(const PrestamoAlmacen&) = delete;
  PrestamoAlmacen& operator=(const PrestamoAlmacen&) = delete;
  ~PrestamoAlmacen() {
    std::lock_guard<std::mutex> cerrojo(ElDeposito().Cerrojo);
    if (ElDeposito().Libre == nullptr) ElDeposito().Libre = std::move(almacen_);
  }

  Almacen& operator*() const { return *almacen_; }

 private:
  struct Deposito {
    std::mutex Cerrojo;
    std::unique_ptr<Almacen> Libre;
  };
  static Deposito& ElDeposito() {
    static Deposito deposito;
    return deposito;
  }

  std::unique_ptr<Almacen> almacen_;
};

// Remembered sums by position, shared by the threads of a large search. A
// slot of the table holds the position's key in its low 35 bits and, above
// them, where its sums lie: in blocks each thread fills on its own, keeping
// only the sums this kind of hand can use (two players need six, not
// sixteen), each in 16 bits while they all fit (most positions, far down
// the search), else in 32 and, near the top of a large search, in 64, so
// that millions of positions stay within memory. A slot is filled once,
// after its sums are written, so whoever finds the key finds them
// complete; another thread may store the same key meanwhile, with the same
// sums.
//
// The table is sixteen parts, picked by the top bits of a key's hash, each
// starting small and doubling as it fills up. The thread whose store fills
// a part doubles it while the others go on: they still find what the part
// holds, and what they would store in it meanwhile is simply not kept, and
// worked out again if it is looked for. No thread ever waits for another,
// which on a busy computer, where any thread may be left without a
// processor for a while, would stop them all.
class Memoria {
 public:
  static constexpr int BitsPartes = 4, NumPartes = 1 << BitsPartes;

  // The widths sums are kept in: 16, 32 and 64 bits.
  enum Ancho { Corta, Media, Larga, NumAnchos };

  // What one thread keeps to itself: the blocks it is filling with sums of
  // each width, its stores, and those it has not yet added to each part's
  // count.
  struct Escritura {
    struct Bloque {
      unsigned char* Datos = nullptr;
      uint64_t Indice = 0;  // of its first sums, in 4-byte steps
      uint32_t Usadas = 0, Capacidad = 0;
      int BitsSiguiente = 8;
    };
    std::array<Bloque, NumAnchos> PorAncho;
    size_t Guardadas = 0;
    std::array<uint32_t, NumPartes> SinContar{};
  };

  // Sums found and their width; no data when the key is not stored. Left
  // unset when declared: a search step keeps dozens of them.
  struct Sabida {
    const void* Datos;
    Ancho Anchura;
    explicit operator bool() const { return Datos != nullptr; }
  };

  Memoria(Almacen& almacen, int numSumas)
      : almacen_(almacen),
        numSumas_(static_cast<size_t>(numSumas)),
        pasos_{(numSumas_ * sizeof(uint16_t) + 3) / 4 * 4, numSumas_ * sizeof(uint32_t), numSumas_ * sizeof(int64_t)},
        celdas_(reinterpret_cast<uint64_t*>(almacen.Tabla.Datos())),
        maxClase_(MaxClase(almacen.Tabla.Bytes())),
        sumas_(almacen.Sumas.Datos()),
        bytesSumas_(almacen.Sumas.Bytes()) {
    std::memset(celdas_, 0, (size_t{NumPartes} << ClaseInicial) * sizeof(uint64_t));
  }
  // Runs once every thread of the search has stopped.
  ~Memoria() {
    size_t bytesTabla = 0;
    for (size_t parte = 0; parte < NumPartes; ++parte) {
      const int clase = partes_[parte].Clase.load(std::memory_order_relaxed);
      const uint64_t* fin = Celdas(parte, clase) + (size_t{1} << clase);
      bytesTabla = std::max(bytesTabla, static_cast<size_t>(fin - celdas_) * sizeof(uint64_t));
    }
    almacen_.Tabla.Devuelve(Almacen::Caliente, bytesTabla);
    almacen_.Sumas.Devuelve(Almacen::Caliente, usadoSumas_.load(std::memory_order_relaxed));
  }

  Sabida Localiza(uint64_t clave) const {
    const uint64_t mezcla = Mezcla(clave);
    const size_t parte = mezcla >> (64 - BitsPartes);
    const int clase = partes_[parte].Clase.load(std::memory_order_acquire);
    const uint64_t* celdas = Celdas(parte, clase);
    const size_t mascara = (size_t{1} << clase) - 1;
    size_t i = Hueco(mezcla, clase);
    for (size_t vistas = 0; vistas <= mascara; ++vistas, i = (i + 1) & mascara) {
      const uint64_t celda = __atomic_load_n(&celdas[i], __ATOMIC_ACQUIRE);
      if (celda == 0) break;
      if ((celda & MascaraClave) == clave)
        return {sumas_ + (celda >> BitsIndice) * 4, static_cast<Ancho>((celda >> BitsClave) & 3)};
    }
    return {nullptr, Corta};
  }

  void Suma(const Sabida& sabida, Sumas& suma) const {
    switch (sabida.Anchura) {
      case Corta:
        Suma(static_cast<const uint16_t*>(sabida.Datos), suma);
        break;
      case Media:
        Suma(static_cast<const uint32_t*>(sabida.Datos), suma);
        break;
      default:
        Suma(static_cast<const int64_t*>(sabida.Datos), suma);
        break;
    }
  }

  bool Busca(uint64_t clave, Sumas& suma) const {
    const Sabida sabida = Localiza(clave);
    if (sabida) Suma(sabida, suma);
    return static_cast<bool>(sabida);
  }

  // Starts fetching the key's slot, so that a later look-up finds it at hand.
  void Anticipa(uint64_t clave) const {
    const uint64_t mezcla = Mezcla(clave);
    const size_t parte = mezcla >> (64 - BitsPartes);
    const int clase = partes_[parte].Clase.load(std::memory_order_relaxed);
    __builtin_prefetch(&Celdas(parte, clase)[Hueco(mezcla, clase)]);
  }

  // The threads that store from now on.
  void Comparte(int hilos) { margen_ = 2 * static_cast<size_t>(hilos) * LoteCuenta; }

  // Guarda refuses from this many stores of one thread on, so that the
  // search can be shared.
  void Limita(size_t limite) { limite_ = limite; }

  // The parts doubled by the thread that filled them.
  int Duplicaciones() const { return duplicaciones_.load(std::memory_order_relaxed); }

  // Stores the sums; false when this thread has stored as many as it may.
  // The slot is found before the sums are written: a key another thread
  // stored meanwhile costs no memory.
  bool Guarda(uint64_t clave, const Sumas& suma, Escritura& escritura) {
    if (++escritura.Guardadas > limite_) return false;
    const uint64_t mezcla = Mezcla(clave);
    const size_t numParte = mezcla >> (64 - BitsPartes);
    const Parte& parte = partes_[numParte];
    if (parte.Creciendo.load(std::memory_order_acquire)) return true;
    const int clase = parte.Clase.load(std::memory_order_acquire);
    uint64_t* celdas = Celdas(numParte, clase);
    const size_t mascara = (size_t{1} << clase) - 1;
    size_t i = Hueco(mezcla, clase);
    for (size_t vistas = 0;; ++vistas, i = (i + 1) & mascara) {
      if (vistas > mascara) {
        Duplica(numParte, clase);
        return true;
      }
      const uint64_t celda = __atomic_load_n(&celdas[i], __ATOMIC_RELAXED);
      if (celda == 0) break;
      if ((celda & MascaraClave) == clave) return true;
    }

    // Sums are counts and scores, never below zero.
    uint64_t mayor = 0;
    for (size_t k = 0; k < numSumas_; ++k) mayor = std::max(mayor, static_cast<uint64_t>(suma[k]));
    const Ancho ancho = mayor <= UINT16_MAX ? Corta : mayor <= UINT32_MAX ? Media : Larga;
    auto& bloque = escritura.PorAncho[ancho];
    if (bloque.Usadas == bloque.Capacidad) NuevoBloque(bloque, ancho);
    unsigned char* destino = bloque.Datos + size_t{bloque.Usadas} * pasos_[ancho];
    switch (ancho) {
      case Corta:
        Copia(suma, reinterpret_cast<uint16_t*>(destino));
        break;
      case Media:
        Copia(suma, reinterpret_cast<uint32_t*>(destino));
        break;
      default:
        Copia(suma, reinterpret_cast<int64_t*>(destino));
        break;
    }
    const uint64_t indice = bloque.Indice + bloque.Usadas++ * (pasos_[ancho] / 4);
    // A plain store, not a locked exchange: a locked instruction waits for
    // every pending write, and on the heaviest searches that was a tenth of
    // the time. Two threads that fill the same free slot at once leave one
    // of the two keys; the other is simply not kept, and is worked out
    // again if it is looked for.
    const uint64_t nueva = clave | (uint64_t{ancho} << BitsClave) | (indice << BitsIndice);
    __atomic_store_n(&celdas[i], nueva, __ATOMIC_RELEASE);

    // Threads tell a part's count in batches, for the same reason. The
    // margin covers what each thread may store between two batches; a part
    // that fills up all the same (its threads each storing most of a batch
    // before any tells it) is doubled by the store that finds it full, and
    // a look-up stops after going round it once.
    if (++escritura.SinContar[numParte] == LoteCuenta) {
      escritura.SinContar[numParte] = 0;
      const size_t usados =
          cuentas_[numParte].Usados.fetch_add(LoteCuenta, std::memory_order_relaxed) + LoteCuenta;
      if (usados + margen_ > Capacidad(clase)) Duplica(numParte, clase);
    }
    return true;
  }

 private:
  // A part's table has 2^Clase slots. The tables of one size, one per
  // part, lie side by side, after those of every smaller size: the small
  // tables every search starts with share a few pages, and a part that
  // doubles moves to memory no other table of the search uses. Every
  // look-up reads these; they change only when a part doubles.
  struct Parte {
    std::atomic<int> Clase{ClaseInicial};
    std::atomic<bool> Creciendo{false};
  };

  // A part's count of stores, bumped by every thread, on a cache line of
  // its own: on the line of what every look-up reads, each bump would take
  // that line away from the other processors.
  struct alignas(64) Cuenta {
    std::atomic<size_t> Usados{0};
  };

  // Its slots are cleared when each search starts, 512 in all: most
  // searches keep to them.
  static constexpr int ClaseInicial = 5;
  static constexpr int BitsClave = 35;
  static constexpr uint64_t MascaraClave = (uint64_t{1} << BitsClave) - 1;
  // Where the sums lie, in 4-byte steps: 27 bits reach 512 MB.
  static constexpr int BitsIndice = BitsClave + 2;
  // Blocks grow from 256 positions' sums to 32,768 as a thread fills them:
  // what each thread leaves unused at the end stays small.
  static constexpr int BitsBloqueMayor = 15;
  static constexpr uint32_t LoteCuenta = 16;

  static uint64_t Mezcla(uint64_t clave) { return clave * 0x9E3779B97F4A7C15ull; }

  // The stores a part takes before it doubles. The fuller a table, the
  // further every look-up that misses reads, so a part doubles at half
  // full; but from two million slots in all on, where each doubling takes
  // tens of megabytes, at three quarters, and from four million on, at
  // seven eighths.
  static size_t Capacidad(int clase) {
    const size_t octavos = clase >= 18 ? 7 : clase == 17 ? 6 : 4;
    return (octavos << clase) / 8;
  }

  // The slot a key tries first, from the bits of its hash below the part's.
  static size_t Hueco(uint64_t mezcla, int clase) {
    return static_cast<size_t>((mezcla << BitsPartes) >> (64 - clase));
  }

  // The largest tables the memory holds: those of every size up to it.
  static int MaxClase(size_t bytes) {
    int clase = ClaseInicial;
    while ((size_t{NumPartes} << (clase + 2)) * sizeof(uint64_t) <= bytes) ++clase;
    return clase;
  }

  uint64_t* Celdas(size_t parte, int clase) const {
    return celdas_ + (size_t{NumPartes} << clase) - (size_t{NumPartes} << ClaseInicial) + (parte << clase);
  }

  template <typename T>
  void Suma(const T* v, Sumas& suma) const {
    for (size_t k = 0; k < numSumas_; ++k) suma[k] += static_cast<int64_t>(v[k]);
  }

  template <typename T>
  void Copia(const Sumas& suma, T* v) const {
    for (size_t k = 0; k < numSumas_; ++k) v[k] = static_cast<T>(suma[k]);
  }

  // Moves a slot of a part into its doubled table: to the first free slot.
  static void Coloca(uint64_t* celdas, int clase, uint64_t celda) {
    size_t i = Hueco(Mezcla(celda & MascaraClave), clase);
    while (__atomic_load_n(&celdas[i], __ATOMIC_RELAXED) != 0) i = (i + 1) & ((size_t{1} << clase) - 1);
    __atomic_store_n(&celdas[i], celda, __ATOMIC_RELEASE);
  }

  // Doubles the part unless another thread is at it. Slots are written one
  // at a time and atomically: a thread that read the part's size just
  // before it changed may still be storing into the old table.
  void Duplica(size_t numParte, int clase) {
    Parte& parte = partes_[numParte];
    bool libre = false;
    if (!parte.Creciendo.compare_exchange_strong(libre, true, std::memory_order_acq_rel)) return;
    if (parte.Clase.load(std::memory_order_relaxed) != clase) {
      parte.Creciendo.store(false, std::memory_order_release);
      return;  // doubled meanwhile
    }
    if (clase == maxClase_) {
      parte.Creciendo.store(false, std::memory_order_release);
      throw std::bad_alloc();
    }
    const uint64_t* viejas = Celdas(numParte, clase);
    uint64_t* nuevas = Celdas(numParte, clase + 1);
    for (size_t i = 0; i < size_t{2} << clase; ++i) __atomic_store_n(&nuevas[i], 0, __ATOMIC_RELAXED);
    for (size_t i = 0; i < size_t{1} << clase; ++i) {
      const uint64_t celda = __atomic_load_n(&viejas[i], __ATOMIC_ACQUIRE);
      if (celda != 0) Coloca(nuevas, clase + 1, celda);
    }
    parte.Clase.store(clase + 1, std::memory_order_release);
    parte.Creciendo.store(false, std::memory_order_release);
    duplicaciones_.fetch_add(1, std::memory_order_relaxed);
  }

  // A block's bytes are a multiple of eight, so that wide sums fall on
  // their own alignment.
  void NuevoBloque(Escritura::Bloque& bloque, Ancho ancho) {
    const uint32_t capacidad = uint32_t{1} << bloque.BitsSiguiente;
    const size_t bytes = size_t{capacidad} * pasos_[ancho];
    const size_t inicio = usadoSumas_.fetch_add(bytes, std::memory_order_relaxed);
    if (inicio + bytes > bytesSumas_) throw std::bad_alloc();
    bloque = {sumas_ + inicio, inicio / 4, 0, capacidad, std::min(bloque.BitsSiguiente + 1, BitsBloqueMayor)};
  }

  Almacen& almacen_;
  const size_t numSumas_;
  const std::array<size_t, NumAnchos> pasos_;  // bytes of one position's sums, by width
  uint64_t* const celdas_;
  const int maxClase_;
  unsigned char* const sumas_;
  const size_t bytesSumas_;
  size_t margen_ = 2 * LoteCuenta;
  size_t limite_ = SIZE_MAX;
  alignas(64) std::array<Parte, NumPartes> partes_;
  std::array<Cuenta, NumPartes> cuentas_;
  alignas(64) std::atomic<size_t> usadoSumas_{0};
  std::atomic<int> duplicaciones_{0};
};

// A position with a choice: the tiles still held, each seat's pips, the
// ends and the seat to play (after any passes). Left unset when declared:
// every search step keeps a few dozen of them that Avanza fills.
struct Posicion {
  Fichas Quedan;
  PipsMano Pips;
  int Extremo1, Extremo2;
  int Mueve;

  // The ends' order does not change what can follow, only where tiles go:
  // the pair is one of 28, as a tile is.
  uint64_t Clave() const {
    const int menor = std::min(Extremo1, Extremo2), mayor = std::max(Extremo1, Extremo2);
    return Quedan | (static_cast<uint64_t>(mayor * (mayor + 1) / 2 + menor) << 28) |
           (static_cast<uint64_t>(Mueve - 1) << 33);
  }
};

// Stored positions past which a search is shared out among threads: below
// it, starting threads would cost more than they save.
constexpr size_t UmbralParalelo = size_t{1} << 14;
// Positions handed out per thread, the largest first: enough that none
// waits long for the last ones.
constexpr size_t TareasPorHilo = 128;

CuentaFinales ComoCuenta(const Reglas& r, const Sumas& suma) {
  const auto lee = [&](int lugar) { return lugar == SinLugar ? 0 : suma[static_cast<size_t>(lugar)]; };
  CuentaFinales cuenta;
  for (int i = 0; i <= 4; ++i) {
    cuenta.Ganados[i] = lee(r.LugarGanados[i]);
    cuenta.Tantos[i] = lee(r.LugarTantos[i]);
    cuenta.Termina[i] = lee(r.LugarTermina[i]);
  }
  cuenta.CierrePareja = lee(r.LugarCierre) != 0;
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
      : r_(reglas), quedan_(quedan), pips_(pips), jugador_(jugador), memoria_(*almacen_, reglas.NumSumas) {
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
    RecuentoFinales recuento;
    if (hilos > 1) memoria_.Limita(UmbralParalelo);
    if (CuentaOpciones(opciones, escritura, recuento)) return recuento;

    memoria_.Limita(SIZE_MAX);
    std::vector<Posicion> primeras;
    for (const auto& opcion : opciones) {
      Sumas descarte{};
      Posicion pos;
      if (Avanza(quedan_, pips_, opcion.Ficha, opcion.Extremo1, opcion.Extremo2, jugador_, descarte, pos))
        primeras.push_back(pos);
    }
    const auto tareas = Frontera(std::move(primeras), TareasPorHilo * static_cast<size_t>(hilos));
    const int antes = memoria_.Duplicaciones();
    recuento = RecuentoFinales{};
    recuento.Hilos = ExploraEnParalelo(tareas, hilos);
    recuento.Duplicaciones = memoria_.Duplicaciones() - antes;
    CuentaOpciones(opciones, escritura, recuento);
    return recuento;
  }

 private:
  // Adds up each option's endings; false when the search is to be shared
  // out first.
  bool CuentaOpciones(const std::vector<Opcion>& opciones, Memoria::Escritura& escritura,
                      RecuentoFinales& recuento) {
    for (const auto& opcion : opciones) {
      Sumas suma{};
      Posicion siguiente;
      if (Avanza(quedan_, pips_, opcion.Ficha, opcion.Extremo1, opcion.Extremo2, jugador_, suma, siguiente) &&
          !Explora(siguiente, suma, escritura))
        return false;
      recuento.PorOpcion[++recuento.NumRaices] = ComoCuenta(r_, suma);
    }
    return true;
  }

  // The positions a few plays below the given ones, each once, leaving out
  // those already stored: they need no work, nor do the positions below
  // them.
  std::vector<Posicion> Frontera(std::vector<Posicion> nivel, size_t minimo) const {
    std::erase_if(nivel, [&](const Posicion& pos) { return static_cast<bool>(memoria_.Localiza(pos.Clave())); });
    for (int profundidad = 0; profundidad < 6 && !nivel.empty() && nivel.size() < minimo; ++profundidad) {
      std::vector<Posicion> abajo;
      std::vector<uint64_t> vistas;
      for (const auto& pos : nivel) {
        Hijos hijos;
        Sumas descarte{};
        Desarrolla(pos, descarte, hijos);
        for (int k = 0; k < hijos.Num; ++k) {
          if (memoria_.Localiza(hijos.Claves[k])) continue;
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

  // Works out and stores every position of the list on up to `hilos`
  // threads that share the table; returns how many took part.
  int ExploraEnParalelo(const std::vector<Posicion>& tareas, int hilos) {
    std::atomic<size_t> siguiente{0};
    std::vector<std::exception_ptr> fallos(static_cast<size_t>(hilos));
    const auto trabaja = [&](size_t hilo) {
      Memoria::Escritura escritura;
      try {
        for (size_t i; (i = siguiente.fetch_add(1, std::memory_order_relaxed)) < tareas.size();) {
          Sumas descarte{};
          if (!Explora(tareas[i], descarte, escritura)) return;  // another thread failed
        }
      } catch (...) {
        fallos[hilo] = std::current_exception();
        parar_.store(true, std::memory_order_relaxed);
      }
    };
    memoria_.Comparte(hilos);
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
    memoria_.Comparte(1);
    for (const auto& fallo : fallos)
      if (fallo) std::rethrow_exception(fallo);
    return static_cast<int>(otros.size()) + 1;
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
  PrestamoAlmacen almacen_;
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
