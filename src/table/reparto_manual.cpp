/*
 * Holds the rules of the manual deal. FichasPorRepartir[higher][lower] is nonzero while a tile is
 * still in the pile: 0 once dealt and -1 once returned. The selection is
 * FichasSeleccionadas[1..28] with its count in NumSeleccionadas. PulsaCuadroFichas builds the
 * selection or raises ArrastrandoMonton. Then either DejaEnMano commits the drag into a hand or
 * CancelaArrastreMonton drops it, and both empty the selection. The random helpers pick a pile
 * tile and a seat for ReparteRestantesAlAzar.
 */
#include "table/reparto_manual.h"

#include <string>

#include "engine/fichas.h"
#include "engine/reparto.h"
#include "engine/sonidos_cursores.h"
#include "table/puntero.h"

namespace quirvano {

namespace {

// Upper bound of a hand's slot table. Loops stop at min(FichasPorJugador, 21).
constexpr int MaxHuecos = 21;

bool EsJugador(int j) { return j >= 1 && j <= 4; }

bool Seleccionada(const Juego& juego, int n) { return juego.inter.FichasSeleccionadas[n] != 0; }

int16_t CuentaSeleccion(const Juego& juego) {
  int16_t cuenta = 0;
  for (int n = 1; n <= 28; ++n)
    if (Seleccionada(juego, n)) ++cuenta;
  return cuenta;
}

// Only an active seat (EstadoJugador 1) counts, and the whole load must fit. With 7 per hand,
// holding 5 and dragging 3 gives 8, so the seat has no room.
bool TieneSitio(const Juego& juego, int jugador, int fichas) {
  return juego.cfg.EstadoJugador[jugador] == 1 &&
         juego.partida.FichasEnMano[jugador] + fichas <= juego.cfg.FichasPorJugador;
}

}  // namespace

void VaciaSeleccion(Juego& juego) {
  juego.inter.FichasSeleccionadas.fill(0);
  juego.inter.NumSeleccionadas = 0;
}

PulsacionCuadro PulsaCuadroFichas(Juego& juego, int x, int y, bool soloCtrl) {
  auto& in = juego.inter;
  auto& p = juego.partida;
  // Recounted first, since the stored count may be stale.
  in.NumSeleccionadas = CuentaSeleccion(juego);
  HallaFilyCol(juego, x, y);
  const int fila = in.FilaMonton, columna = in.ColumnaMonton;
  // Ignores points outside the triangle, including the gap value 9. A row runs 0..6 and its column
  // may not exceed the row.
  if (fila < 0 || fila > 6 || columna < 0 || columna > fila) return PulsacionCuadro::Nada;
  // Dealt tiles (0) are ignored. Returned tiles (-1) are still in the pile.
  if (p.FichasPorRepartir[fila][columna] == 0) return PulsacionCuadro::Nada;
  const int16_t n = HallaNumeroFicha(static_cast<int16_t>(fila), static_cast<int16_t>(columna));

  if (soloCtrl) {
    const int16_t maximo = juego.cfg.FichasPorJugador;
    // Removing a tile is always allowed. Adding one is refused once the count reaches the per-hand
    // maximum, so with a maximum of 7 the eighth tile is refused.
    if (!Seleccionada(juego, n) && in.NumSeleccionadas >= maximo) {
      juego.RespuestaMensaje = juego.ui->MuestraMensaje(
          "Reparto manual de fichas",
          "Está intentando seleccionar más fichas de las permitidas por jugador (" +
              std::to_string(maximo) + " como máximo).",
          2, 1, 2153);
      return PulsacionCuadro::Nada;
    }
    in.FichasSeleccionadas[n] = Seleccionada(juego, n) ? Falso : Cierto;
    in.NumSeleccionadas = CuentaSeleccion(juego);
    juego.ui->DibujaCuadroFichas(0);
    juego.ui->ReproduceSonido(1, SonidoPulsar);
    return PulsacionCuadro::Seleccion;
  }

  juego.ui->ReproduceSonido(1, SonidoArrastre);
  // Pressing a tile outside the selection replaces the selection with that tile. Pressing a
  // selected tile drags the whole selection.
  if (!Seleccionada(juego, n)) {
    VaciaSeleccion(juego);
    in.FichasSeleccionadas[n] = Cierto;
  }
  if (in.RepartoAlAzar && in.FichaAlAzar >= 1 && in.FichaAlAzar <= 28)
    in.FichasSeleccionadas[in.FichaAlAzar] = Cierto;
  in.NumSeleccionadas = CuentaSeleccion(juego);
  in.ArrastrandoMonton = Cierto;
  juego.ui->DibujaCuadroFichas(0);
  return PulsacionCuadro::Arrastre;
}

bool DejaEnMano(Juego& juego, int16_t s) {
  auto& in = juego.inter;
  auto& p = juego.partida;
  // Room is checked for every dragged tile before any slot changes, so a drop places all the tiles
  // or none.
  if (!in.ArrastrandoMonton || !EsJugador(s) || !TieneSitio(juego, s, in.NumSeleccionadas))
    return false;
  const int limite = std::min<int>(juego.cfg.FichasPorJugador, MaxHuecos);
  for (int16_t n = 1; n <= 28; ++n) {
    if (!Seleccionada(juego, n)) continue;
    const int16_t mayor = HallaPaloMayor(n), menor = HallaPaloMenor(n);
    // Each tile, in number order, fills the first empty slot within the cap.
    for (int i = 1; i <= limite; ++i) {
      auto& f = p.FichasJugador[s][i];
      if (f[CampoEstado] != HuecoVacio) continue;
      f[CampoPalo1] = mayor;
      f[CampoPalo2] = menor;
      f[CampoEstado] = EnMano;
      ++p.FichasEnMano[s];
      p.FichasPorRepartir[mayor][menor] = 0;
      break;
    }
  }
  VaciaSeleccion(juego);
  in.ArrastrandoMonton = Falso;
  juego.ui->DibujaCuadroFichas(0);
  juego.ui->DibujaFichasJugador(s);
  juego.ui->ReproduceSonido(in.RepartoAlAzar ? 0 : 1, SonidoFichaCogida);
  juego.ui->CambiaCursor(ControlCursor::Mesa, CursorNormal);
  // Resetting CursorActual lets the next move see a change and show the pointer again.
  juego.CursorActual = 0;
  return true;
}

void CancelaArrastreMonton(Juego& juego) {
  juego.inter.ArrastrandoMonton = Falso;
  VaciaSeleccion(juego);
  juego.ui->DibujaCuadroFichas(0);
  juego.ui->ReproduceSonido(0, SonidoFichaCogida);
}

void DevuelveFichaAlMonton(Juego& juego) {
  auto& p = juego.partida;
  const int16_t j = p.JugadorHallado, h = p.HuecoHallado;
  // Ignores anything that is not a seat and slot within the cap, and empty slots.
  if (!EsJugador(j) || h < 1 || h > std::min<int>(juego.cfg.FichasPorJugador, MaxHuecos)) return;
  auto& f = p.FichasJugador[j][h];
  if (f[CampoEstado] == HuecoVacio) return;
  f[CampoEstado] = HuecoVacio;
  --p.FichasEnMano[j];
  juego.ui->DibujaFichasJugador(j);
  // The pips are reordered to index the triangle whatever their order in the slot. Marking the
  // tile -1 keeps it nonzero, so it counts as in the pile.
  const int16_t mayor = std::max(f[CampoPalo1], f[CampoPalo2]);
  const int16_t menor = std::min(f[CampoPalo1], f[CampoPalo2]);
  if (mayor >= 0 && mayor <= 6 && menor >= 0) p.FichasPorRepartir[mayor][menor] = -1;
  juego.ui->DibujaCuadroFichas(0);
  juego.ui->ReproduceSonido(1, SonidoFichaCogida);
}

int16_t EligeFichaAlAzar(Juego& juego) {
  const auto& p = juego.partida;
  int16_t t;
  do {
    // Rnd() * 28 + 1 truncates to 1..28. The draw repeats until it lands on a tile still in the
    // pile, so at least one tile must be left.
    t = static_cast<int16_t>(juego.azar.Rnd() * 28.0f + 1.0f);
  } while (t < 1 || t > 28 || p.FichasPorRepartir[HallaPaloMayor(t)][HallaPaloMenor(t)] == 0);
  juego.inter.FichaAlAzar = t;
  return t;
}

int16_t EligeJugadorAlAzar(Juego& juego) {
  auto& in = juego.inter;
  bool alguno = false;
  for (int s = 1; s <= 4; ++s)
    if (TieneSitio(juego, s, in.NumSeleccionadas)) alguno = true;
  if (!alguno) {
    // A selection no hand can take whole would be picked up again and again.
    VaciaSeleccion(juego);
    in.FichasSeleccionadas[in.FichaAlAzar] = Cierto;
    in.NumSeleccionadas = 1;
    juego.ui->DibujaCuadroFichas(0);
  }
  int16_t s;
  do {
    // The draw repeats until it lands on a seat with room for the current selection.
    s = static_cast<int16_t>(juego.azar.Rnd() * 4.0f + 1.0f);
  } while (!EsJugador(s) || !TieneSitio(juego, s, in.NumSeleccionadas));
  return s;
}

void AbandonaRepartoManual(Juego& juego) {
  auto& p = juego.partida;
  const auto& c = juego.cfg;
  for (int j = 1; j <= 4; ++j) {
    p.FichasEnMano[j] = 0;
    // Active seats get FichasPorJugador slots and the others none.
    p.HuecosMano[j] = c.EstadoJugador[j] == 1 ? c.FichasPorJugador : 0;
    for (int h = 1; h <= MaxHuecos; ++h)
      for (int campo = 1; campo <= 3; ++campo) p.FichasJugador[j][h][campo] = HuecoVacio;
  }
  for (auto& hueco : p.Monton) hueco[1] = hueco[2] = Ninguno;
  // Seven tiles to each of four players leaves 0 in the pile. Five each leaves 8.
  p.FichasMonton = static_cast<int16_t>(28 - c.FichasPorJugador * c.NumJugadores);
  RepartoAleatorio(juego);
  VaciaSeleccion(juego);
  juego.inter.ArrastrandoMonton = Falso;
  p.RepartoEnCurso = Falso;
}

bool RepartoCompleto(const Juego& juego) {
  int suma = 0;
  for (int j = 1; j <= 4; ++j) suma += juego.partida.FichasEnMano[j];
  // Three players of 7 tiles are complete at a total of 21.
  return suma == juego.cfg.FichasPorJugador * juego.cfg.NumJugadores;
}

}  // namespace quirvano
