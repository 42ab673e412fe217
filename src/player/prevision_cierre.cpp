/*
 * Predicts how the hand ends after the option in row OpcionActual. PreveCierre marks two tiles in
 * FichasSupuestas: the one joining PaloTapado and PaloDeCara, and the closing tile. It then walks
 * the seats from JugadorSiguiente. EstimaTantosCierre, through PuntosPorJugador, counts the pips
 * each seat would keep with the marked tiles left out, so it must follow a PreveCierre for the
 * same option. ReglasPrevisionCierre writes the general columns first. Above level 85, when the
 * option leaves the closing tile, it runs the walk and scores either a player going out or the pip
 * count of a blocked hand.
 */
#include "player/prevision_cierre.h"

#include <cmath>
#include <cstdlib>

#include "engine/fichas.h"
#include "player/lecturas.h"
#include "player/palos_senalados.h"
#include "tutor/despacho.h"

namespace quirvano {

namespace {

// Column numbers of the ValoracionOpciones row written here.
constexpr int ColDomina = 101, ColIgualaFirme = 102, ColQuedaFirme = 103, ColSeQueda = 104;
constexpr int ColCuadraFallo = 105, ColDobleCompanero = 106, ColPrevision = 110;
constexpr int ColParada = 207, ColSale = 208, ColFichaSalida = 209, ColTodosSolos = 210;
constexpr int ColEstimado = 211;

// nearbyint follows the current rounding mode. In the default mode halves go to the even value, so
// 2.5 gives 2 and 3.5 gives 4.
int16_t Redondea(float valor) { return static_cast<int16_t>(std::nearbyint(valor)); }

int Atribucion(const Conocimiento& con, int jugador, int ficha) {
  // Seats or tiles out of range read as 0, so a tile number of 0 counts as held by nobody.
  return (EsJugador(jugador) && ficha >= 1 && ficha <= 28) ? con.AtribucionFicha[jugador][ficha] : 0;
}

int PipsFicha(int ficha) {
  return HallaPaloMayor(static_cast<int16_t>(ficha)) + HallaPaloMenor(static_cast<int16_t>(ficha));
}

void Marca(Conocimiento& con, int ficha) {
  if (ficha >= 1 && ficha <= 28) con.FichasSupuestas[ficha] = Cierto;
}

// Pips each seat surely holds, plus its share of every tile it may hold,
// shared out by how many tiles each possible holder still has unaccounted.
void PuntosPorJugador(Juego& juego, int16_t j) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  std::array<float, 5> parte{};
  for (int s = 1; s <= 4; ++s) {
    // quedan starts from the tiles in hand. Each sure tile already marked as played is subtracted,
    // so quedan minus the unmarked sure tiles counts the tiles still unaccounted.
    int quedan = p.FichasEnMano[s], seguras = 0, posibles = 0;
    for (int f = 1; f <= 28; ++f) {
      const int a = con.AtribucionFicha[s][f];
      if (con.FichasSupuestas[f] != 0) {
        if (a == 3) --quedan;
        continue;
      }
      if (a == 3) {
        con.PuntosMano[s] += static_cast<float>(PipsFicha(f));
        ++seguras;
      } else if (a == 2) {
        ++posibles;
      }
    }
    // Example: 3 tiles in hand, 1 unmarked sure tile and 4 possible tiles give parte = (3 - 1) *
    // 100 / 4 = 50.
    const auto producto = static_cast<int16_t>((quedan - seguras) * 100);
    parte[s] = posibles == 0 ? 0.0f : static_cast<float>(static_cast<double>(producto) / posibles);
  }
  const int16_t companero = CompaneroDe(juego, j);
  for (int s = 1; s <= 4; ++s) {
    float suma = 0.0f;
    for (int f = 1; f <= 28; ++f) {
      if (con.FichasSupuestas[f] != 0 || con.AtribucionFicha[s][f] != 2) continue;
      float total = 0.0f;
      for (int q = 1; q <= 4; ++q)
        if (con.AtribucionFicha[q][f] == 2) total += parte[q];
      // Every possible holder has his tiles accounted for: nobody's share.
      if (total == 0.0f) continue;
      // The tile's pips are split among its possible holders in proportion to parte. Example:
      // shares of 50 and 150 give this seat 25%, so a 6-6 adds 3 pips.
      const float peso = parte[s] * 100.0f / total;
      suma += peso / 100.0f * static_cast<float>(PipsFicha(f));
    }
    con.PuntosMano[s] += suma;
    // Side 1 sums the seat on turn and his partner, side 2 everyone else. Each seat's total is
    // added after both its sure and shared pips are in.
    con.PuntosCierre[(s == j || s == companero) ? 1 : 2] += con.PuntosMano[s];
  }
}

}  // namespace

void EstimaTantosCierre(Juego& juego, int16_t candidata) {
  auto& con = juego.con;
  const auto& cfg = juego.cfg;
  const int16_t j = JugadorDelTurno(juego);
  con.CierreFavorable = Falso;
  con.PuntosMano.fill(0.0f);
  con.PuntosCierre.fill(0.0f);
  // With no seat on turn everything stays at zero and the option is not favourable.
  if (j == 0) return;
  PuntosPorJugador(juego, j);
  const bool fila = candidata >= 1 && candidata <= MaxOpciones;
  const float margenCierre = static_cast<float>(con.MargenCierre);
  if (cfg.ModoJuego == 1) {
    con.PuntosCierre[1] = std::nearbyint(con.PuntosCierre[1]);
    con.PuntosCierre[2] = std::nearbyint(con.PuntosCierre[2]);
    const float propios = con.PuntosCierre[1], ajenos = con.PuntosCierre[2];
    if (fila) {
      con.TantosOpcion[candidata][1] = Redondea(propios);
      con.TantosOpcion[candidata][2] = Redondea(ajenos);
    }
    // In Parejas the margin is MargenCierre percent of both sides' pips. Example: 20 own and 30
    // opposing pips at 10% gives a margin of 5. Since 30 - 5 >= 20 the block is favourable, and
    // DiferenciaTantos is 10.
    const float margen = std::nearbyint((propios + ajenos) * margenCierre / 100.0f);
    con.CierreFavorable = ajenos - margen >= propios ? Cierto : Falso;
    con.DiferenciaTantos = Redondea(ajenos - propios);
  } else {
    float menor = 999.0f, rivales = 0.0f;
    // Looks at no more than NumJugadores - 1 rivals and no more than 3. menor keeps the lowest
    // rival's rounded pips and stays 999 when no rival is valid.
    for (int k = 1; k <= cfg.NumJugadores - 1 && k <= 3; ++k) {
      const int r = con.OrdenRivales[k];
      if (!EsJugador(r)) continue;
      if (con.PuntosMano[r] < menor) menor = std::nearbyint(con.PuntosMano[r]);
      rivales = std::nearbyint(rivales + con.PuntosMano[r]);
    }
    const float todos = con.PuntosMano[1] + con.PuntosMano[2] + con.PuntosMano[3] + con.PuntosMano[4];
    const float margen = std::nearbyint(todos * margenCierre / 100.0f);
    // In Individual the block is favourable when the seat on turn keeps at most the lowest rival's
    // pips minus a margin, taken as a percentage of all four seats.
    con.CierreFavorable = con.PuntosMano[j] <= menor - margen ? Cierto : Falso;
    con.DiferenciaTantos = Redondea(menor - con.PuntosMano[j]);
    if (fila) {
      con.TantosOpcion[candidata][1] = Redondea(con.PuntosMano[j]);
      con.TantosOpcion[candidata][2] = Redondea(rivales);
    }
  }
  // Weaker players doubt the count, the same way all through a deal.
  if (cfg.NivelJugador[j] <= 49) {
    const int caracter = cfg.CaracterJugador[j];
    const int azar = juego.partida.Azar;
    // A character of 1 clears the flag when Azar is at most 50, a character of 2 when it is at
    // most 20. Other characters keep the computed result.
    if ((caracter == 1 && azar <= 50) || (caracter == 2 && azar <= 20)) con.CierreFavorable = Falso;
  }
}

PrevisionCierre PreveCierre(Juego& juego, int16_t palo) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  PrevisionCierre r;
  const int16_t j = JugadorDelTurno(juego);
  const int16_t c = con.PaloDeCara, o = con.PaloOtroExtremo;
  const int cierre = HallaNumeroFicha(c, o);
  const int dobleC = HallaNumeroFicha(c), dobleO = HallaNumeroFicha(o);
  // posibles counts the seats that may hold the closing tile, and solos those of them with a
  // single tile left.
  int posibles = 0, solos = 0;
  for (int s = 1; s <= 4; ++s)
    if (Atribucion(con, s, cierre) == 2) {
      ++posibles;
      if (p.FichasEnMano[s] == 1) ++solos;
    }
  // A double counts as still to come on the face-up end only for a mixed option whose suit double
  // is not on the table. On the other end it counts whenever that double has not been played. The
  // first seat that may hold it uses it up.
  bool vieneDobleC = con.EsMixta && !DobleEnMesa(con, c);
  bool vieneDobleO = !con.DobleOtroJugado;
  // FichasSupuestas is refilled from zero here, so only this option's tile and the closing tile
  // start out marked.
  con.FichasSupuestas.fill(0);
  Marca(con, HallaNumeroFicha(con.PaloTapado, c));
  Marca(con, cierre);

  const int16_t inicio = con.JugadorSiguiente;
  // Returns the defaults, Cierra true and no stop, when there is no valid next seat or no closing
  // tile.
  if (!EsJugador(inicio) || cierre == 0) return r;
  const bool sigue = EsPalo(palo);
  int16_t q = inicio;
  int vistos = 0;
  // At most one round of the four seats.
  for (int vuelta = 0; vuelta < 4; ++vuelta) {
    // A seat is on its last tile when that tile is known. The seat on turn also counts when he
    // holds two, since the option plays one of them.
    const bool ultima = con.UltimaFicha[q] != 0 || (q == j && p.FichasEnMano[j] == 2);
    // A sure holder of the closing tile ends the walk there. He goes out with it only if it is his
    // last tile.
    if (Atribucion(con, q, cierre) == 3) {
      r.Parada = q;
      if (ultima) {
        r.Sale = true;
        r.FichaSalida = static_cast<int16_t>(cierre);
      }
      return r;
    }
    // A sure double of either end is marked as played. The walk goes on past him unless it is his
    // last tile.
    if (Atribucion(con, q, dobleC) == 3 || Atribucion(con, q, dobleO) == 3) {
      const int doble = Atribucion(con, q, dobleC) == 3 ? dobleC : dobleO;
      Marca(con, doble);
      if (ultima) {
        r.Parada = q;
        r.Sale = true;
        r.FichaSalida = static_cast<int16_t>(doble);
        return r;
      }
    } else if (Atribucion(con, q, cierre) == 2) {
      // The test fires at the last possible holder only when every possible holder holds a single
      // tile. One of them goes out with the closing tile and the hand does not block.
      ++vistos;
      if (vistos == solos && posibles == solos) {
        r.TodosSolos = true;
        r.Cierra = false;
        r.Sale = true;
        r.FichaSalida = static_cast<int16_t>(cierre);
        return r;
      }
    } else if (Atribucion(con, q, dobleC) == 2 && vieneDobleC) {
      vieneDobleC = false;
    } else if (Atribucion(con, q, dobleO) == 2 && vieneDobleO) {
      vieneDobleO = false;
    } else if (!con.DejaFichaCierre && sigue &&
               (con.FichasSeguras[q][palo] != 0 || con.FichasPosibles[q][palo] != 0)) {
      // He can follow suit: the hand goes on.
      if (vistos == 0) r.Cierra = false;
      return r;
    }
    // HallaJugadorSiguiente advances q in place, and the walk stops when it returns to the first
    // seat.
    HallaJugadorSiguiente(juego, q);
    if (q == inicio) break;
  }
  return r;
}

void ReglasPrevisionCierre(Juego& juego) {
  auto& con = juego.con;
  const auto& p = juego.partida;
  const auto& cfg = juego.cfg;
  const int16_t j = JugadorDelTurno(juego);
  if (j == 0) return;
  const int16_t fila = con.OpcionActual;
  auto& v = con.ValoracionOpciones[fila];
  const int16_t companero = CompaneroDe(juego, j);
  const bool lider = j == con.ManoPareja;
  const bool parejas = cfg.ModoJuego == 1;
  const int16_t c = con.PaloDeCara, o = con.PaloOtroExtremo;

  if (con.EsMixta) {
    // The side's leader, ManoPareja, gets the larger bonus in each pair of values.
    if (con.DominaPalo) v[ColDomina] = lider ? 50 : 15;
    if (con.QuedaFirmeIgualando) v[ColIgualaFirme] = lider ? 40 : 12;
    if (con.QuedaFirme) {
      v[ColQuedaFirme] = lider ? 20 : 4;
      const int seguras = EsPalo(c) ? con.FichasSeguras[j][c] : 0;
      // Scores 600 when the seat holds the hand and has two tiles, or three tiles that are all
      // sure of the face-up suit.
      if ((p.FichasEnMano[j] == 2 || (p.FichasEnMano[j] == 3 && seguras == 3)) && con.ManoActual == j)
        v[ColSeQueda] = 600;
    }
    // Parejas only: the partner holds the hand and fails the suit that is now on both ends.
    if (EsJugador(companero) && EsPalo(c) && con.FalloPalo[companero][c] && c == o &&
        companero == con.ManoActual && parejas)
      v[ColCuadraFallo] = -50;
    // Leaves the seat's own signals in PalosSenalados before remark 401 is sent.
    FiltraPalosSenalados(juego, j);
    DespachaComentario(juego, 401);
  } else {
    // A double that keeps both ends on the partner's known last tile.
    const int16_t siguiente = con.JugadorSiguiente;
    // The next player cannot go out when he has more than one tile, or one tile with
    // TieneDobleAhorcado set.
    const bool siguienteNoSale =
        EsJugador(siguiente) &&
        (p.FichasEnMano[siguiente] > 1 || (p.FichasEnMano[siguiente] == 1 && con.TieneDobleAhorcado[siguiente]));
    // The partner's known last tile has to be the tile joining the two board ends.
    if (EsJugador(companero) && p.FichasEnMano[companero] == 1 &&
        con.UltimaFicha[companero] == HallaNumeroFicha(p.Extremos[1], p.Extremos[2]) && siguienteNoSale &&
        parejas) {
      v[ColDobleCompanero] = 400;
      DespachaComentario(juego, 406);
    }
  }

  // The closing prediction runs only above level 85 and only when the option leaves the closing
  // tile.
  if (cfg.NivelJugador[j] <= 85 || !con.DejaFichaCierre) return;
  const PrevisionCierre prev = PreveCierre(juego, c);
  const bool paraCompanero = parejas && prev.Parada == companero;
  if (prev.Sale) {
    v[ColSale] = Cierto;
    v[ColFichaSalida] = prev.FichaSalida;
    v[ColTodosSolos] = prev.TodosSolos ? Cierto : Falso;
    if (prev.TodosSolos) {
      int valor = 0;
      // Example: when both the partner and the next player may hold the tile, the value is 350 -
      // 300 = 50.
      if (Atribucion(con, companero, prev.FichaSalida) == 2) valor += 350;
      if (Atribucion(con, con.JugadorSiguiente, prev.FichaSalida) == 2) valor -= 300;
      if (Atribucion(con, con.CompaneroSiguiente, prev.FichaSalida) == 2) valor -= 300;
      // In Individual a result of exactly 350 becomes -350.
      if (!parejas && valor == 350) valor = -350;
      v[ColPrevision] = static_cast<int16_t>(valor);
    } else {
      // Scores +700 when the stop is the seat on turn, or his partner in Parejas, and -700
      // otherwise.
      v[ColPrevision] = (prev.Parada == j || paraCompanero) ? 700 : -700;
    }
  } else if (prev.Cierra) {
    EstimaTantosCierre(juego, fila);
    // Example: a difference of -12 with the stop not at the partner gives 5 * 12 + 170 = 230,
    // signed by CierreFavorable. The count reuses the FichasSupuestas that PreveCierre just
    // filled.
    const int valor = 5 * std::abs(con.DiferenciaTantos) + (paraCompanero ? 0 : 170);
    v[ColPrevision] = static_cast<int16_t>(con.CierreFavorable ? valor : -valor);
    v[ColEstimado] = Cierto;
  }
  // Written in every case, so a walk that found no stop writes 0 here.
  v[ColParada] = prev.Parada;
  DespachaComentario(juego, 410);
}

}  // namespace quirvano
