/*
 * Scores the terms every option shares from the second move on into the option's row, and tests
 * whether a seat could enter on the face-up suit. ValoraTerminosComunes fills the row from
 * Conocimiento and calls the preference and double helpers. Every level-scaled term passes through
 * AplicaNivel, which rounds with RedondeaCociente.
 */
#include "player/terminos_comunes.h"

#include "engine/fichas.h"
#include "player/lecturas.h"

namespace quirvano {

namespace {

// 0 for a seat or suit out of range, so an absent seat adds nothing to a sum.
int Pref(const Conocimiento& con, int jugador, int palo) {
  return (EsJugador(jugador) && EsPalo(palo)) ? con.PreferenciaPalo[jugador][palo] : 0;
}

bool TieneDoble(const Juego& juego, int jugador, int palo) {
  return EsPalo(palo) && jugador != 0 &&
         BuscaJugadorConFicha(juego, static_cast<int16_t>(palo)) == jugador;
}

// Preference terms: what covering T and putting up C mean to each side.
void TerminosDePreferencia(Juego& juego, FilaValoracion& fila, int16_t j) {
  const auto& con = juego.con;
  const int t = con.PaloTapado, c = con.PaloDeCara;
  int x = 0, y = 0;
  // Pairs weigh the own hand 6, own support 2, and the opponents 2 and 1. Otherwise the player
  // weighs 6 against rivals weighed 3, 2 and 1 in OrdenRivales order. The cover term x only counts
  // when the option is mixed.
  if (juego.cfg.ModoJuego == 1) {
    if (con.EsMixta)
      x = -6 * Pref(con, con.ManoPareja, t) - 2 * Pref(con, con.ApoyoPareja, t) +
          2 * Pref(con, con.ManoContraria, t) + Pref(con, con.ApoyoContraria, t);
    y = 6 * Pref(con, con.ManoPareja, c) + 2 * Pref(con, con.ApoyoPareja, c) -
        2 * Pref(con, con.ManoContraria, c) - Pref(con, con.ApoyoContraria, c);
  } else {
    const auto& r = con.OrdenRivales;
    if (con.EsMixta)
      x = -6 * Pref(con, j, t) + 3 * Pref(con, r[1], t) + 2 * Pref(con, r[2], t) + Pref(con, r[3], t);
    y = 6 * Pref(con, j, c) - 3 * Pref(con, r[1], c) - 2 * Pref(con, r[2], c) - Pref(con, r[3], c);
  }
  x = static_cast<int16_t>(x);
  y = static_cast<int16_t>(y);
  // A non-mixed option keeps half the face term, a half going to the even side: 7 gives 4 and -7
  // gives -4.
  if (!con.EsMixta) y = RedondeaCociente(y, 2);
  const int nivel = juego.cfg.NivelJugador[j];
  fila[2] = AplicaNivel(nivel, x);
  fila[3] = AplicaNivel(nivel, y);
}

// Worth of laying a double now: more once its suit is out, most when it is
// the last tile of its suit in hand.
int16_t ValorDelDoble(const Juego& juego, int16_t j) {
  const auto& con = juego.con;
  const int t = con.PaloTapado;
  const int nivel = juego.cfg.NivelJugador[j];
  int w = 4;
  // Example: level 60 with two tiles of T on the table gives 18, plus 5 when the character is not
  // 3, so 23.
  if (CuentaEnMesa(con, t) >= 2 && nivel > 50) w = 18;
  if (CuentaEnMesa(con, t) == 5 && FichasPaloJugador(con, j, t) == 1 && nivel > 40) w += 52;
  if (juego.cfg.CaracterJugador[j] != 3) w += 5;
  return static_cast<int16_t>(w);
}

}  // namespace

int RedondeaCociente(int n, int d) {
  int q = n / d, r = n % d;
  // C++ division truncates toward zero; this turns q into the floor so the remainder lies in
  // 0..d-1: -7 / 2 gives q -4, r 1.
  if (r < 0) {
    --q;
    r += d;
  }
  if (2 * r > d || (2 * r == d && q % 2 != 0)) ++q;
  return q;
}

// Example: level 0 and x 3 give 300/200 = 1.5, which rounds to 2.
int16_t AplicaNivel(int nivel, int x) { return static_cast<int16_t>(RedondeaCociente((nivel + 100) * x, 200)); }

void ValoraTerminosComunes(Juego& juego) {
  auto& con = juego.con;
  const int16_t j = JugadorDelTurno(juego);
  if (j == 0) return;
  auto& fila = con.ValoracionOpciones[con.OpcionActual];
  const int t = con.PaloTapado, c = con.PaloDeCara;
  const bool mixta = con.EsMixta != 0;
  const int nc = FichasPaloJugador(con, j, c);

  TerminosDePreferencia(juego, fila, j);

  // Example: when j is ManoPareja with character 3, b is 31, so column 4 gets -31 and column 5
  // gets -15.
  const int b = (j == con.ManoPareja ? 40 : 20) - 3 * juego.cfg.CaracterJugador[j];
  if (nc == 1 && mixta) fila[4] = static_cast<int16_t>(-b);
  if (FichasPaloJugador(con, j, t) == 1) fila[5] = static_cast<int16_t>(-(b / 2));

  const bool dobleDeCara = TieneDoble(juego, j, c);
  if (mixta && CuentaEnMesa(con, c) >= 3 && dobleDeCara && nc == 2) fila[6] = -1;
  if (!mixta) fila[7] = ValorDelDoble(juego, j);
  if (mixta && dobleDeCara) fila[8] = -1;
  if (con.AbreMejorPalo) fila[9] = 5;
  fila[10] = static_cast<int16_t>(nc);
}

Flag CompruebaEntradaFicha(const Juego& juego, int16_t objetivo, int16_t palo) {
  const auto& con = juego.con;
  const int c = con.PaloDeCara;
  const int ficha = HallaNumeroFicha(static_cast<int16_t>(c), palo);
  if (palo == c || ficha == 0 || ficha == HallaNumeroFicha(con.PaloTapado, con.PaloDeCara) ||
      !EsJugador(objetivo))
    return Falso;
  const auto& p = juego.partida;
  const int e = p.Extremos[3 - con.ExtremoOpcion];
  const int dobleC = HallaNumeroFicha(static_cast<int16_t>(c));
  int16_t q = JugadorDelTurno(juego);
  // Walks at most four seats after the one on turn, so the loop ends even when the chain never
  // reaches objetivo.
  for (int vuelta = 0; vuelta < 4 && q != 0; ++vuelta) {
    HallaJugadorSiguiente(juego, q);
    if (!EsJugador(q)) return Falso;
    if (q == objetivo) return con.AtribucionFicha[objetivo][ficha] >= 2 ? Cierto : Falso;
    const bool sinOtroExtremo =
        EsPalo(e) && con.FichasSeguras[q][e] + con.FichasPosibles[q][e] == 0;
    // Someone between who can only answer on C, and not with its double,
    // covers it before the target plays.
    if (sinOtroExtremo && con.FichasSeguras[q][c] + con.FichasPosibles[q][c] > 0 &&
        con.AtribucionFicha[q][dobleC] <= 1)
      return Falso;
  }
  return Falso;
}

}  // namespace quirvano
