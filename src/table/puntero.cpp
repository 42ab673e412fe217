/*
 * Maps table coordinates to the hand and slot under the pointer, and chooses the table pointer
 * from that and the game state. HallaJugadorYHueco is the hit test the rest builds on: it writes
 * JugadorHallado and HuecoHallado into the match and PosicionEnLinea and MasAllaDelFinal into
 * juego.inter, and callers then read those values. CalculaCursorMesa picks one helper by state;
 * each helper returns a cursor number or 0, and the choice is stored in CursorNuevo.
 */
#include "table/puntero.h"

#include <algorithm>
#include <cmath>

#include "engine/fichas.h"
#include "engine/sonidos_cursores.h"
#include "table/ordena_fichas.h"

namespace quirvano {

namespace {

constexpr int MaxHuecos = 21;

bool EsJugador(int j) { return j >= 1 && j <= 4; }

int Piso(double valor) { return static_cast<int>(std::floor(valor)); }

// State of the slot found by the last hit test; HuecoVacio when there is none.
int16_t EstadoHallado(const Juego& juego) {
  const auto& p = juego.partida;
  // Slots beyond 21 are refused before the array is read.
  if (!EsJugador(p.JugadorHallado) || p.HuecoHallado < 1 || p.HuecoHallado > MaxHuecos)
    return HuecoVacio;
  return p.FichasJugador[p.JugadorHallado][p.HuecoHallado][CampoEstado];
}

// An unplayed tile, or a played one the hand still shows.
bool FichaVisibleEnMano(const Juego& juego) {
  const int16_t estado = EstadoHallado(juego);
  return estado == EnMano || (estado == FichaJugada && juego.cfg.FichasPuestasVisibles == 2);
}

bool ManoBocaArriba(const Juego& juego) {
  const int j = juego.partida.JugadorHallado;
  return EsJugador(j) && juego.cfg.FichasVisibles[j] == 2;
}

int16_t CursorJugada(Juego& juego, int x, int y) {
  auto& p = juego.partida;
  HallaJugadorYHueco(juego, x, y, true);
  // Only over the hand whose turn it is, on a slot, and not while EsperandoExtremo is set.
  if (p.JugadorHallado != p.JugadorTurno || p.HuecoHallado == 0 || p.EsperandoExtremo) return 0;
  if (EsFichaJugable(juego)) return CursorManoVerde;
  return FichaVisibleEnMano(juego) ? CursorManoRoja : 0;
}

int16_t CursorOrdenOGiro(Juego& juego, int x, int y, int16_t cursor) {
  HallaJugadorYHueco(juego, x, y, true);
  const auto& p = juego.partida;
  if (ManoBocaArriba(juego) && p.HuecoHallado != 0 && FichaVisibleEnMano(juego)) return cursor;
  return 0;
}

// An unplayed tile that may change hands: the first hand's compulsory
// opening tile stays with its holder.
bool FichaCambiable(const Juego& juego) {
  if (EstadoHallado(juego) != EnMano) return false;
  const auto& p = juego.partida;
  const auto& f = p.FichasJugador[p.JugadorHallado][p.HuecoHallado];
  return !EsFichaSalidaObligada(juego, f[CampoPalo1], f[CampoPalo2]);
}

int16_t CursorCambio(Juego& juego, int x, int y) {
  auto& p = juego.partida;
  const auto& in = juego.inter;
  HallaJugadorYHueco(juego, x, y, true);
  // A seat that has played this hand counts as no hand, so none of its tiles can be offered or
  // targeted.
  if (EsJugador(p.JugadorHallado) && HaJugadoEnLaMano(juego, p.JugadorHallado)) p.JugadorHallado = 0;
  if (in.ArrastrandoCambio) {
    // During a drag, the green or red exchange pointer shows over a slot of another face-up hand;
    // the origin hand and any other place give the plain exchange pointer.
    if (ManoBocaArriba(juego) && p.JugadorHallado != in.JugadorOrigen && p.HuecoHallado != 0)
      return FichaCambiable(juego) ? CursorIntercambioVerde : CursorIntercambioRojo;
    return CursorIntercambio;
  }
  if (ManoBocaArriba(juego) && p.HuecoHallado != 0 && FichaCambiable(juego)) return CursorManoAbierta;
  return 0;
}

int16_t CursorReparto(Juego& juego, int x, int y) {
  const auto& d = juego.disp;
  auto& in = juego.inter;
  if (in.ArrastrandoMonton) return CursorManoCerrada;
  HallaJugadorYHueco(juego, x, y, true);
  // The deal box spans 253 by 341 pixels from its corner.
  const bool fueraDelCuadro = x < d.CuadroFichasX || x > d.CuadroFichasX + 253 ||
                              y < d.CuadroFichasY || y > d.CuadroFichasY + 341;
  if (fueraDelCuadro) {
    const auto& p = juego.partida;
    // Outside the box, any slot of a hand that holds something shows the green hand.
    if (EsJugador(p.JugadorHallado) && p.HuecoHallado != 0 && EstadoHallado(juego) != HuecoVacio)
      return CursorManoVerde;
    return 0;
  }
  HallaFilyCol(juego, x, y);
  const int fila = in.FilaMonton, columna = in.ColumnaMonton;
  // The pile is a triangle in which row r has columns 0 to r; the gap value 9 falls outside it.
  if (fila < 0 || fila > 6 || columna < 0 || columna > 6 || columna > fila) return 0;
  return juego.partida.FichasPorRepartir[fila][columna] != 0 ? CursorManoAbierta : 0;
}

}  // namespace

bool HaJugadoEnLaMano(const Juego& juego, int jugador) {
  const auto& p = juego.partida;
  // The moves made so far are 1 to NumJugada - 1, kept within Jugadas; field 0 of each move is
  // compared with the seat.
  const int ultima = std::min<int>(p.NumJugada - 1, static_cast<int>(p.Jugadas.size()) - 1);
  for (int n = 1; n <= ultima; ++n)
    if (p.Jugadas[n][0] == jugador) return true;
  return false;
}

void HallaJugadorYHueco(Juego& juego, int x, int y, bool estricto) {
  auto& p = juego.partida;
  auto& in = juego.inter;
  const auto& d = juego.disp;
  p.JugadorHallado = 0;
  in.MasAllaDelFinal = Falso;
  // The four seats lie in strips along the left, top, right and bottom edges; they are tested in
  // this order, so a later strip wins where two overlap.
  if (x <= 42 && d.InicioMano[1] <= y && y <= d.FinMano[1]) {
    p.JugadorHallado = 1;
    in.PosicionEnLinea = static_cast<int16_t>(y - d.InicioMano[1]);
  }
  if (d.InicioMano[2] <= x && x <= d.FinMano[2] && y <= 42) {
    p.JugadorHallado = 2;
    in.PosicionEnLinea = static_cast<int16_t>(x - d.InicioMano[2]);
  }
  if (x >= d.LineaMano[3] && d.InicioMano[3] <= y && y <= d.FinMano[3]) {
    p.JugadorHallado = 3;
    in.PosicionEnLinea = static_cast<int16_t>(y - d.InicioMano[3]);
  }
  if (d.InicioMano[4] <= x && x <= d.FinMano[4] && y >= d.LineaMano[4]) {
    p.JugadorHallado = 4;
    in.PosicionEnLinea = static_cast<int16_t>(x - d.InicioMano[4]);
  }
  const int s = p.JugadorHallado;
  // With no seat found, HuecoHallado and PosicionEnLinea keep the values of an earlier call.
  if (s == 0) return;

  const int pos = in.PosicionEnLinea;
  int hueco;
  if (s == 4 && d.FichasDePie[4]) {
    // A standing seat 4 has 44-pixel slots after a 4-pixel margin: pos 50 gives slot 2, which
    // starts at 44, and lies in its strict span 48..84; pos 47 gives slot 1 but lies outside
    // 4..40, so a strict test returns slot 0.
    hueco = Piso((pos - 4) / 44.0) + 1;
    const int inicio = (hueco - 1) * 44;
    if (estricto && !(inicio + 4 <= pos && pos <= inicio + 40)) hueco = 0;
  } else {
    // The step is 39 pixels when none is set, and a strict test hits only the first 21 pixels of
    // each step: with a 39-pixel step, pos 30 gives slot 1 when not strict and 0 when strict. The
    // slot is not held to the hand's length.
    const int paso = d.PasoFichas[s] > 0 ? d.PasoFichas[s] : 39;
    hueco = Piso(static_cast<double>(pos) / paso) + 1;
    const int inicio = (hueco - 1) * paso;
    if (estricto && !(inicio <= pos && pos <= inicio + 20)) hueco = 0;
  }
  p.HuecoHallado = static_cast<int16_t>(hueco);
  // Set within 20 pixels of the hand's end or beyond it; SueltaFichaOrden reads this to place a
  // tile after the last one.
  if (pos > d.LargoMano[s] - 20) in.MasAllaDelFinal = Cierto;
  // A seat whose EstadoJugador is 2 is dropped after its slot is set, so callers see no hand.
  if (juego.cfg.EstadoJugador[s] == 2) p.JugadorHallado = 0;
}

void HallaFilyCol(Juego& juego, int x, int y) {
  auto& in = juego.inter;
  const auto& d = juego.disp;
  const int dy = y - d.CuadroFichasY, dx = x - d.CuadroFichasX;
  int fila = Piso(dy / 50.0);
  // Each 50-pixel row holds 42 pixels of tile, and the gap below gives row 9: dy 45 gives row 0,
  // then 9.
  if (dy > fila * 50 + 41) fila = 9;
  int columna = Piso(dx / 39.0);
  // Each 39-pixel column holds 20 pixels of tile: dx 20 gives column 9.
  if (dx > columna * 39 + 19) columna = 9;
  in.FilaMonton = static_cast<int16_t>(fila);
  in.ColumnaMonton = static_cast<int16_t>(columna);
}

int16_t CalculaCursorMesa(Juego& juego, int x, int y) {
  const auto& p = juego.partida;
  const auto& in = juego.inter;
  const int turno = p.JugadorTurno;
  const bool turnoManual = EsJugador(turno) && juego.cfg.ControlJugador[turno] == 1;
  int16_t cursor = 0;
  // Playing a move takes priority only when the seat on turn has ControlJugador 1, a match and a
  // hand are running, the recorder is off, no mode is on and no deal is in progress.
  if (turnoManual && p.PartidaEnCurso && p.ManoEnCurso && !p.GrabadoraEncendida &&
      !p.ModoOrdenarFichas && !p.ModoGirarFichas && !p.ModoIntercambiarFichas && !p.RepartoEnCurso) {
    cursor = CursorJugada(juego, x, y);
  } else if (p.ModoOrdenarFichas) {
    cursor = in.ArrastrandoOrden ? CursorManoCerrada : CursorOrdenOGiro(juego, x, y, CursorManoAbierta);
  } else if (p.ModoGirarFichas) {
    cursor = CursorOrdenOGiro(juego, x, y, CursorGirar);
  } else if (p.ModoIntercambiarFichas) {
    cursor = CursorCambio(juego, x, y);
  } else if (p.RepartoEnCurso) {
    cursor = CursorReparto(juego, x, y);
  } else if (p.EligiendoSalida) {
    // While the opener is being chosen, any hand shows the plain hand pointer.
    HallaJugadorYHueco(juego, x, y, false);
    if (p.JugadorHallado != 0) cursor = CursorMano;
  }
  juego.inter.CursorNuevo = cursor;
  return cursor;
}

}  // namespace quirvano
