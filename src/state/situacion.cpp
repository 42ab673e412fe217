#include "state/situacion.h"

#include <algorithm>
#include <string>

#include "engine/fichas.h"
#include "juego.h"
#include "platform/cp1252.h"
#include "platform/texto_utf8.h"
#include "state/columnas.h"
#include "state/situacion_linea1.h"
#include "state/situacion_lineas23.h"
#include "state/validacion_situacion.h"
#include "state/valores_iniciales.h"

namespace quirvano {

namespace {

constexpr int FilasAnotacionesMinimas = 701;

// Between two hands the result of the hand just ended is already in its
// record; it is written too, so that a match left there keeps its score.
// A repeated tie (no winner) has no result to keep.
bool HayResultadoPendiente(const Partida& p) {
  return p.PartidaEnCurso && !p.ManoEnCurso && !p.RepartoEnCurso && p.NumMano >= 1 && p.NumJugada > 1 &&
         p.GanadorMano != 0;
}
bool ResultadoPendiente(const Partida& p) {
  return HayResultadoPendiente(p) && static_cast<std::size_t>(p.NumMano) < p.Anotaciones.size();
}

// The hand number has three columns; a longer match keeps its true count in
// the length of line 2: one row per finished hand, and the row of the hand
// just ended when the match stands between two hands.
int16_t NumManoCompleto(int16_t leido, std::size_t largoLinea2, bool conPendiente) {
  if (largoLinea2 % LargoFilaAnotacion != 0) return leido;
  const long candidato = static_cast<long>(largoLinea2 / LargoFilaAnotacion) + (conPendiente ? 0 : 1);
  if (candidato < 1000 || candidato > 32767) return leido;
  if (std::to_string(candidato).compare(0, 3, std::to_string(leido)) != 0) return leido;
  return static_cast<int16_t>(candidato);
}

// The rows that line 2 holds.
int FilasAnotadas(const Partida& p) { return ResultadoPendiente(p) ? p.NumMano : p.NumMano - 1; }

// Whether two accounts of the tiles that the seats took are of one deal:
// each seat's tiles at one point of a hand are all among its tiles at a
// later point, since a hand only takes tiles.
bool MismoReparto(const FichasDeCadaAsiento& una, const FichasDeCadaAsiento& otra) {
  for (std::size_t j = 1; j < una.size(); ++j)
    if ((una[j] & ~otra[j]) != 0 && (otra[j] & ~una[j]) != 0) return false;
  return true;
}

// The moves of `antes` are the first ones of `ahora`: the same seat laid
// the same tile at the same end, or drew it, or passed. Where a tile lies
// depends on the size of the table it was laid on, and is left out.
bool JugadasAlPrincipio(const Partida& antes, const Partida& ahora) {
  if (antes.NumJugada > ahora.NumJugada) return false;
  for (int n = 1; n < antes.NumJugada; ++n) {
    const Jugada* a = RegistroJugada(antes, n);
    const Jugada* b = RegistroJugada(ahora, n);
    if (a == nullptr || b == nullptr) return false;
    for (const std::size_t campo : {0u, 4u, 5u, 6u})
      if ((*a)[campo] != (*b)[campo]) return false;
  }
  return true;
}

// The trailer is never read as a value, but a line without it is not a state.
bool TieneFormaLinea1(const std::u32string& linea1) {
  return linea1.size() == static_cast<std::size_t>(LargoLineaSituacion) &&
         linea1.compare(788, 12, U"XXXXXXXXXXXX") == 0;
}

}  // namespace

void CodificaSituacion(Juego& juego) {
  auto& p = juego.partida;
  auto& s = juego.situacion;
  s.LineaSituacion = CodificaLinea1(juego);
  s.LineaAnotaciones = CodificaAnotaciones(p, ResultadoPendiente(p) ? p.NumMano : p.NumMano - 1);
  s.LineaJugadas = CodificaJugadas(p);
}

bool LeeSituacion(Juego& juego, const LineasSituacion& lineas, std::string& error) {
  const std::u32string linea1 = Utf8AUtf32(lineas.LineaSituacion);
  if (!TieneFormaLinea1(linea1)) {
    error = "Su primera línea no tiene la forma de una partida guardada.";
    return false;
  }
  // Everything is read into a copy: a field that cannot be read keeps the
  // value it had, and only a state that passes every check is taken.
  Juego leido = juego;
  auto& p = leido.partida;
  LectorColumnas lector(linea1);
  LeeLinea1(leido, lector);
  const bool hayPartida = p.PartidaEnCurso || p.ManoEnCurso;
  if (hayPartida && lector.ErroresPartida() > 0) {
    error = "Los datos de la partida en curso están dañados.";
    return false;
  }

  const std::size_t largo2 = LargoCaracteres(lineas.LineaAnotaciones);
  const std::size_t largo3 = LargoCaracteres(lineas.LineaJugadas);
  if (p.PartidaEnCurso) p.NumMano = NumManoCompleto(p.NumMano, largo2, HayResultadoPendiente(p));
  if (p.NumMano < 0 || p.NumJugada < 0) {
    error = "El número de juego o de jugada es negativo.";
    return false;
  }

  p.Anotaciones.assign(std::max<std::size_t>(FilasAnotacionesMinimas, p.NumMano + 1u), Anotacion{});
  if (p.PartidaEnCurso) {
    const std::size_t terminadas = p.NumMano >= 1 ? p.NumMano - 1u : 0u;
    const bool conPendiente = !p.ManoEnCurso && p.NumMano >= 1 &&
                              largo2 == LargoFilaAnotacion * (terminadas + 1);
    if (largo2 != LargoFilaAnotacion * terminadas && !conPendiente) {
      error = "La línea de juegos anotados no corresponde al número de juegos.";
      return false;
    }
    const int filas = static_cast<int>(conPendiente ? terminadas + 1 : terminadas);
    if (LeeAnotaciones(lineas.LineaAnotaciones, filas, p) > 0) {
      error = "Los juegos anotados de la partida están dañados.";
      return false;
    }
  }

  const std::size_t movimientos = p.NumJugada >= 1 ? p.NumJugada - 1u : 0u;
  p.Jugadas.assign(static_cast<std::size_t>(p.NumJugada) + 11, Jugada{});
  if (largo3 == LargoFilaJugada * movimientos) {
    if (LeeJugadas(lineas.LineaJugadas, static_cast<int>(movimientos), p) > 0 && hayPartida) {
      error = "Las jugadas del juego en curso están dañadas.";
      return false;
    }
  } else if (hayPartida) {
    error = "La línea de jugadas no corresponde al número de jugadas.";
    return false;
  }

  AplicaLimitesCarga(leido);
  leido.tablas.SignoSentido = leido.cfg.SentidoJuego == 1 ? 1 : -1;

  // A state saved before the opening play of a match that opens with the six
  // double: whoever holds the opening tile opens.
  const auto& c = leido.cfg;
  if (p.ManoEnCurso && p.NumMano == 1 && p.NumJugada == 1 && c.PrimeraMano == 1) {
    const int16_t poseedor = BuscaJugadorConFicha(leido, p.FichaSalidaA, p.FichaSalidaB);
    if (poseedor == 0) {
      error = "Ningún jugador tiene la ficha de salida.";
      return false;
    }
    if (poseedor != p.JugadorTurno) p.JugadorTurno = p.JugadorSalida = poseedor;
  }
  if (!p.PartidaEnCurso) {
    p.Anotaciones.assign(FilasAnotacionesMinimas, Anotacion{});
    p.NumMano = 0;
  }

  if (!ValidaPartida(leido, error)) return false;
  // The deals seen before were of whatever match was in progress then.
  p.RepartosVistos.clear();
  if (p.ManoEnCurso) p.RepartosVistos.emplace_back(p.NumMano, FichasTomadas(p));

  juego.cfg = leido.cfg;
  juego.partida = std::move(leido.partida);
  juego.tablas.SignoSentido = leido.tablas.SignoSentido;
  juego.disp.FichasDePie = leido.disp.FichasDePie;
  juego.red.PuestoRed = leido.red.PuestoRed;
  juego.situacion = lineas;
  return true;
}

bool LeeAjustesSituacion(Juego& juego, const std::string& lineaSituacion, bool& partidaPendiente) {
  const std::u32string linea1 = Utf8AUtf32(lineaSituacion);
  if (!TieneFormaLinea1(linea1)) return false;
  // Settings fields fall back one by one, so a damaged match section costs
  // nothing but the match.
  Juego leido = juego;
  LectorColumnas lector(linea1);
  LeeLinea1(leido, lector);
  AplicaLimitesCarga(leido);
  partidaPendiente = leido.partida.PartidaEnCurso || leido.partida.ManoEnCurso;
  juego.cfg = leido.cfg;
  juego.tablas.SignoSentido = juego.cfg.SentidoJuego == 1 ? 1 : -1;
  return true;
}

bool EsPuntoAnteriorDeLaPartida(const Partida& antes, const Partida& ahora) {
  if (!antes.PartidaEnCurso || !ahora.PartidaEnCurso || antes.NumMano > ahora.NumMano) return false;
  const int filas = FilasAnotadas(antes);
  if (filas > FilasAnotadas(ahora) || CodificaAnotaciones(antes, filas) != CodificaAnotaciones(ahora, filas))
    return false;
  // Between two hands the rows are all that the state holds of the match.
  if (!antes.ManoEnCurso) return true;
  const FichasDeCadaAsiento tomadas = FichasTomadas(antes);
  if (antes.NumMano == ahora.NumMano)
    return MismoReparto(tomadas, FichasTomadas(ahora)) && JugadasAlPrincipio(antes, ahora);
  // A hand played to its end since is known by its deal. Of a match taken
  // up in a later hand, only the rows of the hands before tell.
  bool visto = false;
  for (const auto& [mano, fichas] : ahora.RepartosVistos) {
    if (mano != antes.NumMano) continue;
    if (MismoReparto(tomadas, fichas)) return true;
    visto = true;
  }
  return !visto && filas > 0;
}

}  // namespace quirvano
