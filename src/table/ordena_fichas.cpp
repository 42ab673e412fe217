/*
 * Rearranges the tiles within the four hands held in FichasJugador, by slot from 1 to 21, each
 * slot with two pip fields and a state. Sorting and turning act at once. A reorder or an exchange
 * is a drag: after a hit test has set JugadorHallado and HuecoHallado, CogeFichaDeMano records the
 * origin and the mode in juego.inter. SueltaFichaOrden or SueltaFichaCambio then finishes the drag
 * and clears its flag. Every change redraws the hand and plays a sound.
 */
#include "table/ordena_fichas.h"

#include <algorithm>
#include <utility>

#include "engine/fichas.h"
#include "engine/sonidos_cursores.h"
#include "table/puntero.h"

namespace quirvano {

namespace {

constexpr int MaxHuecos = 21;

bool EsJugador(int j) { return j >= 1 && j <= 4; }

int Huecos(const Juego& juego, int jugador) {
  // Slot counts are held to 0..21, the range the loops here walk.
  return std::clamp<int>(juego.partida.HuecosMano[jugador], 0, MaxHuecos);
}

// Turns the tile so that `palo` lies in field `lado` (1 or 2).
void Orienta(Juego& juego, int jugador, int hueco, int16_t palo, int lado) {
  auto& f = juego.partida.FichasJugador[jugador][hueco];
  // Called only with tiles that hold palo; a double is left as it is, since both of its fields
  // match.
  if (f[lado] != palo) std::swap(f[CampoPalo1], f[CampoPalo2]);
}

bool Contiene(const std::array<int16_t, 4>& f, int16_t palo) {
  return f[CampoPalo1] == palo || f[CampoPalo2] == palo;
}

void Redibuja(Juego& juego, int16_t jugador) {
  juego.ui->DibujaFichasJugador(jugador);
  juego.ui->ReproduceSonido(1, SonidoFichaCogida);
}

}  // namespace

void OrdenaPorPreferencia(Juego& juego, int16_t j) {
  if (!EsJugador(j)) return;
  auto& p = juego.partida;
  auto& mano = p.FichasJugador[j];

  // Played tiles go behind the ones still held.
  int n = Huecos(juego, j);
  // After a swap i stays where it is, since the tile moved in from slot n has not been looked at
  // yet; the played tile now at n falls out of the range.
  for (int i = 1; i < n;) {
    if (mano[i][CampoEstado] == FichaJugada) {
      IntercambiaHuecos(juego, j, static_cast<int16_t>(i), static_cast<int16_t>(n));
      --n;
    } else {
      ++i;
    }
  }

  // Suit groups, longer suits first; the tile joining two groups closes the first.
  const int enMano = std::clamp<int>(p.FichasEnMano[j], 0, MaxHuecos);
  int pos = 1, lado = 1;
  int16_t previo = -1;
  // Longest suits first, ties going to the higher suit: counts of 3 for suits 6 and 2 and of 2 for
  // suit 4 order the groups 6, 2, 4. A suit with a count of 0 never matches.
  for (int cuenta = 7; cuenta >= 1; --cuenta) {
    for (int16_t palo = 6; palo >= 0; --palo) {
      if (juego.con.FichasDePalo[j][palo] != cuenta) continue;
      if (previo >= 0) {
        // Among the tiles already placed, the one holding both the last suit and this one moves to
        // the last slot of the last group, so it sits against the group it joins.
        for (int i = 1; i <= pos - 1; ++i) {
          if (Contiene(mano[i], previo) && Contiene(mano[i], palo)) {
            IntercambiaHuecos(juego, j, static_cast<int16_t>(i), static_cast<int16_t>(pos - 1));
            break;
          }
        }
      }
      previo = palo;
      // Only unplaced slots are searched, so a tile of two suits stays in the first group that
      // took it.
      for (int i = pos; i <= enMano; ++i) {
        if (!Contiene(mano[i], palo)) continue;
        IntercambiaHuecos(juego, j, static_cast<int16_t>(pos), static_cast<int16_t>(i));
        Orienta(juego, j, pos, palo, lado);
        ++pos;
      }
      // Groups alternate which field faces their suit.
      lado = 3 - lado;
    }
  }
  Redibuja(juego, j);
}

void GiraFichaDeMano(Juego& juego, int16_t jugador, int16_t hueco) {
  if (!HuecoValido(jugador, hueco) || !EsJugador(jugador)) return;
  auto& f = juego.partida.FichasJugador[jugador][hueco];
  std::swap(f[CampoPalo1], f[CampoPalo2]);
  Redibuja(juego, jugador);
}

void CogeFichaDeMano(Juego& juego) {
  auto& p = juego.partida;
  auto& in = juego.inter;
  const int16_t j = p.JugadorHallado, h = p.HuecoHallado;
  if (!EsJugador(j) || h < 1 || h > Huecos(juego, j)) return;
  // The drag keeps the mode that was on when it began.
  in.ArrastrandoOrden = p.ModoOrdenarFichas;
  in.ArrastrandoCambio = p.ModoIntercambiarFichas;
  in.HuecoArrastre = in.HuecoOrigen = h;
  in.JugadorOrigen = j;
  if (in.ArrastrandoOrden) {
    auto& estado = p.FichasJugador[j][h][CampoEstado];
    in.EstadoArrastre = estado;
    // The tile's state is kept for the drop and the slot is marked FichaJugada meanwhile;
    // SueltaFichaOrden writes the kept state back where the tile lands.
    estado = FichaJugada;
  }
  juego.ui->DibujaFichasJugador(j);
  juego.ui->ReproduceSonido(1, SonidoArrastre);
}

void SueltaFichaOrden(Juego& juego, int izquierda, int arriba) {
  auto& p = juego.partida;
  auto& in = juego.inter;
  const int16_t j = in.JugadorOrigen;
  if (!in.ArrastrandoOrden || !EsJugador(j)) return;
  const int a = in.HuecoArrastre;
  const int n = Huecos(juego, j);

  HallaJugadorYHueco(juego, izquierda, arriba, false);
  // Falls back to the origin slot, so a drop off the hand moves nothing and only restores the
  // state.
  int h = a;
  if (p.JugadorHallado == j) {
    // The slot is read at a point offset from the corner by seat: x is not moved for seats 1 and
    // 3, y is not moved for seat 2, and x is moved 25 instead of 29 for seat 4 standing.
    int x = izquierda + 29, y = arriba + 29;
    if (j == 1 || j == 3) x = izquierda;
    if (j == 2) y = arriba;
    if (j == 4 && juego.disp.FichasDePie[4]) x = izquierda + 25;
    HallaJugadorYHueco(juego, x, y, false);
    if (p.JugadorHallado == j) h = std::clamp<int>(p.HuecoHallado, 1, n);
  }

  auto& mano = p.FichasJugador[j];
  if (a >= 1 && a <= n && h != a) {
    const int16_t palo1 = mano[a][CampoPalo1], palo2 = mano[a][CampoPalo2];
    // Removing the tile shifts the later tiles down, so a target after it moves back one unless
    // the drop lies past the end: with 5 tiles, tile 2 dropped on slot 4 ends in slot 3, just
    // before the tile that was in slot 4.
    for (int i = a + 1; i <= n; ++i) mano[i - 1] = mano[i];
    if (a < h && !in.MasAllaDelFinal) --h;
    for (int i = n - 1; i >= h; --i) mano[i + 1] = mano[i];
    mano[h][CampoPalo1] = palo1;
    mano[h][CampoPalo2] = palo2;
  }
  // Only the pips are written into the landing slot, and its state is restored here.
  if (h >= 1 && h <= n) mano[h][CampoEstado] = in.EstadoArrastre;
  in.ArrastrandoOrden = Falso;
  Redibuja(juego, j);
}

bool EsFichaSalidaObligada(const Juego& juego, int16_t a, int16_t b) {
  const auto& p = juego.partida;
  const auto& c = juego.cfg;
  // Only in the first hand of the match, with PrimeraMano 1 and a TurnoSalida other than 2, while
  // NumJugada is at most 1; the pips match in either order.
  if (p.NumMano != 1 || c.PrimeraMano != 1 || c.TurnoSalida == 2 || p.NumJugada > 1) return false;
  return (a == p.FichaSalidaA && b == p.FichaSalidaB) || (a == p.FichaSalidaB && b == p.FichaSalidaA);
}

void SueltaFichaCambio(Juego& juego, int x, int y) {
  auto& p = juego.partida;
  auto& in = juego.inter;
  if (!in.ArrastrandoCambio) return;
  const int16_t jo = in.JugadorOrigen, ho = in.HuecoOrigen;
  // Cleared first, so every way out ends the drag.
  in.ArrastrandoCambio = Falso;
  if (!EsJugador(jo) || ho < 1 || ho > Huecos(juego, jo)) return;
  // The destination defaults to the origin, so a refused drop just redraws the origin hand.
  in.JugadorDestino = jo;
  in.HuecoDestino = ho;

  HallaJugadorYHueco(juego, x, y, true);
  const int16_t jd = p.JugadorHallado, hd = p.HuecoHallado;
  auto& origen = p.FichasJugador[jo][ho];
  bool acepta = EsJugador(jd) && jd != jo && hd >= 1 && hd <= Huecos(juego, jd) &&
                juego.cfg.FichasVisibles[jd] == 2 && !HaJugadoEnLaMano(juego, jd) &&
                origen[CampoEstado] == EnMano;
  if (acepta) {
    const auto& destino = p.FichasJugador[jd][hd];
    acepta = destino[CampoEstado] == EnMano &&
             !EsFichaSalidaObligada(juego, origen[CampoPalo1], origen[CampoPalo2]) &&
             !EsFichaSalidaObligada(juego, destino[CampoPalo1], destino[CampoPalo2]);
  }
  if (acepta) {
    auto& destino = p.FichasJugador[jd][hd];
    // Only the pips change places; both slots were EnMano and stay so.
    std::swap(origen[CampoPalo1], destino[CampoPalo1]);
    std::swap(origen[CampoPalo2], destino[CampoPalo2]);
    in.JugadorDestino = jd;
    in.HuecoDestino = hd;
  }
  juego.ui->DibujaFichasJugador(in.JugadorDestino);
  Redibuja(juego, jo);
}

}  // namespace quirvano
