/*
 * Numbers the 28 tiles from their pips and back, finds the next or previous seat among the active
 * ones, searches the hands table for a tile, and judges whether the pointed tile may be played.
 * Seats and slots are indexed from 1, and hand lengths are capped at 21 slots.
 */
#include "engine/fichas.h"

#include <algorithm>
#include <utility>

namespace quirvano {

namespace {
// First number of the tiles whose higher pip is the index: tile (a, b) with a >= b is
// InicioPalo[a] + b, so 3-1 is 7 + 1 = 8 and 6-6 is 22 + 6 = 28.
constexpr int16_t InicioPalo[7] = {1, 2, 4, 7, 11, 16, 22};

bool Activo(const Juego& juego, int jugador) {
  return jugador >= 1 && jugador <= 4 && juego.cfg.EstadoJugador[jugador] == 1;
}

bool HayAlgunActivo(const Juego& juego) {
  for (int j = 1; j <= 4; ++j)
    if (Activo(juego, j)) return true;
  return false;
}
}  // namespace

int16_t HallaNumeroFicha(int16_t a, int16_t b) {
  // Ordering the pips makes (1, 3) and (3, 1) the same tile; after the swap b cannot exceed 6, so
  // only its lower bound is checked.
  if (b > a) std::swap(a, b);
  if (a < 0 || a > 6 || b < 0) return 0;
  return static_cast<int16_t>(InicioPalo[a] + b);
}

FichasDeCadaAsiento FichasTomadas(const Partida& p) {
  FichasDeCadaAsiento fichas{};
  for (std::size_t j = 1; j < fichas.size(); ++j)
    for (std::size_t h = 1; h < p.FichasJugador[j].size(); ++h) {
      const auto& hueco = p.FichasJugador[j][h];
      const int16_t numero = HallaNumeroFicha(hueco[CampoPalo1], hueco[CampoPalo2]);
      // Bit numero - 1 stands for the tile, e.g. 3-1 (number 8) sets bit 7; an empty slot or bad
      // pips add nothing.
      if (hueco[CampoEstado] != HuecoVacio && numero != 0) fichas[j] |= 1u << (numero - 1);
    }
  return fichas;
}

// Inverse of InicioPalo: the largest start not above n gives the higher pip, so 8 gives 3 (start
// 7).
int16_t HallaPaloMayor(int16_t n) {
  if (n >= 22) return 6;
  if (n >= 16) return 5;
  if (n >= 11) return 4;
  if (n >= 7) return 3;
  if (n >= 4) return 2;
  if (n >= 2) return 1;
  return 0;
}

// The lower pip is the offset from that start: 8 - 7 = 1, giving tile 3-1.
int16_t HallaPaloMenor(int16_t n) { return static_cast<int16_t>(n - InicioPalo[HallaPaloMayor(n)]); }

void HallaJugadorSiguiente(const Juego& juego, int16_t& jugador) {
  // Without any active seat the ring has no next seat; stay put instead of looping.
  if (!HayAlgunActivo(juego)) return;
  do {
    // SignoSentido sets the direction; past 4 wraps to 1 and below 1 to 4, and only seats 1 to 4
    // can be active, so the loop stops on a real seat.
    jugador = static_cast<int16_t>(jugador + juego.tablas.SignoSentido);
    if (jugador >= 5) jugador = 1;
    if (jugador <= 0) jugador = 4;
  } while (!Activo(juego, jugador));
}

void HallaJugadorAnterior(const Juego& juego, int16_t& jugador) {
  if (!HayAlgunActivo(juego)) return;
  do {
    jugador = static_cast<int16_t>(jugador - juego.tablas.SignoSentido);
    if (jugador > 4) jugador = 1;
    if (jugador <= 0) jugador = 4;
  } while (!Activo(juego, jugador));
}

bool HuecoValido(int jugador, int hueco) {
  return jugador >= 0 && jugador <= 4 && hueco >= 0 && hueco <= 21;
}

void BuscaFichaEnMano(Juego& juego, int16_t a, int16_t b, int16_t jugador) {
  auto& p = juego.partida;
  if (!HuecoValido(jugador, 0)) return;
  // The cap keeps a stale HuecosMano from indexing past the hand; this last slot is the default
  // left in HuecoFicha.
  const int16_t huecos = std::min<int16_t>(p.HuecosMano[jugador], 21);
  p.HuecoFicha = huecos;
  for (int16_t h = 1; h <= huecos; ++h) {
    const auto& f = p.FichasJugador[jugador][h];
    // No break: a later matching slot overwrites an earlier one.
    if ((f[1] == a && f[2] == b) || (f[1] == b && f[2] == a)) p.HuecoFicha = h;
  }
}

int16_t BuscaJugadorConFicha(const Juego& juego, int16_t a, int16_t b) {
  const auto& p = juego.partida;
  int16_t hallado = 0;
  for (int16_t j = 1; j <= 4; ++j) {
    const int16_t huecos = std::min<int16_t>(p.HuecosMano[j], 21);
    for (int16_t h = 1; h <= huecos; ++h) {
      const auto& f = p.FichasJugador[j][h];
      // Only tiles still EnMano tie the seat to the tile; a played tile keeps its slot.
      if (f[3] == EnMano && ((f[1] == a && f[2] == b) || (f[1] == b && f[2] == a))) hallado = j;
    }
  }
  return hallado;
}

void IntercambiaHuecos(Juego& juego, int16_t jugador, int16_t hueco1, int16_t hueco2) {
  if (!HuecoValido(jugador, hueco1) || !HuecoValido(jugador, hueco2)) return;
  auto& mano = juego.partida.FichasJugador[jugador];
  for (int campo = 1; campo <= 3; ++campo) std::swap(mano[hueco1][campo], mano[hueco2][campo]);
}

void GiraFicha(Juego& juego) { std::swap(juego.partida.PaloUnion, juego.partida.PaloLibre); }

Flag EsFichaJugable(Juego& juego) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  if (!HuecoValido(p.JugadorTurno, p.HuecoHallado) || p.JugadorTurno == 0) return Falso;
  BuscaFichaEnMano(juego, p.FichaSalidaA, p.FichaSalidaB, p.JugadorTurno);
  // The tile under the pointer is the one that is judged; the opening tile's
  // slot only matters for the forced opening of the first hand.
  const auto& ficha = p.FichasJugador[p.JugadorTurno][p.HuecoHallado];
  if (ficha[3] == FichaJugada || ficha[3] == HuecoVacio) return Falso;
  if (p.NumJugada == 1) {
    // The first move of the first hand, under PrimeraMano 1 and TurnoSalida other than 2, must be
    // the opening tile found by BuscaFichaEnMano; any other first move is free.
    if (p.NumMano == 1 && c.PrimeraMano == 1 && c.TurnoSalida != 2 && p.HuecoHallado != p.HuecoFicha)
      return Falso;
    return Cierto;
  }
  if (ficha[1] == p.Extremos[1] || ficha[1] == p.Extremos[2] || ficha[2] == p.Extremos[1] ||
      ficha[2] == p.Extremos[2])
    return Cierto;
  return Falso;
}

}  // namespace quirvano
